#include "tool/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tarvex::json {

namespace {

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

// The text of a number held as a double: a single-precision value (every fractional
// number a design holds) in its own shortest form, any other in the double's.
void appendNumber(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    const float f = static_cast<float>(d);
    if (static_cast<double>(f) == d) {
        out += floatText(f);
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    out.append(buffer, result.ptr);
}

}  // namespace

std::string dump(const Value& value) {
    std::string out;
    dump(value, out);
    return out;
}

void dump(const Value& value, std::string& out) {
    switch (value.type()) {
        case Value::value_t::null:
        case Value::value_t::discarded:
            out += "null";
            return;
        case Value::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Value::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            return;
        case Value::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            return;
        case Value::value_t::number_float:
            appendNumber(out, value.get<double>());
            return;
        case Value::value_t::string:
            appendQuoted(out, value.get_ref<const std::string&>());
            return;
        case Value::value_t::binary:
            // Never built by the tool; the library's own form keeps the line valid.
            out += value.dump();
            return;
        case Value::value_t::array: {
            out += '[';
            bool first = true;
            for (const Value& element : value) {
                if (!first) out += ',';
                first = false;
                dump(element, out);
            }
            out += ']';
            return;
        }
        case Value::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                appendQuoted(out, key);
                out += ':';
                dump(member, out);
            }
            out += '}';
            return;
        }
    }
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

std::string floatText(float f) {
    if (!std::isfinite(f)) return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, result.ptr);
}

}  // namespace tarvex::json
