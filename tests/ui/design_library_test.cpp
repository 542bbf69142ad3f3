// The design library's rows, filter, order and totals, over designs saved through the
// window and a damaged file beside them.

#include "ui/design_library.h"
#include "ui/recent_designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "changes/tonnage.h"
#include "files/files_support.h"
#include "model/armor.h"
#include "model/frame.h"
#include "model/summary.h"
#include "options/mech_type.h"
#include "options/walk.h"
#include "options/tech_base.h"
#include "ratings/ratings.h"
#include "sheet/readout.h"
#include "support/window_support.h"
#include "ui/ui_support.h"
#include "ui/window_model.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

// Saves one design through the window, as a user would. A fresh fixture points at the shared
// folder, and the caller's lambda shapes the design. The queued text answers the name prompt that
// Save Mech raises, and the saved file takes the name plus the tonnage as its extension, as
// Hunter.50 shows.
void save(const ProgramFolder& folder, const std::string& name,
          const std::function<void(WindowEditor&)>& shape) {
    WindowFixture w;
    w.editor.programFolder = folder.path();
    shape(w.editor);
    // The answer must be queued before the menu choice, because the prompt is asked during
    // chooseMenuItem.
    w.host.textAnswers = {name};
    const Menu file = *openMenu(w.editor, MenuId::File);
    chooseMenuItem(w.editor, itemNamed(file, "&Save Mech"));
}

// Hunter: 50 tons, Inner Sphere, walks 5. Stalker: a 75-ton Clan quad walking 4.
// Broken.40: not a design. Beside them a hidden save and a note, which are no designs.
class DesignLibrary : public ::testing::Test {
protected:
    // Runs once for every test in the suite; the folder and rows built here are shared and only
    // read afterwards.
    static void SetUpTestSuite() {
        folder_ = new ProgramFolder;
        save(*folder_, "Hunter", [](WindowEditor& e) {
            setMechWeight(e, 50);
            setWalk(e, 5);
            setArmor(e, ArmorPosition::Head, 9);
        });
        save(*folder_, "Stalker", [](WindowEditor& e) {
            selectTechBase(e, TechBase::Clan);
            selectMechType(e, MechType::Quad);
            setMechWeight(e, 75);
            setWalk(e, 4);
        });
        // Written straight to disk, not through the window. Broken.40 has a tonnage extension and
        // becomes a failed row, while the hidden save and the note must be left out of
        // libraryFiles.
        std::ofstream(folder_->mechs() / "Broken.40") << "not a design";
        std::ofstream(folder_->mechs() / ".Hunter.50.saving-1-1") << "half";
        std::ofstream(folder_->mechs() / "notes.txt") << "notes";
        // One loader serves every file, so each row is built with the same shipped table and
        // folder.
        DesignLoader loader(shippedTable(), folder_->path());
        // The order libraryFiles returns is kept, and the first test and every filter expectation
        // depend on it.
        for (const fs::path& file : libraryFiles(folder_->mechs()))
            rows_->push_back(libraryRow(loader, file));
    }
    static void TearDownTestSuite() {
        delete folder_;
        rows_->clear();
    }

    // A linear search by file name that throws instead of returning a dangling reference, so a
    // missing row fails loudly.
    static const LibraryRow& row(const std::string& fileName) {
        for (const LibraryRow& r : *rows_)
            if (r.file.filename() == fileName) return r;
        throw std::runtime_error("no row " + fileName);
    }
    // A filter that does not parse records a non-fatal failure and yields no names; otherwise
    // names come out in row order.
    static std::vector<std::string> matching(const std::string& filter) {
        const ParsedFilter parsed = parseLibraryFilter(filter);
        EXPECT_TRUE(parsed.filter) << filter << ": " << parsed.error;
        std::vector<std::string> names;
        if (!parsed.filter) return names;
        for (const LibraryRow& r : *rows_)
            if (parsed.filter->matches(r)) names.push_back(r.file.filename().string());
        return names;
    }

    // Static so one folder outlives all tests; created in SetUpTestSuite and deleted in
    // TearDownTestSuite.
    static inline ProgramFolder* folder_ = nullptr;
    static inline std::vector<LibraryRow>* rows_ = new std::vector<LibraryRow>;
};

