/*
 * Shared helpers for the file tests: a scratch program folder per test, raw byte reading and
 * writing, little-endian 16-bit access for damaging saved files on purpose, ways to empty a
 * design's unplaced list into the grid, and a deep comparison of two designs. The byte helpers
 * work on the same vectors readBytes returns, so a test can read a saved file, patch a field with
 * putInt16, and write it back with writeBytes. The placing helpers treat the unplaced list as
 * indexed from 1, so index size() names its last row.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/design_commands.h"
#include "model/installing.h"
#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "support/test_support.h"

namespace tarvex::test {

// A program folder of its own with an empty Mechs folder, removed afterwards.
class ProgramFolder {
public:
    ProgramFolder() {
        // Counts folders across all fixtures in this process; with the process id this keeps names
        // apart both within one run and between runs going at once.
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tarvex_files_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(path_ / "Mechs");
    }
    ~ProgramFolder() {
        // The error_code overloads keep the destructor from throwing when the folder is already
        // gone or cannot be removed.
        std::error_code ec;
        // Owner permissions go back on Mechs first, so a test that made it read-only cannot stop
        // remove_all from clearing it.
        std::filesystem::permissions(path_ / "Mechs", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path mechs() const { return path_ / "Mechs"; }
    // Every name in the Mechs folder, temporary files included.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(mechs()))
            out.push_back(e.path().filename().string());
        return out;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty vector rather than failing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline int int16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Low byte first, then the cast through int16_t restores the sign: bytes 0xFF 0xFF give -1,
    // bytes 0x0F 0x27 give 9999. at() throws when the field runs past the end.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8)));
}

inline void putInt16(std::vector<std::uint8_t>& b, std::size_t at, int value) {
    // The reverse of int16At: -1 becomes 0xFFFF and is stored as 0xFF then 0xFF.
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    b.at(at) = static_cast<std::uint8_t>(v & 0xFF);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

// Places every unplaced row somewhere: the first location, in this order, that takes it.
inline void placeEverything(Fixture& f,
                            std::initializer_list<Location> order = {
                                Location::LeftTorso, Location::RightTorso, Location::LeftLeg,
                                Location::RightLeg, Location::LeftArm, Location::RightArm,
                                Location::CenterTorso, Location::Head}) {
    // Each pass places the last unplaced row, so the list shrinks by at least one per pass or the
    // assertion below ends the helper.
    while (f.design.unplaced.size() > 0) {
        const int before = f.design.unplaced.size();
        for (Location location : order) {
            if (!locationShown(f.design, location)) continue;
            // Passing the count as the row index names the last row, since the list is indexed
            // from 1.
            installItem(f.editor, location, before);
            if (f.design.unplaced.size() < before) break;
        }
        // A failed ASSERT returns from this helper, so a row that no location takes ends the loop
        // instead of spinning.
        ASSERT_LT(f.design.unplaced.size(), before)
            << "nowhere to place " << f.editor.record(f.design.unplaced[before].ref()).name << " ("
            << before << " left): " << (f.host.messages.empty() ? "" : f.host.messages.back());
    }
}

// Writes the last unplaced row into the given slots as its placement would, for marks
// and splits whose operations the test does not go through.
inline void placeByHand(Fixture& f, std::initializer_list<std::pair<Location, int>> slots,
                        std::int16_t flags = 0) {
    MechDesign& d = f.design;
    // Copied, not referenced, because the row is erased once its slots are filled.
    const UnplacedRow row = d.unplaced[d.unplaced.size()];
    for (const auto& [location, slot] : slots) {
        SlotEntry& e = d.grid.at(location, slot);
        // Only empty slots may be written; a filled one stops the helper before anything else in
        // that slot changes.
        ASSERT_EQ(e.content, 0) << location << "/" << slot;
        e.techBase = row.techBase;
        e.listType = row.listType;
        e.content = row.itemIndex;
        e.mountedRow = row.mountedRow;
        e.flags = flags;
        setSlotText(f.editor, location, slot);
        setSlotStyle(d, location, slot,
                     (flags & slotflag::armored) ? SlotStyle::Armored : SlotStyle::Normal);
    }
    d.unplaced.erase(d.unplaced.size());
}

// The first slot of a location showing this text; 0 when none does.
inline int slotShowing(const MechDesign& d, Location location, const std::string& text) {
    // Slots count from 1 to slotsPerLocation.
    for (int s = 1; s <= slotsPerLocation; ++s)
        if (d.grid.at(location, s).text == text) return s;
    return 0;
}

// Everything a design file holds and everything the window shows of the grid.
inline void expectSameDesign(const MechDesign& a, const MechDesign& b) {
    // The encoded files are compared byte by byte so a failure names the first differing offset;
    // the fields after them are what the window derives or shows but the file layout does not
    // hold.
    const auto ba = encodeDesignFile(designFileOf(a));
    const auto bb = encodeDesignFile(designFileOf(b));
    ASSERT_EQ(ba.size(), bb.size());
    for (std::size_t i = 0; i < ba.size(); ++i)
        EXPECT_EQ(ba[i], bb[i]) << "design file byte " << i << " differs";
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(a.mounted, b.mounted);
    EXPECT_EQ(a.unplaced, b.unplaced);
    EXPECT_EQ(a.tonnage, b.tonnage);
    EXPECT_EQ(a.armor, b.armor);
    EXPECT_EQ(a.armorMaximum, b.armorMaximum);
    EXPECT_EQ(a.internalPoints, b.internalPoints);
    EXPECT_EQ(a.engineRating, b.engineRating);
    EXPECT_EQ(a.run, b.run);
    EXPECT_EQ(a.runMasc, b.runMasc);
    EXPECT_EQ(a.runMascVisible, b.runMascVisible);
    EXPECT_EQ(a.boostersVisible, b.boostersVisible);
    EXPECT_EQ(a.battleValue, b.battleValue);
    EXPECT_EQ(a.mechCost, b.mechCost);
    EXPECT_EQ(a.combatValue, b.combatValue);
}

}  // namespace tarvex::test
