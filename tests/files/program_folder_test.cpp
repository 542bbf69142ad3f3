#include "files/program_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// A prefix of its own for each case: <prefix>/bin beside <prefix>/share/tarvex.
class Prefix {
public:
    Prefix() {
        std::string pattern = (fs::temp_directory_path() / "tarvex-prefix-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        root_ = pattern;
        fs::create_directories(bin());
    }
    ~Prefix() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path bin() const { return root_ / "bin"; }
    fs::path data() const { return root_ / "share" / "tarvex"; }
    static void touch(const fs::path& file) { std::ofstream(file) << "x"; }

private:
    fs::path root_;
};

TEST(ProgramFolder, BuildTreeFirstThenInstalledTree) {
    enum class Expect { Bin, Data };
    struct Case {
        const char* what;
        std::vector<const char*> inBin;  // files beside the programs
        bool dataFolder;                 // <prefix>/share/tarvex exists
        Expect expect;
    };
    const std::vector<Case> cases{
        {"build tree", {"mechdata.bin"}, false, Expect::Bin},
        {"build tree before conversion", {"mechdata.sav"}, false, Expect::Bin},
        {"a database beside the programs wins", {"mechdata.bin"}, true, Expect::Bin},
        {"installed tree", {"tarvex", "tarvex-tool"}, true, Expect::Data},
        {"nothing anywhere: the programs' folder", {"tarvex"}, false, Expect::Bin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Prefix prefix;
        for (const char* name : c.inBin) Prefix::touch(prefix.bin() / name);
        if (c.dataFolder) fs::create_directories(prefix.data());
        const fs::path expected = c.expect == Expect::Bin ? prefix.bin() : prefix.data();
        EXPECT_EQ(programFolderFor(prefix.bin()), expected);
    }
}

}  // namespace
}  // namespace tarvex
