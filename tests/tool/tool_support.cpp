/*
 * Runs the built command-line tool as a separate process through the shell, and gives each run a
 * temporary folder of its own. runTool writes the input into a fresh ScratchFolder, redirects the
 * tool's three standard streams to files there, and reads the output files back before the folder
 * is removed on return.
 */
#include "tool/tool_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_support.h"

namespace tarvex::test {

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::filesystem::path toolPath() {
    // An empty TARVEX_TOOL counts as unset.
    if (const char* fromTest = std::getenv("TARVEX_TOOL"); fromTest && *fromTest) return fromTest;
    return programFolder() / "tarvex-tool";
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvex-tool-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string's own buffer and creates a uniquely named folder,
    // so path_ is taken from the modified pattern.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(path_, ec);
}

void ScratchFolder::holdDatabase() const {
    std::filesystem::copy_file(programFolder() / "mechdata.bin", path_ / "mechdata.bin");
    std::filesystem::create_directory(path_ / "Mechs");
}

void ScratchFolder::write(const std::string& name, const std::string& text) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << text;
}

// Single quotes make every character literal to the shell. An embedded quote closes the quoting,
// adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

ToolRun runTool(const std::string& arguments, const std::string& input) {
    ScratchFolder io;
    io.write("in", input);
    // The arguments are inserted unquoted so that the shell splits them into words; callers quote
    // paths themselves.
    const std::string command = shellQuoted(toolPath().string()) + " " + arguments + " < " +
                                shellQuoted((io.path() / "in").string()) + " > " +
                                shellQuoted((io.path() / "out").string()) + " 2> " +
                                shellQuoted((io.path() / "err").string());
    const int raw = std::system(command.c_str());
    ToolRun run;
    // The status is -1 when system() fails or the tool did not exit normally, for example when a
    // signal ended it.
    run.status = (raw != -1 && WIFEXITED(raw)) ? WEXITSTATUS(raw) : -1;
    // The files are read before io goes out of scope and its folder is removed.
    run.out = readAll(io.path() / "out");
    run.err = readAll(io.path() / "err");
    return run;
}

}  // namespace tarvex::test
