#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvex::json {

// A JSON value small enough for the tool's state dump: objects keep their keys in
// the order they were written, so a dump reads in the order of the window, and numbers
// keep the exact text they were written with, so a single-precision weight prints as
// the shortest text that reads back to the same value.
class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : kind_(Kind::Bool), bool_(b) {}
    Value(int n);
    Value(float f);
    Value(double d);
    Value(const char* s) : kind_(Kind::String), text_(s) {}
    Value(std::string s) : kind_(Kind::String), text_(std::move(s)) {}
    Value(std::string_view s) : kind_(Kind::String), text_(s) {}

    static Value array() { return Value(Kind::Array); }
    static Value object() { return Value(Kind::Object); }
    // A number given by its JSON text (for the parser); the text is not checked.
    static Value numberText(std::string text);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    // Arrays.
    Value& push(Value v);
    std::size_t size() const;  // elements of an array, members of an object
    const Value& operator[](std::size_t index) const;
    const Value& operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }

    // Objects: set replaces an existing member.
    Value& set(std::string key, Value v);
    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    const std::vector<std::pair<std::string, Value>>& members() const { return members_; }

    // Readers; each throws std::logic_error on a value of another kind.
    bool asBool() const;
    double asNumber() const;
    int asInt() const;
    const std::string& asString() const;
    const std::string& numberText() const;

    // One line, no blanks between tokens.
    std::string dump() const;
    void dump(std::string& out) const;

    // Parses one JSON text; nothing when it is not valid JSON (trailing text included).
    static std::optional<Value> parse(std::string_view text);

    friend bool operator==(const Value&, const Value&) = default;

private:
    explicit Value(Kind k) : kind_(k) {}

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    std::string text_;  // a string's characters or a number's JSON text
    std::vector<Value> elements_;
    std::vector<std::pair<std::string, Value>> members_;
};

// Writes s as a JSON string literal, quotes included.
void appendQuoted(std::string& out, std::string_view s);
std::string stringLiteral(std::string_view s);

// The shortest decimal text that reads back to exactly this single-precision value.
std::string floatText(float f);

}  // namespace tarvex::json
