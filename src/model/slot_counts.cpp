#include "model/slot_counts.h"

#include <array>
#include <optional>
#include <string>

#include "model/formats.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"

namespace tarvex {

namespace {

struct RestrictedCounts {
    int fromTons;
    int arms;  // LA, RA of a bi-ped
    int sideTorsos;
    int legs;  // LL, RL, and LA, RA of a quad
};

// Lighter frames have less room inside: the slot counts under "Restrict Criticals",
// by the lowest tonnage of each row.
constexpr std::array<RestrictedCounts, 5> restrictedCounts{{
    {0, 9, 9, 5},
    {20, 10, 10, 6},
    {40, 11, 11, 6},
    {60, 11, 12, 6},
    {80, 12, 12, 6},
}};

struct PanelHeight {
    int slots;
    int twips;
};
constexpr std::array<PanelHeight, 6> panelHeights{
    {{5, 1670}, {6, 1980}, {9, 2850}, {10, 3130}, {11, 3400}, {12, 3735}}};
constexpr int headPanelHeight = 2055;

constexpr const char* unknownSizeMessage =
    "Critical Error!! Unknown size during layout resize ... Program Halted.";

int standardCount(const MechDesign& d, Location location) {
    switch (location) {
        case Location::LeftTorso:
        case Location::CenterTorso:
        case Location::RightTorso:
            return 12;
        case Location::LeftArm:
        case Location::RightArm:
            return d.mechType == MechType::Quad ? 6 : 12;
        default:
            return 6;
    }
}

int panelHeight(int slots) {
    for (const PanelHeight& p : panelHeights)
        if (p.slots == slots) return p.twips;
    return 0;
}

// Built-in components that belong to the location whatever its size: they move down
// into the slots that remain.
bool mustMove(std::int16_t content) {
    return content == fixedContent(FixedItem::Turret) ||
           content == fixedContent(FixedItem::NullSignatureSystem) ||
           content == fixedContent(FixedItem::Engine) ||
           content == fixedContent(FixedItem::LifeSupport);
}

void makeBlocked(Editor& editor, Location location, int slot) {
    SlotEntry& e = editor.design.grid.at(location, slot);
    e.techBase = e.mountedRow = e.flags = 0;
    e.listType = ListType::None;
    e.content = fixedContent(FixedItem::Blocked);
    setSlotText(editor.design, location, slot, "");
    setSlotStyle(editor.design, location, slot, SlotStyle::Normal);
}

// A slot within the first n for a component moving down: the lowest empty one, else
// the lowest one holding an item, whose item returns to the critical list, else the
// lowest jump booster, which the boosters' own rule puts back wherever room is left;
// none when every slot holds a built-in component.
std::optional<int> makeRoom(Editor& editor, Location location, int n) {
    MechDesign& d = editor.design;
    for (int s = 1; s <= n; ++s)
        if (d.grid.at(location, s).isEmpty()) return s;
    for (int s = 1; s <= n; ++s) {
        if (d.grid.at(location, s).content > 0) {
            clearSlot(editor, location, s);
            return s;
        }
    }
    for (int s = 1; s <= n; ++s) {
        if (d.grid.at(location, s).content == fixedContent(FixedItem::MechanicalJumpBooster)) {
            clearArmored(editor, location, s);
            return s;
        }
    }
    return std::nullopt;
}

void moveDown(Editor& editor, Location location, int from, int n) {
    MechDesign& d = editor.design;
    const std::optional<int> to = makeRoom(editor, location, n);
    if (!to) {
        // Every remaining slot holds a built-in component; writing the blocked mark
        // over this one would take an engine or life-support slot off the design.
        editor.host.halt("Critical Error: No room for Fixed Item #" +
                         formatHash(-d.grid.at(location, from).content) +
                         " in resized location.  Program Halted.");
    }
    SlotEntry& target = d.grid.at(location, *to);
    target = d.grid.at(location, from);
    setSlotStyle(d, location, *to,
                 (target.flags & slotflag::armored) ? SlotStyle::Armored : SlotStyle::Normal);
}

bool takesBoosters(const MechDesign& d, Location location) {
    if (!d.jumpSecondary) return false;
    if (isLeg(location)) return true;
    return isArm(location) && d.mechType == MechType::Quad;
}

}  // namespace

void resizeLayout(Editor& editor) {
    const MechDesign& d = editor.design;
    RestrictedCounts row = restrictedCounts.front();
    for (const RestrictedCounts& r : restrictedCounts)
        if (d.mechWeight >= r.fromTons) row = r;
    if (d.mechType == MechType::Biped) {
        resizeLocation(editor, Location::LeftArm, row.arms);
        resizeLocation(editor, Location::RightArm, row.arms);
    }
    resizeLocation(editor, Location::LeftTorso, row.sideTorsos);
    resizeLocation(editor, Location::RightTorso, row.sideTorsos);
    if (d.mechType == MechType::Quad) {
        resizeLocation(editor, Location::LeftArm, row.legs);
        resizeLocation(editor, Location::RightArm, row.legs);
    }
    resizeLocation(editor, Location::LeftLeg, row.legs);
    resizeLocation(editor, Location::RightLeg, row.legs);
}

void resizeLocation(Editor& editor, Location location, int count) {
    MechDesign& d = editor.design;
    const int n = d.restrictCriticals ? count : standardCount(d, location);
    if (panelHeight(n) == 0) editor.host.halt(unknownSizeMessage);

    for (int i = n + 1; i <= slotsPerLocation; ++i) {
        const std::int16_t content = d.grid.at(location, i).content;
        if (content > 0) {
            clearSlot(editor, location, i);
        } else if (mustMove(content)) {
            moveDown(editor, location, i, n);
        } else if (content == fixedContent(FixedItem::MechanicalJumpBooster)) {
            clearArmored(editor, location, i);
        } else if (content != 0 && content != fixedContent(FixedItem::Blocked)) {
            editor.host.halt("Critical Error: Invalid Fixed Item #" + formatHash(-content) +
                             " located in removable position.  Program Halted.");
        }
        makeBlocked(editor, location, i);
    }
    for (int s = n - 3; s <= n; ++s) {
        SlotEntry& e = d.grid.at(location, s);
        if (e.content == fixedContent(FixedItem::Blocked)) e.content = 0;
    }
    if (takesBoosters(d, location)) {
        for (int s = 5; s <= n; ++s) {
            if (!d.grid.at(location, s).isEmpty()) continue;
            d.grid.at(location, s).content = fixedContent(FixedItem::MechanicalJumpBooster);
            setSlotText(editor, location, s);
        }
    }
    d.grid.setSlotCount(location, n);
}

int slotPanelHeight(const MechDesign& design, Location location) {
    if (location == Location::Head) return headPanelHeight;
    return panelHeight(design.grid.slotCount(location));
}

void toggleRestrictCriticals(Editor& editor) {
    editor.design.restrictCriticals = !editor.design.restrictCriticals;
    resizeLayout(editor);
    updateTonnageSummary(editor);
}

}  // namespace tarvex
