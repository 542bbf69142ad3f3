#include "files/program_folder.h"

#include <pwd.h>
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

bool holds(const std::filesystem::path& folder, const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::exists(folder / fileName, ec);
}

bool holdsDatabase(const std::filesystem::path& folder) {
    return holds(folder, "mechdata.bin") || holds(folder, "mechdata.sav");
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::filesystem::filesystem_error("cannot find the program folder", ec);
    return exe.parent_path();
}

std::filesystem::path ProgramFolders::readFrom(const std::string& fileName) const {
    return !portable() && holds(user, fileName) ? user : shipped;
}

FolderEnvironment FolderEnvironment::current() {
    FolderEnvironment e;
    e.xdgDataHome = environmentValue("XDG_DATA_HOME");
    e.home = environmentValue("HOME");
    if (e.home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            e.home = entry->pw_dir;
    }
    e.writable = [](const std::filesystem::path& folder) {
        return ::access(folder.c_str(), W_OK | X_OK) == 0;
    };
    return e;
}

std::filesystem::path userDataFolder(const FolderEnvironment& environment) {
    const std::filesystem::path xdg = environment.xdgDataHome;
    if (xdg.is_absolute()) return xdg / "tarvex";
    return std::filesystem::path(environment.home) / ".local" / "share" / "tarvex";
}

ProgramFolders programFoldersFor(const std::filesystem::path& executables,
                                 const FolderEnvironment& environment) {
    if (holdsDatabase(executables)) {
        if (environment.writable(executables)) return ProgramFolders(executables);
        return {executables, userDataFolder(environment)};
    }
    const std::filesystem::path installed = (executables / TARVEX_DATA_FROM_BIN).lexically_normal();
    if (holdsDatabase(installed)) return {installed, userDataFolder(environment)};
    return ProgramFolders(executables);
}

ProgramFolders programFolders() {
    return programFoldersFor(executableFolder(), FolderEnvironment::current());
}

std::error_code makeMechsFolder(const ProgramFolders& folders) {
    std::error_code ec;
    std::filesystem::create_directories(folders.mechs(), ec);
    return ec;
}

}  // namespace tarvex
