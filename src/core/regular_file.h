#pragma once

#include <filesystem>
#include <system_error>

// What kind of file a path names, for every reader at every layer: the equipment
// database is read through it as much as a design file is.

namespace tarvex {

// Opens a file for reading only when it is a regular file (following links). A FIFO or
// a device is refused (as a folder is, with EISDIR's "not a plain file") without
// waiting for a writer; the returned descriptor reads in the ordinary blocking way.
// Answers the descriptor, or -1 with `error` set.
int openRegularFile(const std::filesystem::path& file, std::error_code& error);

// Whether the path names something other than a regular file (a FIFO, a device, a
// socket, a folder); a missing path is not.
bool existsButIsNotRegular(const std::filesystem::path& path);

}  // namespace tarvex
