#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "files/design_file.h"
#include "model/editor.h"

// A draft: the design file of a design that is not finished, so that a player who stops
// halfway keeps the work. It is the design file's own layout, byte for byte as a
// finished design would be written, followed by a draft part that carries what a
// finished design never has: the items waiting in the critical list, in their order.
//
//   design file (1238 + 6n bytes, n at offset 104)
//   "TVXDRAFT"                   8 bytes
//   version                      16-bit, 1
//   u                            16-bit, the waiting items, 0 to draftMaxWaiting
//   u x (tech base, list, item, weapon list row)   16-bit each
//
// A finished design is written without the part, so its file stays exactly as before.
// A reader that knows nothing of drafts finds more bytes than the design's n calls for
// and refuses the file whole, with its length message: a draft never loads half, with
// its waiting items silently dropped.

namespace tarvex {

// What Save asks of a design: within its tonnage, and nothing waiting to be placed.
bool designFinished(const MechDesign& design);

constexpr std::array<std::uint8_t, 8> draftMarker{'T', 'V', 'X', 'D', 'R', 'A', 'F', 'T'};
constexpr int draftVersion = 1;
// More waiting rows than a design can hold mounted items and option items together.
constexpr int draftMaxWaiting = 4 * maxMountedItems;

struct DraftPart {
    std::vector<UnplacedRow> waiting;
    friend bool operator==(const DraftPart&, const DraftPart&) = default;
};

// The draft part of a design: its waiting items.
DraftPart draftPartOf(const MechDesign& design);
std::vector<std::uint8_t> encodeDraftPart(const DraftPart& part);

// The bytes a design is stored as: the design file, and the draft part when the design
// is not finished. Throws DesignFileError as designFileOf does.
std::vector<std::uint8_t> encodeDesignOrDraft(const MechDesign& design);

// A file's bytes cut into the design file's layout and the draft part, when it has one.
struct SplitDesignFile {
    std::span<const std::uint8_t> design;
    std::optional<DraftPart> draft;
};
// A file without the marker where the design file ends is passed on whole, for the
// design file's own checks. Throws DesignFileError for a damaged draft part.
SplitDesignFile splitDraft(std::span<const std::uint8_t> bytes);

// The weapon list rows a draft keeps waiting (for decodeDesignFile).
std::vector<std::int16_t> waitingMountedRows(const std::optional<DraftPart>& draft);

// Checks a draft part against its decoded design file and the database: each waiting
// item exists, a waiting weapon list row holds the item and waits once, and no live row
// is both placed and waiting. Throws DesignFileError naming the first fault.
void checkDraftPart(const DraftPart& part, const DesignFile& file, const EquipmentTable& table);

// After applyDesignFile: the critical list is the draft's, in its order, in place of the
// one the rules made up from what the options call for.
void applyDraftPart(Editor& editor, const DraftPart& part);

}  // namespace tarvex
