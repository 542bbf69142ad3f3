#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/regular_file.h"

// Checks on the files the programs read and write that are not about their contents:
// what kind of file a path names, whether an output would replace an input, and how a
// name that came from outside is shown in a message.

namespace tarvex {

// Why `output` may not be written, or nothing: it exists and is not a regular file, or
// it is one of the `inputs` (the same file, also through links).
std::optional<std::string> outputRefusal(const std::filesystem::path& output,
                                         const std::vector<std::filesystem::path>& inputs);

// Whether a file name has the form of a design file: NAME.TONS with a tonnage a design
// may have and a name of at least one character.
bool looksLikeDesignFileName(std::string_view fileName);

// The text with control characters written as \xHH, so that a name from outside shows
// in a message as the characters it holds instead of acting on the terminal.
std::string printable(std::string_view text);

}  // namespace tarvex
