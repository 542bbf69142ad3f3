#pragma once

#include <filesystem>

namespace tarvex {

// The folder of the running executable. Never the working directory.
std::filesystem::path executableFolder();

// The program folder, holding the equipment database and the Mechs folder, for programs
// in `executables`. A build keeps everything in one folder beside the programs, so a
// folder holding a database is the program folder itself; an installed tree keeps the
// programs in <prefix>/bin and the rest in <prefix>/share/tarvex, which is then used
// when it exists. When neither holds anything, `executables` is the program folder, so
// that the database error names the folder the programs are in.
std::filesystem::path programFolderFor(const std::filesystem::path& executables);

// programFolderFor(executableFolder()).
std::filesystem::path programFolder();

// The folder a person's own files live in. A portable build keeps them in its program
// folder, which then holds a database it may write; an installed program keeps them in
// $XDG_DATA_HOME/tarvex, by default ~/.local/share/tarvex (a relative XDG_DATA_HOME
// counts as unset). Without a home folder, the program folder.
std::filesystem::path userDataFolder(const std::filesystem::path& programFolder);

}  // namespace tarvex