TEST_F(DesignLibrary, RowsAreTheDesignFilesWithTheFiguresInfoAndTheReadoutGive) {
    // Three rows, not five: the hidden save and notes.txt are no designs.
    ASSERT_EQ(rows_->size(), 3u);
    EXPECT_EQ((*rows_)[0].file.filename(), "Broken.40");
    EXPECT_EQ((*rows_)[1].file.filename(), "Hunter.50");
    EXPECT_EQ((*rows_)[2].file.filename(), "Stalker.75");

    // The same figures as a load, the ratings and the readout of the file.
    WindowFixture w;
    w.editor.programFolder = folder_->path();
    // The queued path answers the load dialog, so the window loads the same file the row was built
    // from.
    w.host.fileAnswers = {folder_->mechs() / "Stalker.75"};
    chooseMenuItem(w.editor, itemNamed(*openMenu(w.editor, MenuId::File), "&Load Mech"));
    // Ratings are computed on the loaded design so its battle value and cost can be compared with
    // the row's figures.
    computeRatings(w.design, w.editor.table);
    const LibraryRow& s = row("Stalker.75");
    ASSERT_TRUE(s.loaded());
    EXPECT_EQ(s.name, "Stalker");
    EXPECT_EQ(s.tons, 75);
    EXPECT_EQ(s.techBase, TechBase::Clan);
    EXPECT_EQ(s.mechType, MechType::Quad);
    EXPECT_EQ(s.mechTypeText, "Quad");
    EXPECT_EQ(s.walk, 4);
    // Run is walk times one and a half: walk 4 gives 6.
    EXPECT_EQ(s.run, 6);
    ASSERT_TRUE(s.battleValue && w.design.battleValue);
    EXPECT_EQ(*s.battleValue, *w.design.battleValue);
    EXPECT_EQ(s.price, w.design.mechCost);
    EXPECT_EQ(s.armorMaximum, readoutArmorMaximum(w.design));
    EXPECT_GT(s.armorMaximum, 0);
    EXPECT_EQ(s.tonnageUsed, w.design.tonnage[SummaryCategory::Total]);

    const LibraryRow& h = row("Hunter.50");
    EXPECT_EQ(h.armor, 9);
    // The armor cell joins the points set with the row's own maximum, so 9 of that maximum.
    EXPECT_EQ(libraryCell(h, LibraryColumn::Armor), "9 of " + std::to_string(h.armorMaximum));
    EXPECT_EQ(libraryCell(h, LibraryColumn::TechBase), "Inner Sphere");
    EXPECT_EQ(libraryCell(h, LibraryColumn::State), "Finished");

    // A damaged file keeps the load's message and shows it as its name.
    const LibraryRow& b = row("Broken.40");
    ASSERT_FALSE(b.loaded());
    EXPECT_FALSE(b.failure->empty());
    // With no design name, the load's failure message takes the name column, and figures such as
    // tons stay blank.
    EXPECT_EQ(libraryCell(b, LibraryColumn::Name), *b.failure);
    EXPECT_EQ(libraryCell(b, LibraryColumn::Tons), "");
    EXPECT_EQ(libraryCell(b, LibraryColumn::File), "Broken.40");
}

