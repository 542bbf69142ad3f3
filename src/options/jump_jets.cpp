/*
 * Manages jump jets and mechanical jump boosters: their items in the slots and unplaced list,
 * their weight in the summary, and the rule that they exclude each other. Each public change
 * alters the design and then runs updateJumpWeight before updateTonnageSummary, so the summary
 * sees the new jump weight. A jet is found by its internal-list index with no mounted row; an
 * improved jet fills two slots, which placedJumpJets and adjustJumpJetItems handle by halving.
 * Boosters are built-in components written into the leg slots from slot five down.
 */
#include "options/jump_jets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/fixed_slots.h"

namespace tarvex {

namespace {

constexpr int firstBoosterSlot = 5;  // boosters fill the legs below the four actuators

// One jet weighs more on a heavier frame; an improved jet twice that.
struct JetWeightClass {
    // An exclusive upper bound: the first class whose bound exceeds the tonnage applies.
    int belowTons;
    float tons;
};
// Example: 55 tons give 0.5 per jet, 60 give 1.0, 90 give 2.0.
constexpr std::array<JetWeightClass, 3> jetWeightClasses{{{60, 0.5f}, {90, 1.0f}, {1000, 2.0f}}};

float weightPerJet(const MechDesign& design) {
    // The heaviest class is the default for a tonnage past every bound.
    float tons = jetWeightClasses.back().tons;
    for (const JetWeightClass& c : jetWeightClasses) {
        if (design.mechWeight < c.belowTons) {
            tons = c.tons;
            break;
        }
    }
    // A 95-ton design with improved jets pays 4 tons per jet.
    return design.jumpJets == JumpJetType::Improved ? 2.0f * tons : tons;
}

// Booster weight: a twentieth of the tonnage per MP, rounded up to the half ton.
float boosterWeight(const MechDesign& design) {
    const float w = static_cast<float>(design.mechWeight) / 20.0f *
                    static_cast<float>(design.jumpBoosters.value);
    // Doubling, adding a half and flooring rounds to the nearest half ton: 65 tons at 3 MP is
    // 9.75, giving floor(20.0) / 2 = 10.0.
    return static_cast<float>(std::floor(2.0f * w + 0.5f)) / 2.0f;
}

bool isJumpJetSlot(const SlotEntry& s, int itemIndex) {
    // An item with a mounted row was added by the person and is not one of the design's jets.
    return s.listType == ListType::Internal && s.content == itemIndex &&
           s.mountedRow == noMountedRow;
}

std::vector<Location> legLocations(const MechDesign& design) {
    // On a quad the arm locations are the front legs, so all four take boosters.
    if (design.mechType == MechType::Quad)
        return {Location::LeftArm, Location::RightArm, Location::LeftLeg, Location::RightLeg};
    return {Location::LeftLeg, Location::RightLeg};
}

}  // namespace

int jumpJetItemIndex(const MechDesign& design) {
    return design.jumpJets == JumpJetType::Improved ? internal_item::improvedJumpJet
                                                    : internal_item::jumpJet;
}

void updateJumpWeight(Editor& editor) {
    const MechDesign& d = editor.design;
    // One jet per jumping MP: 50 tons at 5 MP with standard jets weigh 0.5 × 5 = 2.5 tons;
    // boosters add theirs only while fitted.
    float tons = weightPerJet(d) * static_cast<float>(d.jumpRating.value);
    if (d.jumpSecondary) tons += boosterWeight(d);
    setCategory(editor.design, SummaryCategory::JumpJets, tons);
}

void setJumpRating(Editor& editor, int mp) {
    MechDesign& d = editor.design;
    const int before = d.jumpRating.value;
    if (!moveWithin(d.jumpRating, mp)) return;
    // The change is the stored value's difference, so going from 3 to 5 MP adds two jet items.
    adjustJumpJetItems(editor, d.jumpRating.value - before);
    updateJumpWeight(editor);
    updateTonnageSummary(editor);
}

void setJumpBoosters(Editor& editor, int mp) {
    if (!moveWithin(editor.design.jumpBoosters, mp)) return;
    updateJumpWeight(editor);
    updateTonnageSummary(editor);
}

void setJumpRatingMaximum(Editor& editor, int maximum) {
    MechDesign& d = editor.design;
    // The limit never falls below the minimum, so the range stays valid.
    d.jumpRating.max = std::max(maximum, d.jumpRating.min);
    if (d.jumpRating.value > d.jumpRating.max) setJumpRating(editor, d.jumpRating.max);
}

int placedJumpJets(const MechDesign& design) {
    const int item = jumpJetItemIndex(design);
    int slots = 0;
    for (Location location : allLocations)
        for (int slot = 1; slot <= design.grid.slotCount(location); ++slot)
            if (isJumpJetSlot(design.grid.at(location, slot), item)) ++slots;
    // An improved jet fills two slots.
    return design.jumpJets == JumpJetType::Standard ? slots : slots / 2;
}

void adjustJumpJetItems(Editor& editor, int delta) {
    MechDesign& d = editor.design;
    const int item = jumpJetItemIndex(d);
    if (delta > 0) {
        // Added jets wait in the unplaced list for the person to place.
        for (int i = 0; i < delta; ++i)
            appendUnplaced(d, itemRef(d.techBase, ListType::Internal, item), noMountedRow);
        return;
    }
    // Unplaced jets go first, newest row back, each settling one of the deficit.
    for (int row = d.unplaced.size(); row >= 1 && delta < 0; --row) {
        const UnplacedRow& r = d.unplaced[row];
        if (r.listType != ListType::Internal || r.itemIndex != item || r.mountedRow != noMountedRow)
            continue;
        removeUnplaced(editor, row);
        ++delta;
    }
    // Placed jets go slot by slot; an improved jet fills two slots, so each is half a jet.
    const double perSlot = d.jumpJets == JumpJetType::Standard ? 1.0 : 0.5;
    double remaining = delta;
    for (Location location : allLocations) {
        // Slots are emptied top down in location order until the deficit is met; removing one
        // improved jet empties two slots.
        for (int slot = 1; slot <= d.grid.slotCount(location) && remaining < 0; ++slot) {
            if (!isJumpJetSlot(d.grid.at(location, slot), item)) continue;
            emptySlot(editor, location, slot);
            remaining += perSlot;
        }
    }
}

void selectJumpJetType(Editor& editor, JumpJetType type) {
    MechDesign& d = editor.design;
    if (type == d.jumpJets) return;
    // Improved jets and mechanical boosters never go together; the menu does not offer it.
    if (type == JumpJetType::Improved && d.jumpSecondary) return;

    // Jets of both types leave their slots, since a slot of the old type no longer matches the new
    // item index.
    for (Location location : allLocations) {
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot) {
            const SlotEntry& s = d.grid.at(location, slot);
            if (s.listType == ListType::Internal && (s.content == internal_item::jumpJet ||
                                                     s.content == internal_item::improvedJumpJet))
                clearSlot(editor, location, slot);
        }
    }
    // Every waiting jet row is retyped, so the number of jet items is unchanged.
    for (UnplacedRow& r : d.unplaced.rows) {
        if (r.listType == ListType::Internal && (r.itemIndex == internal_item::jumpJet ||
                                                 r.itemIndex == internal_item::improvedJumpJet))
            r.itemIndex = static_cast<std::int16_t>(type == JumpJetType::Improved
                                                        ? internal_item::improvedJumpJet
                                                        : internal_item::jumpJet);
    }
    d.jumpJets = type;

