#include "options/engine.h"

#include <algorithm>
#include <array>

#include "model/dependent_values.h"
#include "model/frame.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/fixed_slots.h"
#include "options/jump_jets.h"
#include "options/walk.h"

namespace tarvex {

namespace {

struct SideTorsoSlots {
    int innerSphere;
    int clan;
};
// Clan engines pack their shielding tighter, so they spill fewer slots into the torsos.
constexpr std::array<SideTorsoSlots, 5> sideTorsoSlots{{{0, 0}, {0, 0}, {0, 0}, {3, 2}, {6, 4}}};

constexpr std::array<const char*, 5> engineNames{"", "Engine", "Compact Engine", "XL Engine",
                                                 "XXL Engine"};
constexpr std::array<const char*, 5> gyroNames{"", "Gyro", "Compact Gyro", "Heavy Duty Gyro",
                                               "XL Gyro"};

// Center Torso slots that could take a built-in component: empty ones and ones whose
// item can be sent back to the critical list.
int centreTorsoRoom(const MechDesign& design) {
    int n = 0;
    for (int slot = 1; slot <= slotsPerLocation; ++slot)
        if (design.grid.at(Location::CenterTorso, slot).content >= 0) ++n;
    return n;
}

// Makes up to `needed` Center Torso slots hold `item`: the empty slots first, from
// slot 1 down, and only then slots holding equipment, whose items go back to the
// critical list. A displaced item may free further slots of its own; those are taken
// on the same pass, so a counted room is always found.
int claimCentreTorsoSlots(Editor& editor, int needed, FixedItem item, const std::string& text) {
    MechDesign& d = editor.design;
    int made = 0;
    for (int slot = 1; slot <= slotsPerLocation && made < needed; ++slot) {
        if (!d.grid.at(Location::CenterTorso, slot).isEmpty()) continue;
        setFixedSlot(d, Location::CenterTorso, slot, item, text);
        ++made;
    }
    for (int slot = 1; slot <= slotsPerLocation && made < needed; ++slot) {
        if (d.grid.at(Location::CenterTorso, slot).content < 0) continue;
        if (d.grid.at(Location::CenterTorso, slot).content > 0)
            clearSlot(editor, Location::CenterTorso, slot);
        if (!d.grid.at(Location::CenterTorso, slot).isEmpty()) continue;
        setFixedSlot(d, Location::CenterTorso, slot, item, text);
        ++made;
    }
    return made;
}

// Empties up to `count` Center Torso slots holding `item`, from slot 12 up.
int releaseCentreTorsoSlots(Editor& editor, int count, FixedItem item) {
    int released = 0;
    for (int slot = slotsPerLocation; slot >= 1 && released < count; --slot) {
        if (!holdsFixed(editor.design, Location::CenterTorso, slot, item)) continue;
        emptySlot(editor, Location::CenterTorso, slot);
        ++released;
    }
    return released;
}

// Brings one side torso's engine slots to `count`, taking empty slots from the top and,
// when those run out, item slots from the bottom.
void placeSideTorsoEngine(Editor& editor, Location location, int count, const std::string& text) {
    MechDesign& d = editor.design;
    const int slots = d.grid.slotCount(location);
    int counted = 0;
    for (int slot = 1; slot <= slots; ++slot) {
        SlotEntry& s = d.grid.at(location, slot);
        if (s.content == fixedContent(FixedItem::Engine)) {
            if (counted < count) {
                ++counted;
                s.text = text;
            } else {
                emptySlot(editor, location, slot);
            }
        } else if (s.isEmpty() && counted < count) {
            setFixedSlot(d, location, slot, FixedItem::Engine, text);
            ++counted;
        } else if (count == 0 && editor.traits(s).is(KnownItem::Supercharger)) {
            // A supercharger must sit beside engine slots; with none here it goes back.
            clearSlot(editor, location, slot);
        }
    }
    for (int slot = slots; slot >= 1 && counted < count; --slot) {
        if (d.grid.at(location, slot).content < 0) continue;
        if (d.grid.at(location, slot).content > 0) clearSlot(editor, location, slot);
        if (!d.grid.at(location, slot).isEmpty()) continue;
        setFixedSlot(d, location, slot, FixedItem::Engine, text);
        ++counted;
    }
}

// The walk the engine type allows at this tonnage: a Compact engine stops at a rating of
// 400, every other at 500.
int walkLimit(const MechDesign& design) {
    const int ratingLimit =
        design.engine == EngineType::Compact ? largeEngineRating : maximumEngineRating;
    return std::min(walkTop, ratingLimit / design.mechWeight);
}

int afterHardened(const MechDesign& design, int mp) {
    if (design.armorType == ArmorType::Hardened) --mp;
    return std::max(mp, 0);
}

// Engine and gyro type factors, by the 1-based menu index.
constexpr std::array<double, 5> engineFactor{0, 1.0, 1.5, 1.0 / 2.0, 1.0 / 3.0};
constexpr std::array<double, 5> gyroFactor{0, 1.0, 1.5, 2.0, 0.5};

template <typename Choice>
double factorOf(const std::array<double, 5>& factors, Choice choice) {
    return factors[static_cast<std::size_t>(code(choice))];
}

}  // namespace

// Read from walk and tonnage rather than the shown rating: the movement rule relabels
// the slots before the rating is recomputed.
bool largeEngine(const MechDesign& design) {
    return design.walk.value * design.mechWeight > largeEngineRating;
}

int engineSlotsPerSideTorso(const MechDesign& design) {
    const SideTorsoSlots& s = sideTorsoSlots[code(design.engine)];
    return design.techBase == TechBase::Clan ? s.clan : s.innerSphere;
}

std::string engineText(const MechDesign& design) {
    const std::string name = engineNames[code(design.engine)];
    return largeEngine(design) ? "Large " + name : name;
}

int runningMP(const MechDesign& design) {
    // walk × 1.5, rounded up
    return afterHardened(design, (design.walk.value * 3 + 1) / 2);
}

int boostedRunningMP(const MechDesign& design) {
    const bool both = design.myomer == Myomer::Masc && design.engineSecondary;
    // walk × 2.5 rounded down with both boosts, walk × 2 with one
    const int mp = both ? design.walk.value * 5 / 2 : design.walk.value * 2;
    return afterHardened(design, mp);
}

void updateEngineRating(Editor& editor) {
    MechDesign& d = editor.design;
    d.engineRating = d.walk.value * d.mechWeight;
    const float standard = standardEngineWeight(d.engineRating);
    d.engineRatingLabel =
        d.engineRating > largeEngineRating ? "Large Engine Rating:" : "Engine Rating:";
    setCategory(d, SummaryCategory::Engine, standard * factorOf(engineFactor, d.engine));
    // The gyro weighs the rating in hundreds, rounded up.
    const int gyroTons = d.engineRating > 0 ? (d.engineRating + 99) / 100 : 0;
    setCategory(d, SummaryCategory::Gyro, gyroTons * factorOf(gyroFactor, d.gyro));
}

void selectEngine(Editor& editor, EngineType type) {
    MechDesign& d = editor.design;
    if (type == d.engine) return;
    // A Compact engine cannot be large; the menu does not offer it then.
    if (type == EngineType::Compact && d.engineRating > largeEngineRating) return;

    if (d.engine == EngineType::Compact) {
        if (centreTorsoRoom(d) < compactEngineGap) {
            editor.host.message(
                "Error: Not enough room in Center Torso to reinstall engine criticals; system not "
                "installed.");
            return;
        }
        if (claimCentreTorsoSlots(editor, compactEngineGap, FixedItem::Engine, FixedItemNames[4]) !=
            compactEngineGap)
            editor.host.halt("Critical Error trying to remove Compact Engine ... program halted.");
    }

    d.engine = type;
    // The walk limit follows the engine type: leaving a Compact engine gives the walk its
    // room up to a rating of 500 back. Entering one cannot lower the walk, since Compact
    // is offered only up to a rating of 400.
    if (d.mechWeight > 0) setWalkMaximum(editor, walkLimit(d));

    if (type == EngineType::Compact &&
        releaseCentreTorsoSlots(editor, compactEngineGap, FixedItem::Engine) != compactEngineGap)
        editor.host.halt(
            "Critical Error trying to remove Engine criticals for Compact Engine ... program "
            "halted.");

    updateEngineRating(editor);
    // The supercharger's weight follows the engine weight.
    recalculateSpecialValues(editor);
    placeEngineSlots(editor);
    updateTonnageSummary(editor);
}

void selectGyro(Editor& editor, GyroType type) {
    MechDesign& d = editor.design;
    if (type == d.gyro) return;

    if (d.gyro == GyroType::Compact) {
        if (claimCentreTorsoSlots(editor, compactGyroGap, FixedItem::Gyro, gyroNames[1]) !=
            compactGyroGap) {
            editor.host.message(
                "Error: not enough room in the Center Torso to place a standard Gyro!  Compact "
                "Gyro was not removed.");
            return;
        }
    } else if (d.gyro == GyroType::XL) {
        releaseCentreTorsoSlots(editor, xlGyroExtra, FixedItem::Gyro);
    }

    d.gyro = type;

    if (type == GyroType::Compact) {
        releaseCentreTorsoSlots(editor, compactGyroGap, FixedItem::Gyro);
    } else if (type == GyroType::XL) {
        if (centreTorsoRoom(d) < xlGyroExtra) {
            editor.host.message(
                "There is not enough room in the center torso to install an XL gyro; system not "
                "installed.");
            d.gyro = GyroType::Standard;
        } else if (claimCentreTorsoSlots(editor, xlGyroExtra, FixedItem::Gyro, gyroNames[1]) !=
                   xlGyroExtra) {
            editor.host.halt("Critical error trying to install XL Gyro ... program halted.");
        }
    }

    labelGyroSlots(editor);
    updateEngineRating(editor);
    updateTonnageSummary(editor);
}

void updateMovement(Editor& editor) {
    MechDesign& d = editor.design;
    if (d.mechWeight <= 0) return;

    // Lowering the limit lowers a walk above it through the whole walk change rule.
    setWalkMaximum(editor, walkLimit(d));

    const int shownRating = d.engineRating;
    const int newRating = d.walk.value * d.mechWeight;
    if (shownRating <= largeEngineRating && newRating > largeEngineRating) {
        if (centreTorsoRoom(d) < largeEngineSlots) {
            setWalk(editor, largeEngineRating / d.mechWeight);
            editor.host.message(
                "A Large Engine requires 2 critical slots in the Center Torso - those slots are "
                "currently unavailable.");
        } else if (claimCentreTorsoSlots(editor, largeEngineSlots, FixedItem::Engine,
                                         FixedItemNames[4]) != largeEngineSlots) {
            editor.host.halt("Critical Error trying to add Large Engine ... program halted.");
        }
        placeEngineSlots(editor);
    } else if (shownRating > largeEngineRating && newRating <= largeEngineRating) {
        releaseCentreTorsoSlots(editor, largeEngineSlots, FixedItem::Engine);
        // The remaining slots must stop reading "Large ..." even when no walk change follows.
        placeEngineSlots(editor);
    }

    d.run = runningMP(d);
    d.runMasc = boostedRunningMP(d);
    setJumpRatingMaximum(editor, d.jumpJets == JumpJetType::Standard ? d.walk.value : d.run);
}

void placeEngineSlots(Editor& editor) {
    MechDesign& d = editor.design;
    const int count = engineSlotsPerSideTorso(d);
    const std::string text = engineText(d);
    placeSideTorsoEngine(editor, Location::LeftTorso, count, text);
    placeSideTorsoEngine(editor, Location::RightTorso, count, text);
    for (int slot = 1; slot <= d.grid.slotCount(Location::CenterTorso); ++slot)
        if (holdsFixed(d, Location::CenterTorso, slot, FixedItem::Engine))
            d.grid.at(Location::CenterTorso, slot).text = text;
}

void labelGyroSlots(Editor& editor) {
    MechDesign& d = editor.design;
    const char* text = gyroNames[code(d.gyro)];
    for (int slot = 1; slot <= slotsPerLocation; ++slot)
        if (holdsFixed(d, Location::CenterTorso, slot, FixedItem::Gyro))
            d.grid.at(Location::CenterTorso, slot).text = text;
}

bool compactEngineOffered(const MechDesign& design) {
    return design.engineRating <= largeEngineRating;
}

}  // namespace tarvex
