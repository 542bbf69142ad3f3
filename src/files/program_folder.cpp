/*
 * Locates the running executable's folder through /proc/self/exe. From it, finds the program
 * folder, either beside the programs or in the installed data folder. Also chooses the folder
 * where a person's own files are written.
 */
#include "files/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#ifndef TARVEX_DATA_FROM_BIN
// The installed data folder as seen from the installed programs' folder; the build
// passes the one that follows from its install directories.
#define TARVEX_DATA_FROM_BIN "../share/tarvex"
#endif

namespace tarvex {

namespace {

// Either database file counts. An error reading the folder counts as absent.
bool holdsDatabase(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::exists(folder / "mechdata.bin", ec) ||
           std::filesystem::exists(folder / "mechdata.sav", ec);
}

}  // namespace

std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::filesystem::filesystem_error("cannot find the program folder", ec);
    return exe.parent_path();
}

std::filesystem::path programFolderFor(const std::filesystem::path& executables) {
    if (holdsDatabase(executables)) return executables;
    // lexically_normal folds the ".." without touching the disk: /usr/bin/../share/tarvex becomes
    // /usr/share/tarvex.
    const std::filesystem::path installed = (executables / TARVEX_DATA_FROM_BIN).lexically_normal();
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed;
    return executables;
}

std::filesystem::path programFolder() {
    return programFolderFor(executableFolder());
}

std::filesystem::path userDataFolder(const std::filesystem::path& programFolder) {
    const std::filesystem::path database = programFolder / "mechdata.bin";
    // Both mechdata.bin and its folder must be writable by this process. A missing database fails
    // access, so the program folder is chosen only when it already holds a writable database.
    if (::access(database.c_str(), W_OK) == 0 && ::access(programFolder.c_str(), W_OK) == 0)
        return programFolder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is skipped, as is an unset one.
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tarvex";
    const char* home = std::getenv("HOME");
    if (home != nullptr && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "share" / "tarvex";
    return programFolder;
}

}  // namespace tarvex
