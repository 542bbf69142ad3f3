#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tarvex {

// The folder of the running executable. Never the working directory.
std::filesystem::path executableFolder();

// Where the programs read and write their files.
//
// A build (or an unpacked copy) keeps everything in one writable program folder beside
// the programs: the equipment database and the Mechs folder. Both members are then that
// folder and the programs behave as they always have.
//
// Installed system-wide, the shipped database lies in a folder the user may not write
// (<prefix>/share/tarvex), so the user's own files live apart, in $XDG_DATA_HOME/tarvex
// (~/.local/share/tarvex): the Mechs folder and, once the user has upgraded, a
// mechdata.bin of their own, which is then read instead of the shipped one.
struct ProgramFolders {
    std::filesystem::path shipped;  // the database as installed; read, never written
    std::filesystem::path user;     // Mechs, and everything the programs write

    ProgramFolders() = default;
    // One folder for everything: a build's program folder, or the tool's --folder.
    ProgramFolders(std::filesystem::path folder)  // NOLINT: a folder is a portable layout
        : shipped(folder), user(std::move(folder)) {}
    ProgramFolders(std::filesystem::path shippedFolder, std::filesystem::path userFolder)
        : shipped(std::move(shippedFolder)), user(std::move(userFolder)) {}

    bool portable() const { return shipped == user; }
    // The folder `fileName` (mechdata.bin, mechdata.sav) is read from: the user's own
    // copy when there is one, the shipped one otherwise.
    std::filesystem::path readFrom(const std::string& fileName) const;
    std::filesystem::path mechs() const { return user / "Mechs"; }

    friend bool operator==(const ProgramFolders&, const ProgramFolders&) = default;
};

// What the folder choice looks at besides the files themselves.
struct FolderEnvironment {
    std::string xdgDataHome;  // $XDG_DATA_HOME; empty when unset
    std::string home;         // $HOME, or the password database's home folder
    // Whether the programs may make and replace files in a folder.
    std::function<bool(const std::filesystem::path&)> writable;

    // The running process's.
    static FolderEnvironment current();
};

// The user's own folder: $XDG_DATA_HOME/tarvex, or ~/.local/share/tarvex when the
// variable is unset, empty or not an absolute path (as the XDG base directory rules
// say). It may not exist yet; it is made when something is first written into it.
std::filesystem::path userDataFolder(const FolderEnvironment& environment);

// The folders for programs in `executables`. A writable folder there holding a database
// is the portable layout. Otherwise the shipped database is the one beside the programs
// (a read-only copy, e.g. under /opt) or the installed <prefix>/share/tarvex, and the
// user's files go to userDataFolder(). When no database is found anywhere, the programs'
// own folder stays the program folder, so that the database error concerns the folder
// the programs are in.
ProgramFolders programFoldersFor(const std::filesystem::path& executables,
                                 const FolderEnvironment& environment);

// programFoldersFor(executableFolder(), FolderEnvironment::current()).
ProgramFolders programFolders();

// Makes the user's Mechs folder (and the folders above it) when it is missing.
std::error_code makeMechsFolder(const ProgramFolders& folders);

}  // namespace tarvex
