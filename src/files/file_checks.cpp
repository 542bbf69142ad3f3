/*
 * Judges files by their paths and names, not their contents: whether an output may be written,
 * whether a name has the NAME.TONS form of a design file, and how a name from outside is shown
 * with its control characters escaped.
 */
#include "files/file_checks.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

#include "model/frame.h"

namespace tarvex {

std::optional<std::string> outputRefusal(const std::filesystem::path& output,
                                         const std::vector<std::filesystem::path>& inputs) {
    if (existsButIsNotRegular(output))
        return output.string() + " is not a plain file; it is not replaced";
    std::error_code ec;
    // A path that does not exist, or whose existence cannot be checked, cannot be one of the
    // inputs.
    if (!std::filesystem::exists(output, ec)) return std::nullopt;
    for (const std::filesystem::path& input : inputs) {
        // equivalent compares the files themselves, so a link to an input is caught. On an error
        // it gives false and the write is allowed.
        if (std::filesystem::equivalent(output, input, ec))
            return output.string() + " is one of the design files read; it is not replaced";
    }
    return std::nullopt;
}

bool looksLikeDesignFileName(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    // A missing dot, or a dot first (".40"), leaves no name part.
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view tons = fileName.substr(dot + 1);
    // A leading zero such as "040" is refused, so each tonnage has one spelling.
    if (tons.empty() || tons.front() == '0') return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(tons.data(), tons.data() + tons.size(), value);
    // from_chars must use the whole suffix, so "40a" is refused.
    if (ec != std::errc{} || end != tons.data() + tons.size()) return false;
    return value >= minimumTonnage && value <= maximumTonnage && value % tonnageStep == 0;
}

std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // DEL and bytes below 0x20 become \x and two hex digits. Bytes from 0x80 up are kept, so
        // UTF-8 names stay readable.
        if (u < 0x20 || u == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tarvex
