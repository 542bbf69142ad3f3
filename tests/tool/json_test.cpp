#include "tool/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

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
        EXPECT_TRUE(Value::accept(text)) << text << " is not a JSON number";
    }
    // Shortest form: no binary noise a reader would take for a different value.
    EXPECT_EQ(floatText(0.1f), "0.1");
    EXPECT_EQ(floatText(4.31f), "4.31");
    EXPECT_EQ(floatText(20.0f), "20");
}

TEST(Quoted, EscapesWhatJsonRequires) {
    const auto stringLiteral = [](std::string_view s) {
        std::string out;
        appendQuoted(out, s);
        return out;
    };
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
        EXPECT_TRUE(Value::accept(json)) << json;
    }
    // What was valid UTF-8 reads back unchanged.
    EXPECT_EQ(Value::parse(stringLiteral("say \"hi\"\n\\")).get<std::string>(), "say \"hi\"\n\\");
}

TEST(Dump, OneLineInInsertionOrderWithSinglesInTheirShortestForm) {
    Value v = Value::object();
    v["caption"] = "Tarvex";
    v["mechWeight"] = 20;
    v["tonnage"] = 4.31f;       // the library would write 4.309999942779541
    v["engineWeight"] = 20.0f;  // and 20.0
    v["cost"] = 0.1;            // a double that is no single keeps its own shortest form
    v["lost"] = std::nanf("");  // JSON has no NaN
    v["n/a"] = nullptr;
    v["Caf\xe9"] = "Caf\xe9";  // a Latin-1 name the library would refuse to write
    Value rows = Value::array();
    rows.push_back(true);
    rows.push_back(Value::array());
    rows.push_back(Value::object());
    rows.push_back(-3);
    v["rows"] = rows;
    v["mechWeight"] = 25;  // replaces, keeps its place
    const std::string text = dump(v);
    EXPECT_EQ(text, R"({"caption":"Tarvex","mechWeight":25,"tonnage":4.31,"engineWeight":20,)"
                    R"("cost":0.1,"lost":null,"n/a":null,"Caf\u00e9":"Caf\u00e9",)"
                    R"("rows":[true,[],{},-3]})");
    // What the tool prints reads back as the values it was made of.
    const Value back = Value::parse(text);
    EXPECT_EQ(back.at("mechWeight").get<int>(), 25);
    EXPECT_EQ(back.at("tonnage").get<float>(), 4.31f);
    EXPECT_EQ(back.at("cost").get<double>(), 0.1);
    EXPECT_EQ(back.at("Caf\xc3\xa9").get<std::string>(), "Caf\xc3\xa9");
    EXPECT_EQ(dump(back.at("rows")), "[true,[],{},-3]");
}

}  // namespace
}  // namespace tarvex::json
