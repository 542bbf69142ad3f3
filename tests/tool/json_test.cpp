#include "tool/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>

namespace tarvex::json {
namespace {

TEST(FloatText, ReadsBackToTheSameSingle) {
    // Values a design holds: summary weights, special values, engine weights.
    const float values[] = {0.0f,   0.5f,  1.0f / 3.0f, 0.1f,        2.675f, 4.31f,
                            462.5f, 6.33f, 1e-7f,       16777217.0f, -1.25f, 3.4e38f};
    for (float f : values) {
        const std::string text = floatText(f);
        const float back = std::strtof(text.c_str(), nullptr);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << text;
        EXPECT_TRUE(Value::parse(text)) << text << " is not a JSON number";
    }
    // Shortest form: no binary noise a reader would take for a different value.
    EXPECT_EQ(floatText(0.1f), "0.1");
    EXPECT_EQ(floatText(4.31f), "4.31");
    EXPECT_EQ(floatText(20.0f), "20");
}

TEST(Quoted, EscapesWhatJsonRequires) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Medium Laser", "\"Medium Laser\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\Mechs", "\"C:\\\\Mechs\""},
        {"two\nlines\r\tend", "\"two\\nlines\\r\\tend\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"Caf\xc3\xa9", "\"Caf\xc3\xa9\""},             // UTF-8 passes as it is
        {"Caf\xe9", "\"Caf\\u00e9\""},                  // a lone Latin-1 byte is escaped
        {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},  // an encoded surrogate is not UTF-8
    };
    for (const auto& [raw, json] : cases) {
        EXPECT_EQ(stringLiteral(raw), json);
        const auto parsed = Value::parse(json);
        ASSERT_TRUE(parsed) << json;
    }
    // What was valid UTF-8 reads back unchanged.
    EXPECT_EQ(Value::parse(stringLiteral("say \"hi\"\n\\"))->asString(), "say \"hi\"\n\\");
}

TEST(Value, WritesOneLineInInsertionOrderAndReadsItBack) {
    Value v = Value::object();
    v.set("caption", "Tarvex");
    v.set("mechWeight", 20);
    v.set("tonnage", 4.31f);
    v.set("n/a", nullptr);
    Value rows = Value::array();
    rows.push(true);
    rows.push(Value::array());
    v.set("rows", rows);
    v.set("mechWeight", 25);  // replaces, keeps its place
    const std::string text = v.dump();
    EXPECT_EQ(text,
              R"({"caption":"Tarvex","mechWeight":25,"tonnage":4.31,"n/a":null,"rows":[true,[]]})");
    const auto back = Value::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dump(), text);
    EXPECT_EQ((*back)["mechWeight"].asInt(), 25);
    EXPECT_EQ((*back)["rows"][0].asBool(), true);
    EXPECT_TRUE((*back)["absent"].isNull());
    EXPECT_THROW((*back)["caption"].asInt(), std::logic_error);
}

TEST(Value, ParseRejectsWhatIsNotJson) {
    const char* bad[] = {"",      "{",   "{\"a\":1,}",  "[1,]",     "[1] x",
                         "01",    "1.",  "-",           "\"open",   "\"\\x\"",
                         "{a:1}", "tru", "\"\\ud800\"", "[\"\t\"]", "1e"};
    for (const char* text : bad) EXPECT_FALSE(Value::parse(text)) << text;
    EXPECT_EQ(Value::parse(" [ -1.5e+2 , \"\\u00e9\\ud83d\\ude00\" ] ")->dump(),
              "[-1.5e+2,\"\xc3\xa9\xf0\x9f\x98\x80\"]");
}

}  // namespace
}  // namespace tarvex::json
