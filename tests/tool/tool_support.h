#pragma once

#include <filesystem>
#include <string>

namespace tarvex::test {

// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // A program folder: a copy of the shipped mechdata.bin and an empty Mechs folder.
    void holdDatabase() const;
    void write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The built tarvex-tool: TARVEX_TOOL, or the one in the program folder.
std::filesystem::path toolPath();

// Runs the built tarvex-tool (TARVEX_TOOL, or the one in the program folder) with the
// given arguments, feeding `input` on standard input.
ToolRun runTool(const std::string& arguments, const std::string& input = "");

// Quotes a path or word for the shell.
std::string shellQuoted(const std::string& word);

}  // namespace tarvex::test
