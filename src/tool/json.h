#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tarvex::json {

// The tool's JSON values. Objects keep their keys in the order they were written, so a
// dump reads in the order of the window.
using Value = nlohmann::ordered_json;

// One line, no blanks between tokens. The library's own writer is not used for two
// things a dump must keep: a single-precision weight prints as the shortest text that
// reads back to that single (2.675, not 2.6749999523162842; 20, not 20.0), and a string
// that is not UTF-8 is written as Latin-1 escapes instead of being refused.
std::string dump(const Value& value);
void dump(const Value& value, std::string& out);

// Writes s as a JSON string literal, quotes included.
void appendQuoted(std::string& out, std::string_view s);

// The shortest decimal text that reads back to exactly this single-precision value.
std::string floatText(float f);

}  // namespace tarvex::json
