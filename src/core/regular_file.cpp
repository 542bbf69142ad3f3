/*
 * Opens files for reading only when they are regular files, and tells whether a path names
 * something else, using the POSIX open, fstat and fcntl calls and std::filesystem.
 */
#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarvex {

int openRegularFile(const std::filesystem::path& file, std::error_code& error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = {errno, std::generic_category()};
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = {errno, std::generic_category()};
    } else if (!S_ISREG(st.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
    } else if (const int flags = ::fcntl(fd, F_GETFL);
               flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = {errno, std::generic_category()};
    } else {
        error.clear();
        return fd;
    }
    ::close(fd);
    return -1;
}

bool existsButIsNotRegular(const std::filesystem::path& path) {
    // Errors from status are ignored. A missing or unreadable path gives a status that does not
    // exist, so the answer is false.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace tarvex
