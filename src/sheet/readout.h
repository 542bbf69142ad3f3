#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/editor.h"
#include "sheet/weapons_table.h"

// A readout: the design as text a player posts or prints small, with the record sheet's
// figures. The window's "Copy &Readout" and "Export &Readout..." and `tarvex-tool readout`
// all build it here.

namespace tarvex {

enum class ReadoutFormat { Text, Markdown, Html };

struct ArmorReadoutRow {
    std::string location;  // as the sheet's diagrams name it
    int front = 0;
    std::optional<int> rear;  // the torsos only
    int internal = 0;
};

struct Readout {
    std::string name;                                        // the design's, or "Unnamed Mech"
    std::vector<std::pair<std::string, std::string>> facts;  // label, value, in order
    std::vector<ArmorReadoutRow> armor;                      // the locations the design has
    std::vector<WeaponRow> weapons;                          // the sheet's rows, in its order
};

// The readout's content. The battle value and the price are computed for it on a copy,
// so reading a design out changes nothing of it; an item not yet placed is listed with
// "unplaced" as its location.
Readout buildReadout(const Editor& editor);

// Figures the readout states, for lists that show them alone (the design library): the
// armor points the shown locations carry, the most they take (the front maxima, which
// count rear armor in), and the mech type ("Bi-ped", "Armless", "Quad").
int readoutArmorPoints(const MechDesign& design);
int readoutArmorMaximum(const MechDesign& design);
std::string readoutMechType(const MechDesign& design);

// Plain text in fixed-width columns, Markdown with tables, or one self-contained HTML page.
std::string renderReadout(const Readout& readout, ReadoutFormat format);
std::string readoutOf(const Editor& editor, ReadoutFormat format);

// The format a file's type asks for: .md and .markdown Markdown, .htm and .html HTML,
// anything else plain text.
ReadoutFormat readoutFormatForFile(const std::string& fileName);

}  // namespace tarvex
