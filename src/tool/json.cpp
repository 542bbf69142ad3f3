#include "tool/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tarvex::json {

namespace {

const Value& nullValue() {
    static const Value v;
    return v;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the byte does not
// start one (a design name typed on another system may carry Latin-1 bytes).
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms and surrogates are not valid UTF-8 either.
    if (c == 0xE0 && byte(i + 1) < 0xA0) return 0;
    if (c == 0xED && byte(i + 1) > 0x9F) return 0;
    if (c == 0xF0 && byte(i + 1) < 0x90) return 0;
    if (c == 0xF4 && byte(i + 1) > 0x8F) return 0;
    return n;
}

void appendEscape(std::string& out, unsigned code) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
    out += buffer;
}

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<Value> document() {
        auto v = value(0);
        skipBlanks();
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    static constexpr int maxDepth = 64;

    void skipBlanks() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    bool take(char c) {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (s_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }

    std::optional<Value> value(int depth) {
        if (depth > maxDepth) return std::nullopt;
        skipBlanks();
        if (pos_ >= s_.size()) return std::nullopt;
        const char c = s_[pos_];
        if (c == '{') return objectValue(depth);
        if (c == '[') return arrayValue(depth);
        if (c == '"') {
            auto str = string();
            if (!str) return std::nullopt;
            return Value(std::move(*str));
        }
        if (word("true")) return Value(true);
        if (word("false")) return Value(false);
        if (word("null")) return Value();
        return number();
    }

    std::optional<Value> objectValue(int depth) {
        ++pos_;
        Value obj = Value::object();
        if (take('}')) return obj;
        do {
            skipBlanks();
            auto key = string();
            if (!key || !take(':')) return std::nullopt;
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            obj.set(std::move(*key), std::move(*v));
        } while (take(','));
        if (!take('}')) return std::nullopt;
        return obj;
    }

    std::optional<Value> arrayValue(int depth) {
        ++pos_;
        Value arr = Value::array();
        if (take(']')) return arr;
        do {
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            arr.push(std::move(*v));
        } while (take(','));
        if (!take(']')) return std::nullopt;
        return arr;
    }

    std::optional<Value> number() {
        const std::size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        const auto digits = [&] {
            const std::size_t from = pos_;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
            return pos_ - from;
        };
        const std::size_t whole = pos_;
        const std::size_t n = digits();
        if (n == 0 || (n > 1 && s_[whole] == '0')) return std::nullopt;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (digits() == 0) return std::nullopt;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (digits() == 0) return std::nullopt;
        }
        return Value::numberText(std::string(s_.substr(start, pos_ - start)));
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    std::optional<unsigned> hex4() {
        if (pos_ + 4 > s_.size()) return std::nullopt;
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = hexDigit(s_[pos_++]);
            if (d < 0) return std::nullopt;
            code = code * 16 + static_cast<unsigned>(d);
        }
        return code;
    }

    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::optional<std::string> string() {
        if (pos_ >= s_.size() || s_[pos_] != '"') return std::nullopt;
        ++pos_;
        std::string out;
        while (pos_ < s_.size()) {
            const char c = s_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) return std::nullopt;
            const char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    auto code = hex4();
                    if (!code) return std::nullopt;
                    if (*code >= 0xD800 && *code <= 0xDBFF) {
                        if (!word("\\u")) return std::nullopt;
                        auto low = hex4();
                        if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                        *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                    } else if (*code >= 0xDC00 && *code <= 0xDFFF) {
                        return std::nullopt;
                    }
                    appendUtf8(out, *code);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

Value::Value(int n) : kind_(Kind::Number), text_(std::to_string(n)) {}

Value::Value(float f) : kind_(Kind::Number), text_(floatText(f)) {
    if (text_ == "null") kind_ = Kind::Null;
}

Value::Value(double d) : kind_(Kind::Number) {
    if (!std::isfinite(d)) {
        kind_ = Kind::Null;
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    text_.assign(buffer, result.ptr);
}

Value Value::numberText(std::string text) {
    Value v(Kind::Number);
    v.text_ = std::move(text);
    return v;
}

Value& Value::push(Value v) {
    if (kind_ != Kind::Array) throw std::logic_error("json: push on a non-array");
    elements_.push_back(std::move(v));
    return elements_.back();
}

std::size_t Value::size() const {
    if (kind_ == Kind::Array) return elements_.size();
    if (kind_ == Kind::Object) return members_.size();
    return 0;
}

const Value& Value::operator[](std::size_t index) const {
    if (kind_ != Kind::Array || index >= elements_.size()) return nullValue();
    return elements_[index];
}

Value& Value::set(std::string key, Value v) {
    if (kind_ != Kind::Object) throw std::logic_error("json: set on a non-object");
    for (auto& [k, existing] : members_)
        if (k == key) return existing = std::move(v);
    members_.emplace_back(std::move(key), std::move(v));
    return members_.back().second;
}

bool Value::has(std::string_view key) const {
    for (const auto& [k, v] : members_)
        if (k == key) return true;
    return false;
}

const Value& Value::operator[](std::string_view key) const {
    for (const auto& [k, v] : members_)
        if (k == key) return v;
    return nullValue();
}

bool Value::asBool() const {
    if (kind_ != Kind::Bool) throw std::logic_error("json: not a boolean");
    return bool_;
}

double Value::asNumber() const {
    if (kind_ != Kind::Number) throw std::logic_error("json: not a number");
    return std::strtod(text_.c_str(), nullptr);
}

int Value::asInt() const {
    const double d = asNumber();
    if (d != std::trunc(d)) throw std::logic_error("json: not a whole number: " + text_);
    return static_cast<int>(d);
}

const std::string& Value::asString() const {
    if (kind_ != Kind::String) throw std::logic_error("json: not a string");
    return text_;
}

const std::string& Value::numberText() const {
    if (kind_ != Kind::Number) throw std::logic_error("json: not a number");
    return text_;
}

std::string Value::dump() const {
    std::string out;
    dump(out);
    return out;
}

void Value::dump(std::string& out) const {
    switch (kind_) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += bool_ ? "true" : "false";
            return;
        case Kind::Number:
            out += text_;
            return;
        case Kind::String:
            appendQuoted(out, text_);
            return;
        case Kind::Array: {
            out += '[';
            for (std::size_t i = 0; i < elements_.size(); ++i) {
                if (i > 0) out += ',';
                elements_[i].dump(out);
            }
            out += ']';
            return;
        }
        case Kind::Object: {
            out += '{';
            for (std::size_t i = 0; i < members_.size(); ++i) {
                if (i > 0) out += ',';
                appendQuoted(out, members_[i].first);
                out += ':';
                members_[i].second.dump(out);
            }
            out += '}';
            return;
        }
    }
}

std::optional<Value> Value::parse(std::string_view text) {
    return Parser(text).document();
}

void appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            appendEscape(out, c);
        } else if (c >= 0x80) {
            const std::size_t n = utf8Length(s, i);
            if (n == 0) {
                // Not UTF-8: read the byte as Latin-1 so the line stays valid JSON.
                appendEscape(out, c);
            } else {
                out.append(s.substr(i, n));
                i += n;
                continue;
            }
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

std::string stringLiteral(std::string_view s) {
    std::string out;
    appendQuoted(out, s);
    return out;
}

std::string floatText(float f) {
    if (!std::isfinite(f)) return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, result.ptr);
}

}  // namespace tarvex::json
