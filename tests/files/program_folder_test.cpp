/*
 * Checks how the program decides where its data lives: whether the folder holding the programs is
 * used alone or beside a per-user folder, where that user folder lies under XDG_DATA_HOME or the
 * home folder, which of the two a given database file is read from, and how the Mechs folder gets
 * made. Each case builds a fresh prefix tree in the temporary folder and passes programFoldersFor
 * an environment whose writability check is a predicate, so no file modes are changed. Prefix
 * removes its tree on destruction.
 */
#include "files/program_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// A prefix of its own for each case: <prefix>/bin beside <prefix>/share/tarvex, and a
// home folder.
class Prefix {
public:
    Prefix() {
        // mkdtemp fills in the six X characters in place, so the pattern has to be a writable
        // buffer it can change.
        std::string pattern = (fs::temp_directory_path() / "tarvex-prefix-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        root_ = pattern;
        fs::create_directories(bin());
        fs::create_directories(home());
    }
    ~Prefix() {
        // Errors are ignored so that a failed cleanup never throws from the destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path bin() const { return root_ / "bin"; }
    fs::path data() const { return root_ / "share" / "tarvex"; }
    fs::path home() const { return root_ / "home"; }
    fs::path root() const { return root_; }
    // Parent folders are made first; the single byte only makes the file exist.
    static void touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

private:
    fs::path root_;
};

// The environment of a user whose home is the prefix's, writing everywhere but in the
// folders named read-only (as root may, the tests decide instead of the file modes).
FolderEnvironment environment(const Prefix& prefix, std::string xdg = "",
                              std::vector<fs::path> readOnly = {}) {
    FolderEnvironment e;
    e.home = prefix.home().string();
    e.xdgDataHome = std::move(xdg);
    // readOnly is captured by value because the environment outlives this call. Paths are compared
    // exactly, so a folder below a read-only one still counts as writable.
    e.writable = [readOnly](const fs::path& folder) {
        for (const fs::path& r : readOnly)
            if (folder == r) return false;
        return true;
    };
    return e;
}

TEST(ProgramFolder, AWritableProgramFolderKeepsEverythingAndOtherwiseTheUserHasAFolder) {
    // Portable means the programs' folder alone; FromBin reads from the programs' folder and keeps
    // user files apart; FromData reads from share/tarvex with a user folder.
    enum class Expect { Portable, FromBin, FromData };
    struct Case {
        const char* what;
        std::vector<const char*> inBin;  // files beside the programs
        bool data;                       // <prefix>/share/tarvex holds a database
        bool binReadOnly;
        Expect expect;
    };
    // A database beside the programs (mechdata.bin or mechdata.sav) means portable as long as that
    // folder is writable, even when share/tarvex holds one too; read-only, it is still read from
    // but user files move out. With no database beside the programs, share/tarvex is used if it
    // has one, and otherwise the programs' folder again.
    const std::vector<Case> cases{
        {"build tree", {"mechdata.bin"}, false, false, Expect::Portable},
        {"build tree before conversion", {"mechdata.sav"}, false, false, Expect::Portable},
        {"a writable database beside the programs wins", {"mechdata.bin"}, true, false,
         Expect::Portable},
        {"a read-only copy (e.g. under /opt)", {"mechdata.bin"}, false, true, Expect::FromBin},
        {"a read-only copy before an installed tree", {"mechdata.bin"}, true, true,
         Expect::FromBin},
        {"installed tree", {"tarvex", "tarvex-tool"}, true, false, Expect::FromData},
        {"installed tree, read-only", {"tarvex"}, true, true, Expect::FromData},
        {"nothing anywhere: the programs' folder", {"tarvex"}, false, false, Expect::Portable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Prefix prefix;
        for (const char* name : c.inBin) Prefix::touch(prefix.bin() / name);
        if (c.data) Prefix::touch(prefix.data() / "mechdata.bin");
        const FolderEnvironment env =
            environment(prefix, "", c.binReadOnly ? std::vector{prefix.bin()} : std::vector<fs::path>{});
        const ProgramFolders folders = programFoldersFor(prefix.bin(), env);
        // With XDG_DATA_HOME empty, the user folder falls back to .local/share/tarvex under the
        // home folder.
        const fs::path user = prefix.home() / ".local/share/tarvex";
        switch (c.expect) {
            case Expect::Portable:
                // A ProgramFolders built from one path is the portable form, with Mechs inside
                // that same folder.
                EXPECT_EQ(folders, ProgramFolders(prefix.bin()));
                EXPECT_TRUE(folders.portable());
                EXPECT_EQ(folders.mechs(), prefix.bin() / "Mechs");
                break;
            case Expect::FromBin:
                EXPECT_EQ(folders, ProgramFolders(prefix.bin(), user));
                break;
            case Expect::FromData:
                EXPECT_EQ(folders, ProgramFolders(prefix.data(), user));
                EXPECT_EQ(folders.mechs(), user / "Mechs");
                break;
        }
    }
}

TEST(ProgramFolder, TheUsersFolderFollowsXdgDataHome) {
    const Prefix prefix;
    const fs::path fallback = prefix.home() / ".local/share/tarvex";
    EXPECT_EQ(userDataFolder(environment(prefix, "")), fallback) << "unset";
    // An absolute XDG_DATA_HOME gets tarvex appended and replaces the fallback entirely.
    EXPECT_EQ(userDataFolder(environment(prefix, "/srv/data")), fs::path("/srv/data/tarvex"));
    // A relative XDG_DATA_HOME is to be ignored: it would follow the working directory.
    EXPECT_EQ(userDataFolder(environment(prefix, "data")), fallback) << "relative";

    // An installed tree is needed so that programFoldersFor picks a separate user folder at all.
    Prefix::touch(prefix.data() / "mechdata.bin");
    const fs::path xdg = prefix.root() / "xdg";
    EXPECT_EQ(programFoldersFor(prefix.bin(), environment(prefix, xdg.string())).user,
              xdg / "tarvex");
}

TEST(ProgramFolder, TheUsersOwnDatabaseTakesPrecedenceOnceThere) {
    const Prefix prefix;
    Prefix::touch(prefix.data() / "mechdata.bin");
    Prefix::touch(prefix.data() / "mechdata.sav");
    // readFrom decides per file and looks again on every call, so each file switches to the user
    // folder as soon as its own copy appears there.
    const ProgramFolders folders = programFoldersFor(prefix.bin(), environment(prefix));
    ASSERT_FALSE(folders.portable());
    EXPECT_EQ(folders.readFrom("mechdata.bin"), prefix.data()) << "no user database yet";
    EXPECT_EQ(folders.readFrom("mechdata.sav"), prefix.data());

    Prefix::touch(folders.user / "mechdata.sav");
    EXPECT_EQ(folders.readFrom("mechdata.sav"), folders.user) << "the user's text database";
    EXPECT_EQ(folders.readFrom("mechdata.bin"), prefix.data()) << "not upgraded yet";
    Prefix::touch(folders.user / "mechdata.bin");
    EXPECT_EQ(folders.readFrom("mechdata.bin"), folders.user) << "after an Upgrade";
}

TEST(ProgramFolder, TheMechsFolderIsMadeWithEverythingAboveIt) {
    // A home without ~/.local/share at all.
    const Prefix prefix;
    Prefix::touch(prefix.data() / "mechdata.bin");
    const ProgramFolders folders = programFoldersFor(prefix.bin(), environment(prefix));
    ASSERT_FALSE(fs::exists(prefix.home() / ".local"));
    // A false result is read as success here: every missing parent, from .local down to Mechs, is
    // created in one call, and repeating the call on an existing folder gives the same result.
    EXPECT_FALSE(makeMechsFolder(folders));
    EXPECT_TRUE(fs::is_directory(prefix.home() / ".local/share/tarvex/Mechs"));
    EXPECT_FALSE(makeMechsFolder(folders)) << "a second time: nothing to do, no error";
}

}  // namespace
}  // namespace tarvex