    updateMovement(editor);
    // weightPerJet reads the stored type, which is why it is set before the weight is recomputed.
    updateJumpWeight(editor);
    updateTonnageSummary(editor);
}

void toggleJumpBoosters(Editor& editor) {
    MechDesign& d = editor.design;
    const std::vector<Location> legs = legLocations(d);

    // A negative content marks a built-in component; any such slot from slot five down in any leg
    // refuses the fit before anything changes.
    if (!d.jumpSecondary) {
        if (d.jumpJets == JumpJetType::Improved) return;  // never offered beside improved jets
        for (Location location : legs) {
            for (int slot = firstBoosterSlot; slot <= d.grid.slotCount(location); ++slot) {
                if (d.grid.at(location, slot).content < 0) {
                    editor.host.message(
                        "Error: cannot install Mechanical Jump Boosters, not enough room in the "
                        "legs.");
                    return;
                }
            }
        }
        d.jumpSecondary = true;
        for (Location location : legs) {
            for (int slot = firstBoosterSlot; slot <= d.grid.slotCount(location); ++slot) {
                // Installed items leave first; a slot that is then empty gets a booster, any other
                // is left as it is.
                if (d.grid.at(location, slot).content > 0) clearSlot(editor, location, slot);
                if (!d.grid.at(location, slot).isEmpty()) continue;
                setFixedSlot(d, location, slot, FixedItem::MechanicalJumpBooster,
                             FixedItemNames[static_cast<int>(FixedItem::MechanicalJumpBooster)]);
            }
        }
    } else {
        d.jumpSecondary = false;
        // Only the boosters go: anything else in those slots would be lost by emptying it.
        for (Location location : legs)
            for (int slot = firstBoosterSlot; slot <= d.grid.slotCount(location); ++slot)
                if (holdsFixed(d, location, slot, FixedItem::MechanicalJumpBooster))
                    emptySlot(editor, location, slot);
    }

    // The boosters field follows the toggle, shown exactly while boosters are fitted.
    d.boostersVisible = d.jumpSecondary;
    updateJumpWeight(editor);
    updateTonnageSummary(editor);
}

// Improved jets and boosters exclude each other.
bool improvedJumpJetsOffered(const MechDesign& design) {
    return !design.jumpSecondary;
}

bool jumpBoostersOffered(const MechDesign& design) {
    return design.jumpJets == JumpJetType::Standard;
}

}  // namespace tarvex
