/*
 * Writes a design as a bare design file, or, when it is not finished, as the design file followed
 * by a draft part that holds the critical list's waiting items. Reading reverses this: splitDraft
 * cuts the draft part off where the design file's row count says that file ends, and
 * waitingMountedRows gives decodeDesignFile the rows it must not expect to be placed.
 * checkDraftPart needs the decoded DesignFile to check the part against, and applyDraftPart then
 * replaces the editor's critical list.
 */
#include "files/draft_file.h"

#include <algorithm>
#include <set>
#include <string>

#include "files/little_endian.h"
#include "model/design.h"
#include "model/summary.h"

namespace tarvex {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw DesignFileError(what);
}

// Tech base, list number and item index must each lie between 1 and the table's count; for
// example, item 0 or a list above table.lists() is refused.
bool inDatabase(const EquipmentTable& table, const ItemRef& r) {
    const int list = listNumber(r.listType);
    return r.techBase >= 1 && r.techBase <= table.bases() && list >= 1 && list <= table.lists() &&
           r.itemIndex >= 1 && r.itemIndex <= table.count(r.techBase, list);
}

// Only slots 1..slotsPerLocation are searched, so a row recorded in slot 0 of the grid does not
// count as placed.
bool placedAnywhere(const DesignFile& f, int row) {
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot)
            if (f.grid[location][slot].mountedRow == row) return true;
    return false;
}

// Where the design file's own layout ends, from its row count; nothing when the bytes
// are too short to say.
std::optional<std::size_t> designFileLength(std::span<const std::uint8_t> bytes) {
    // Too short for the fixed part, so the row count at offset 104 may not even be there.
    if (bytes.size() < designFileFixedBytes) return std::nullopt;
    // The count is a signed 16-bit value. A negative count gives no length, and the bytes are then
    // passed on unsplit. For example, n = 3 gives 1238 + 18 = 1256 bytes.
    const auto n = static_cast<std::int16_t>(bytes[designFileRowCountAt] |
                                             (bytes[designFileRowCountAt + 1] << 8));
    if (n < 0) return std::nullopt;
    return designFileFixedBytes + designFileRowBytes * static_cast<std::size_t>(n);
}

}  // namespace

bool designFinished(const MechDesign& d) {
    return !overWeight(d) && d.unplaced.size() == 0;
}

DraftPart draftPartOf(const MechDesign& design) {
    return DraftPart{design.unplaced.rows};
}

// The list type is written as its list number. The part takes 12 + 8u bytes: 8 for the marker, 2
// for the version, 2 for u, and 8 per waiting item; three items give 36 bytes.
std::vector<std::uint8_t> encodeDraftPart(const DraftPart& part) {
    LittleEndianOut out;
    out.raw(draftMarker);
    out.int16(draftVersion);
    out.int16(static_cast<int>(part.waiting.size()));
    for (const UnplacedRow& r : part.waiting) {
        out.int16(r.techBase);
        out.int16(listNumber(r.listType));
        out.int16(r.itemIndex);
        out.int16(r.mountedRow);
    }
    return std::move(out.bytes);
}

std::vector<std::uint8_t> encodeDesignOrDraft(const MechDesign& design) {
    // The design file is built first, so a value that does not fit throws before any draft check.
    // A finished design gets nothing appended.
    std::vector<std::uint8_t> bytes = encodeDesignFile(designFileOf(design));
    if (designFinished(design)) return bytes;
    // The reader refuses a count above draftMaxWaiting, so a longer list is refused here rather
    // than saved as a file that cannot be opened.
    if (design.unplaced.size() > draftMaxWaiting)
        fail("the critical list holds more items than a draft can keep");
    const std::vector<std::uint8_t> draft = encodeDraftPart(draftPartOf(design));
    bytes.insert(bytes.end(), draft.begin(), draft.end());
    return bytes;
}

SplitDesignFile splitDraft(std::span<const std::uint8_t> bytes) {
    const std::optional<std::size_t> length = designFileLength(bytes);
    // With no readable length, too few bytes for the marker, or other bytes where the marker would
    // start, all the bytes go to the design file's own checks.
    if (!length || bytes.size() < *length + draftMarker.size() ||
        !std::equal(draftMarker.begin(), draftMarker.end(), bytes.begin() + *length))
        return {bytes, std::nullopt};

    LittleEndianIn in(bytes.subspan(*length + draftMarker.size()));
    DraftPart part;
    // A short read throws std::out_of_range from LittleEndianIn. The handler turns it into one
    // DesignFileError about the draft part.
    try {
        const int version = in.int16();
        if (version != draftVersion)
            fail("the draft was written by a later version of the program (draft format " +
                 std::to_string(version) + ")");
        const int count = in.int16();
        // The count is bounded before the loop, so a damaged count cannot make it read more than
        // draftMaxWaiting items.
        if (count < 0 || count > draftMaxWaiting)
            fail("the draft's critical list holds " + std::to_string(count) + " items");
        for (int row = 0; row < count; ++row) {
            UnplacedRow r;
            r.techBase = in.int16();
            r.listType = listTypeFromNumber(in.int16());
            r.itemIndex = in.int16();
            r.mountedRow = in.int16();
            part.waiting.push_back(r);
        }
    } catch (const std::out_of_range&) {
        fail("the draft's critical list ends too soon");
    }
    // The draft part must end the file exactly; any trailing byte is refused.
    if (in.left() != 0) fail("the draft carries " + std::to_string(in.left()) + " bytes too many");
    // The design span is cut to 1238 + 6n bytes, so decodeDesignFile's length check sees only its
    // own layout.
    return {bytes.first(*length), std::move(part)};
}

// Items with noMountedRow wait without a weapon list row and are left out. An absent draft gives
// an empty list.
std::vector<std::int16_t> waitingMountedRows(const std::optional<DraftPart>& draft) {
    std::vector<std::int16_t> rows;
    if (draft)
        for (const UnplacedRow& r : draft->waiting)
            if (r.mountedRow != noMountedRow) rows.push_back(r.mountedRow);
    return rows;
}

void checkDraftPart(const DraftPart& part, const DesignFile& f, const EquipmentTable& table) {
    std::set<int> seen;
    const int n = static_cast<int>(f.mounted.size());
    for (std::size_t k = 0; k < part.waiting.size(); ++k) {
        const UnplacedRow& r = part.waiting[k];
        const std::string where = "waiting item " + std::to_string(k + 1) + " of the draft";
        if (!inDatabase(table, r.ref()))
            fail(where + " names an item the equipment database does not hold");
        // An item with no weapon list row needs only the database check.
        if (r.mountedRow == noMountedRow) continue;
        // Rows are 1-based into f.mounted, and the row must hold the very item reference the
        // waiting entry names.
        if (r.mountedRow < 1 || r.mountedRow > n || f.mounted[r.mountedRow - 1] != r.ref())
            fail(where + " names a weapon list row that does not hold its item");
        if (!seen.insert(r.mountedRow).second)
            fail(where + " waits a second time for weapon list row " +
                 std::to_string(r.mountedRow));
        // A row that is both placed and waiting would be counted twice.
        if (placedAnywhere(f, r.mountedRow))
            fail(where + " is placed already (weapon list row " + std::to_string(r.mountedRow) +
                 ")");
    }
}

// Nothing is checked here; the checks live in checkDraftPart. The waiting list is copied whole, in
// its order.
void applyDraftPart(Editor& editor, const DraftPart& part) {
    editor.design.unplaced.rows = part.waiting;
}

}  // namespace tarvex
