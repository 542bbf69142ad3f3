#pragma once

#include <string>
#include <string_view>

namespace tarvex::sheet {

// The step from one line of 8-point text to the next, in twips: rows of the tables,
// the data column's lines and rows of check circles.
inline constexpr int rowPitch = 150;

inline std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Right-aligns a text in a field of `width` characters, blanks on the left.
inline std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace tarvex::sheet
