#include "model/multi_area.h"

#include <algorithm>

#include "model/design_helpers.h"

namespace tarvex {

namespace {

struct LocationButton {
    const char* caption;
    const char* label;
    // The one or two neighbours that may take the rest of an item placed here.
    std::array<std::optional<Location>, 2> neighbours;
};

// Indexed by location code; only LT, CT, RT, LA and RA have buttons. A split item
// must stay in two adjoining locations: arm with its side torso, side torso with the
// centre torso or its arm.
constexpr PerLocation<LocationButton> buttons{{{
    {"", "", {}},
    {"", "", {}},
    {"LT", "Left Torso:", {Location::CenterTorso, Location::LeftArm}},
    {"CT", "Center Torso:", {Location::LeftTorso, Location::RightTorso}},
    {"RT", "Right Torso:", {Location::CenterTorso, Location::RightArm}},
    {"LA", "Left Arm:", {Location::LeftTorso, std::nullopt}},
    {"RA", "Right Arm:", {Location::RightTorso, std::nullopt}},
    {"", "", {}},
    {"", "", {}},
}}};

bool isNeighbour(std::optional<Location> primary, Location location) {
    if (!primary || !MultiAreaDialog::hasButton(*primary)) return false;
    const auto& n = buttons[*primary].neighbours;
    return n[0] == location || n[1] == location;
}

int clampTo(const Bounded& b, int value) {
    return std::clamp(value, b.min, b.max);
}

}  // namespace

const char* MultiAreaDialog::buttonCaption(Location location) {
    return hasButton(location) ? buttons[location].caption : "";
}

const char* MultiAreaDialog::locationLabel(Location location) {
    return hasButton(location) ? buttons[location].label : "";
}

MultiAreaDialog::MultiAreaDialog(const MechDesign& design, const PlacementRequest& request)
    : primLocation_(request.primLocation),
      needed_(request.needed),
      biped_(design.mechType == MechType::Biped) {
    for (Location location : allLocations) free_[location] = freeSlots(design, location);
    const bool button = primLocation_ && hasButton(*primLocation_);
    primaryLabel_ = button ? locationLabel(*primLocation_) : primaryPlaceholder;
    const int f = button ? free_[*primLocation_] : 0;
    primary_ = Bounded{std::clamp(std::min(request.primQty, f), 0, f), 0, f};
}

bool MultiAreaDialog::buttonVisible(Location location) const {
    if (!hasButton(location)) return false;
    if (isArm(location)) return biped_;
    return true;
}

bool MultiAreaDialog::buttonEnabled(Location location) const {
    return open_ && buttonVisible(location) && isNeighbour(primLocation_, location);
}

SlotStyle MultiAreaDialog::buttonStyle(Location location) const {
    return (location == primLocation_ || location == secondary_) ? SlotStyle::Normal
                                                                 : SlotStyle::Armored;
}

bool MultiAreaDialog::confirmEnabled() const {
    if (!open_ || primary_.value + secondaryCount_.value != needed_) return false;
    // A count for the secondary location means nothing until one is chosen; letting it
    // through would send the rest of the item back into the primary location.
    return secondaryCount_.value == 0 || secondary_.has_value();
}

void MultiAreaDialog::chooseSecondary(Location location) {
    if (!buttonEnabled(location)) return;
    secondary_ = location;
    secondaryLabel_ = locationLabel(location);
    const int g = free_[location];
    secondaryCount_.max = g;
    secondaryCount_.value = std::clamp(needed_ - primary_.value, 0, g);
}

void MultiAreaDialog::setPrimaryCount(int value) {
    if (open_) primary_.value = clampTo(primary_, value);
}

void MultiAreaDialog::setSecondaryCount(int value) {
    if (open_) secondaryCount_.value = clampTo(secondaryCount_, value);
}

bool MultiAreaDialog::confirm(PlacementRequest& request) {
    if (!confirmEnabled()) return false;
    request.primQty = primary_.value;
    request.altQty = secondaryCount_.value;
    request.altLocation = secondaryCount_.value == 0 ? std::nullopt : secondary_;
    open_ = false;
    return true;
}

void MultiAreaDialog::abort(PlacementRequest& request) {
    request.altLocation.reset();
    request.altQty = 0;
    request.primQty = 0;
    request.primLocation.reset();
    open_ = false;
}

}  // namespace tarvex
