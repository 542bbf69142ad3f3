#pragma once

#include <filesystem>

namespace tarvex {

// The folder of the running executable: the program folder holding the database
// and the Mechs folder. Never the working directory.
std::filesystem::path executableFolder();

}  // namespace tarvex
