/*
 * Moves an unplaced row into a location's critical slots. installItem first checks the game's
 * placement rules and shows the first refusal as a message. placeItem then fills editor.request:
 * how many slots go to the chosen location, and whether an Artemis fire control spills into the
 * head or centre torso partner. For a splittable item in a torso or arm, the host may change that
 * split. The request is checked against the free slots, and only then are the lowest empty slots
 * written and the unplaced row erased. editor.request is overwritten on every call.
 */
#include "model/installing.h"

#include <array>
#include <optional>
#include <string>

#include "model/design_helpers.h"
#include "model/slot_upkeep.h"

namespace tarvex {

namespace {

constexpr const char* zeroCriticalsMessage =
    "I cannot install an item with 0 criticals.  Either remove the item, or modify your mech to "
    "fix this problem.";
constexpr const char* jumpJetMessage = "You must install Jump Jets into a leg or torso location!";
constexpr const char* superchargerMessage =
    "You must install a Supercharger into a location that has an Engine critical!";
constexpr const char* caseTorsoMessage =
    "Inner Sphere CASE can only be installed to a Torso location!";
constexpr const char* oneCaseMessage =
    "Only 1 CASE per slot is needed, multiple CASE units are not needed.";
constexpr const char* hatchetThereMessage = "There's already a Hatchet installed in that location!";
constexpr const char* swordThereMessage = "There's already a Sword installed in that location!";
constexpr const char* grenadeLauncherMessage =
    "You must install a Grenade Launcher to a Torso location!";
constexpr const char* notEnoughRoomMessage =
    "Not enough room to install that item in that location!";

// What a location already holds that limits later placements there.
struct LocationHolds {
    bool hatchet = false;
    bool sword = false;
    bool caseUnit = false;
};

// Empty slots and built-in components resolve to the empty traits of Editor::traits, so they set
// no flag.
LocationHolds scanLocation(const Editor& editor, Location location) {
    LocationHolds holds;
    const MechDesign& d = editor.design;
    for (int slot = 1; slot <= d.grid.slotCount(location); ++slot) {
        const ItemTraits& item = editor.traits(d.grid.at(location, slot));
        holds.hatchet = holds.hatchet || item.is(KnownItem::Hatchet);
        holds.sword = holds.sword || item.is(KnownItem::Sword);
        holds.caseUnit = holds.caseUnit || item.caseUnit();
    }
    return holds;
}

// The placement rules of the game for one location, in the order they are told to the
// user; the first broken rule's message, or nothing.
std::string brokenRule(const Editor& editor, Location location, const ItemRef& ref, int n) {
    const MechDesign& d = editor.design;
    const ItemTraits& item = editor.traits(ref);
    const bool biped = d.mechType == MechType::Biped;
    // n is the item's critical count, checked before any other rule.
    if (n == 0) return zeroCriticalsMessage;
    // Jets must push from the legs or the body; a quad's front legs are legs.
    if (item.in(ItemFamily::JumpJet) && (location == Location::Head || (isArm(location) && biped)))
        return jumpJetMessage;
    // The supercharger feeds the engine, so it sits where engine slots are.
    if (item.is(KnownItem::Supercharger)) {
        // With an XL or XXL engine either side torso also counts as holding engine slots.
        const bool sideEngine =
            (location == Location::LeftTorso || location == Location::RightTorso) &&
            (d.engine == EngineType::XL || d.engine == EngineType::XXL);
        if (location != Location::CenterTorso && !sideEngine) return superchargerMessage;
    }
    if (item.is(KnownItem::Case) && !isTorso(location)) return caseTorsoMessage;
    const LocationHolds holds = scanLocation(editor, location);
    // Any second CASE-type unit in the same location is refused, whatever its kind.
    if (item.caseUnit() && holds.caseUnit) return oneCaseMessage;
    if (item.handWeapon()) {
        if (holds.hatchet) return hatchetThereMessage;
        if (holds.sword) return swordThereMessage;
        // A hand weapon also needs a biped arm whose hand-actuator slot holds the built-in hand
        // actuator, so a quad always fails here.
        const bool hasHand =
            isArm(location) && biped &&
            d.grid.at(location, handActuatorSlot).content == fixedContent(FixedItem::HandActuator);
        if (!hasHand)
            return "A " + editor.record(ref).name +
                   " must be installed to an arm with a hand actuator!";
    }
    if (item.is(KnownItem::GrenadeLauncher) && !isTorso(location)) return grenadeLauncherMessage;
    return {};
}

// Returns 0 when the location is full; placeItem calls it only after requestFits has confirmed the
// room.
int lowestEmptySlot(const MechDesign& design, Location location) {
    for (int slot = 1; slot <= design.grid.slotCount(location); ++slot)
        if (design.grid.at(location, slot).isEmpty()) return slot;
    return 0;
}

// What the dialog handed back must fit as it stands: two different locations, each
// with the room it is asked for. Anything else places nothing.
bool requestFits(const MechDesign& design, const PlacementRequest& r, Location location, int n) {
    // The primary location must be the one asked for, and neither quantity may be negative.
    if (r.primLocation != location || r.primQty < 0 || r.altQty < 0) return false;
    // The two quantities must add up to exactly n; a short count such as primQty = f below n fails
    // here.
    if (r.primQty + r.altQty != n || r.primQty > freeSlots(design, location)) return false;
    if (r.altQty == 0) return true;
    // A second location is needed only when it gets slots, and it must differ from the first.
    return r.altLocation && r.altLocation != location &&
           r.altQty <= freeSlots(design, *r.altLocation);
}

}  // namespace

void installItem(Editor& editor, Location location, int row) {
    MechDesign& d = editor.design;
    // A row outside the unplaced list is ignored without a message.
    if (row < 1 || row > d.unplaced.size()) return;
    const ItemRef ref = d.unplaced[row].ref();
    const std::string refusal = brokenRule(editor, location, ref, itemCriticals(editor, ref));
    if (!refusal.empty()) {
        editor.host.message(refusal);
        return;
    }
    placeItem(editor, location, row);
}

void placeItem(Editor& editor, Location location, int row) {
    MechDesign& d = editor.design;
    PlacementRequest& r = editor.request;
    const UnplacedRow item = d.unplaced[row];
    const ItemRef ref = item.ref();
    const int n = itemCriticals(editor, ref);
    const int f = freeSlots(d, location);
    const bool artemisIV = artemisIVApplies(editor, ref);
    const bool artemisV = artemisVApplies(editor, ref);

    // The alternate part is cleared so that nothing from an earlier request carries over.
    r.altLocation.reset();
    r.altQty = 0;
    // If the location lacks room, primQty = f, which fails requestFits unless a spill or the split
    // dialog makes up the difference.
    if (f >= n) {
        r.primQty = n;
    } else {
        r.primQty = f;
        // Head and centre torso sit one above the other: the fire-control unit of a
        // launcher may spill over into the other.
        if (location == Location::Head || location == Location::CenterTorso) {
            const Location partner =
                location == Location::Head ? Location::CenterTorso : Location::Head;
            const int partnerFree = freeSlots(d, partner);
            const int spill = artemisIV ? 1 : artemisV ? 2 : 0;
            // For an Artemis IV rack needing 4 slots, with 3 free in the head and at least 1 in
            // the centre torso, this gives 3 in the head and 1 in the centre torso.
            if (spill > 0 && partnerFree >= spill && f >= n - spill) {
                r.primQty = n - spill;
                r.altQty = spill;
                r.altLocation = partner;
            }
        }
    }
    r.needed = n;
    r.primLocation = location;

    const bool splitLocation = isTorso(location) || isArm(location);
    // The alternate location is preset to the location itself before the host's dialog may change
    // the quantities and locations.
    if (splitLocation && editor.record(ref).splittable) {
        r.altLocation = location;
        editor.host.chooseSplit(r);
    }

    if (!requestFits(d, r, location, n)) {
        // A request whose primary location was cleared, as after a cancelled dialog, is dropped
        // silently; any other misfit gets the room message.
        if (r.primLocation) editor.host.message(notEnoughRoomMessage);
        return;
    }

    const std::string& name = editor.record(ref).name;
    // The fire control goes wherever the second part went when there is one, otherwise into the
    // chosen location.
    const Location artemisLocation = r.altQty > 0 ? *r.altLocation : location;
    const std::array<std::pair<std::optional<Location>, int>, 2> visits{
        {{location, r.primQty}, {r.altLocation, r.altQty}}};
    // The primary location is filled first, then the alternate; a zero quantity is skipped, so an
    // empty alternate is never dereferenced.
    for (const auto& [visited, q] : visits) {
        if (q <= 0) continue;
        const Location x = *visited;
        for (int j = 1; j <= q; ++j) {
            // Always a real slot, since requestFits checked the free counts and each write fills
            // the slot just found.
            const int slot = lowestEmptySlot(d, x);
            SlotEntry& e = d.grid.at(x, slot);
            e.techBase = item.techBase;
            e.listType = item.listType;
            e.content = item.itemIndex;
            e.mountedRow = item.mountedRow;
            // The fire control takes the last slots of the rack in its location.
            const char* fireControl = nullptr;
            if (x == artemisLocation) {
                // Artemis IV marks the last slot; Artemis V marks the last two, so with q = 3
                // slots 2 and 3 carry the fire control.
                if (artemisIV && j == q)
                    fireControl = artemisIVFireControl;
                else if (artemisV && j >= q - 1)
                    fireControl = artemisVFireControl;
            }
            // The Artemis bit is ORed in, keeping any other flags the slot has.
            if (fireControl) e.flags = static_cast<std::int16_t>(e.flags | slotflag::artemis);
            setSlotText(d, x, slot, fireControl ? std::string(fireControl) : name);
        }
    }
    // The row is erased only after every slot is written.
    d.unplaced.erase(row);
}

}  // namespace tarvex