TEST_F(DesignLibrary, FilterWordsMustAllHold) {
    // Words combine with AND. A leading minus negates a word, comparisons work with or without
    // spaces, and "is" and "clan" pick tech bases. An empty filter lists every row, failed ones
    // included.
    const struct {
        const char* filter;
        std::vector<std::string> files;
    } cases[] = {
        {"", {"Broken.40", "Hunter.50", "Stalker.75"}},
        {"hunt", {"Hunter.50"}},
        {"HUNTER", {"Hunter.50"}},
        {"broken", {"Broken.40"}},  // the file name of a file that did not load
        {"tons>=60", {"Stalker.75"}},
        {"tons >= 60", {"Stalker.75"}},
        {"tons<75", {"Hunter.50"}},
        {"tons=50", {"Hunter.50"}},
        {"tons!=50", {"Stalker.75"}},
        {"walk>4 tons<=50", {"Hunter.50"}},
        {"clan", {"Stalker.75"}},
        {"is", {"Hunter.50"}},
        {"-clan", {"Broken.40", "Hunter.50"}},
        {"quad", {"Stalker.75"}},
        {"biped finished", {"Hunter.50"}},
        {"failed", {"Broken.40"}},
        {"\"clan\"", {}},  // quoted: the name text, not the keyword
        {"armor>0", {"Hunter.50"}},
        {"clan hunter", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(matching(c.filter), c.files) << c.filter;

    // The battle value compares as a number: below and above a design's own.
    const int bv = *row("Hunter.50").battleValue;
    // Strictly less than: bv+1 keeps Hunter and bv drops it. "is" excludes Stalker, so its value
    // cannot interfere.
    EXPECT_EQ(matching("bv<" + std::to_string(bv + 1) + " is"), std::vector<std::string>{"Hunter.50"});
    EXPECT_EQ(matching("bv<" + std::to_string(bv) + " is"), std::vector<std::string>{});
}

// Each bad filter must yield no filter and an error containing the listed text; find checks a
// substring, not the whole message.
TEST(LibraryFilterText, NonsenseIsExplainedNotGuessed) {
    const struct {
        const char* filter;
        const char* error;
    } cases[] = {
        {"speed>5", "\"speed\" is not a field"},
        {"tons>=", "tons>= needs a number"},
        {"tons>=heavy", "tons>= needs a number"},
        {">=60", "needs a field before it"},
        {"tons=>60", "\"=>\" is not a comparison"},
        {"\"open", "a quote is not closed"},
    };
    for (const auto& c : cases) {
        const ParsedFilter parsed = parseLibraryFilter(c.filter);
        EXPECT_FALSE(parsed.filter) << c.filter;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.filter << ": " << parsed.error;
    }
    // A number may carry thousands separators.
    const ParsedFilter price = parseLibraryFilter("price<1,500,000");
    ASSERT_TRUE(price.filter);
    // "1,500,000" reads as 1500000 once the commas are dropped.
    EXPECT_EQ(price.filter->terms.at(0).number, 1500000);
}

TEST_F(DesignLibrary, ColumnsSortNumbersAsNumbersAndFailedRowsLast) {
    // Rows built by hand, never loaded, so only the figures set here take part in the comparison.
    LibraryRow nine;
    nine.file = "Nine.9";  // not a real tonnage: the figures alone matter here
    nine.name = "zeta";
    nine.tons = 9;
    LibraryRow hundred = nine;
    hundred.file = "Hundred.100";
    hundred.name = "Alpha";
    hundred.tons = 100;
    // As text "100" < "9"; as numbers 9 < 100.
    EXPECT_LT(compareLibraryRows(nine, hundred, LibraryColumn::Tons), 0);
    // Names compare as text: "zeta" sorts after "Alpha".
    EXPECT_GT(compareLibraryRows(nine, hundred, LibraryColumn::Name), 0);
    const LibraryRow& broken = row("Broken.40");
    // In each column tried, the failed row sorts after a loaded one.
    for (LibraryColumn column : {LibraryColumn::Name, LibraryColumn::Tons, LibraryColumn::BattleValue})
        EXPECT_LT(compareLibraryRows(row("Hunter.50"), broken, column), 0);
    // Equal figures fall back on the file name, so the order is total.
    EXPECT_LT(compareLibraryRows(row("Hunter.50"), row("Stalker.75"), LibraryColumn::Omni), 0);
    // A row compared with itself gives 0, since the file-name fallback also ties.
    EXPECT_EQ(compareLibraryRows(nine, nine, LibraryColumn::Tons), 0);
}

TEST_F(DesignLibrary, TotalsOfAForceSumWhatLoaded) {
    const LibraryRow& h = row("Hunter.50");
    const LibraryRow& s = row("Stalker.75");
    // Totals are taken over pointers to rows; the failed row is only counted, and tons are 50 + 75
    // = 125.
    const LibraryTotals t = libraryTotals({&h, &s, &row("Broken.40")});
    EXPECT_EQ(t.designs, 2);
    EXPECT_EQ(t.failed, 1);
    EXPECT_EQ(t.tons, 125);
    EXPECT_EQ(t.battleValue, *h.battleValue + *s.battleValue);
    EXPECT_DOUBLE_EQ(t.price, *h.price + *s.price);
    const std::string text = libraryTotalsText(t);
    // rfind from position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(text.rfind("2 designs: BV ", 0), 0u) << text;
    EXPECT_NE(text.find("125 tons (1 file not loaded)"), std::string::npos) << text;
    // An empty set still yields text, with no BV or tons part.
    EXPECT_EQ(libraryTotalsText(libraryTotals({})), "0 designs");
}

TEST_F(DesignLibrary, CsvHasOneFieldPerHeaderNameAndKeepsFormulasAsText) {
    // Commas inside a quoted field (a load's message has some) separate nothing.
    const auto fields = [](const std::string& line) {
        // Count starts at 1 because n separating commas make n+1 fields. A doubled quote flips the
        // state twice, so escaped quotes leave it unchanged.
        long count = 1;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) ++count;
        }
        return count;
    };
    const long columns = fields(libraryCsvHeader());
    for (const LibraryRow& r : *rows_) EXPECT_EQ(fields(libraryCsvRow(r)), columns) << r.file;
    // Hunter's row carries name, tons, tech base, type and omni in that order.
    EXPECT_NE(libraryCsvRow(row("Hunter.50")).find(",Hunter,50,Inner Sphere,Bi-ped,no,"),
              std::string::npos)
        << libraryCsvRow(row("Hunter.50"));
    // A leading "=" gets an apostrophe and quotes, so a spreadsheet shows the text instead of
    // running it.
    EXPECT_EQ(csvField("=HYPERLINK(1)"), "\"'=HYPERLINK(1)\"");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

TEST(RecentDesigns, LatestFirstEachOnceAtMostEight) {
    std::vector<std::string> recent;
    // Nine paths into a list capped at eight: D9 ends up first and D1 is dropped.
    for (int i = 1; i <= 9; ++i) recent = withRecentDesign(recent, "/m/D" + std::to_string(i) + ".50");
    ASSERT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent.front(), "/m/D9.50");
    EXPECT_EQ(recent.back(), "/m/D2.50");  // the oldest went
    // Opened again: moved to the top, not listed twice, even when written another way.
    recent = withRecentDesign(recent, "/m/../m/D5.50");
    EXPECT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent.front(), "/m/D5.50");
    EXPECT_EQ(std::count(recent.begin(), recent.end(), "/m/D5.50"), 1);
    // Index 0 becomes the accelerator "&1", and the name's "&" is doubled so it shows instead of
    // marking a key.
    EXPECT_EQ(recentDesignCaption(0, "/m/Fire & Ice.50"), "&1 Fire && Ice.50");
}

}  // namespace
}  // namespace tarvex::test
