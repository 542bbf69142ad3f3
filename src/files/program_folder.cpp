#include "files/program_folder.h"

#include <system_error>

namespace tarvex {

std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::filesystem::filesystem_error("cannot find the program folder", ec);
    return exe.parent_path();
}

}  // namespace tarvex
