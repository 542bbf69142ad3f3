#include "model/multi_area.h"

#include <algorithm>

#include "model/design_helpers.h"

namespace tarvex {

namespace {

struct LocationButton {
    const char* caption;
    const char* label;
    // The one or two neighbours that may take the rest of an item placed here.
    std::array<int, 2> neighbours;
};

// Indexed by location code; only LT, CT, RT, LA and RA have buttons. A split item
// must stay in two adjoining locations: arm with its side torso, side torso with the
// centre torso or its arm.
constexpr std::array<LocationButton, loc::count + 1> buttons{{
    {"", "", {0, 0}},
    {"", "", {0, 0}},
    {"LT", "Left Torso:", {loc::CT, loc::LA}},
    {"CT", "Center Torso:", {loc::LT, loc::RT}},
    {"RT", "Right Torso:", {loc::CT, loc::RA}},
    {"LA", "Left Arm:", {loc::LT, 0}},
    {"RA", "Right Arm:", {loc::RT, 0}},
    {"", "", {0, 0}},
    {"", "", {0, 0}},
}};

bool isNeighbour(int primary, int location) {
    if (!MultiAreaDialog::hasButton(primary) || location == 0) return false;
    const auto& n = buttons[primary].neighbours;
    return n[0] == location || n[1] == location;
}

int clampTo(const Bounded& b, int value) {
    return std::clamp(value, b.min, b.max);
}

}  // namespace

const char* MultiAreaDialog::buttonCaption(int location) {
    return hasButton(location) ? buttons[location].caption : "";
}

const char* MultiAreaDialog::locationLabel(int location) {
    return hasButton(location) ? buttons[location].label : "";
}

MultiAreaDialog::MultiAreaDialog(const MechDesign& design, const PlacementRequest& request)
    : primLocation_(request.primLocation),
      needed_(request.needed),
      biped_(design.mechType == MechType::Biped) {
    for (int location = 1; location <= loc::count; ++location)
        free_[location] = freeSlots(design, location);
    primaryLabel_ = hasButton(primLocation_) ? locationLabel(primLocation_) : primaryPlaceholder;
    const int f = hasButton(primLocation_) ? free_[primLocation_] : 0;
    primary_ = Bounded{std::clamp(std::min(request.primQty, f), 0, f), 0, f};
}

bool MultiAreaDialog::buttonVisible(int location) const {
    if (!hasButton(location)) return false;
    if (location == loc::LA || location == loc::RA) return biped_;
    return true;
}

bool MultiAreaDialog::buttonEnabled(int location) const {
    return open_ && buttonVisible(location) && isNeighbour(primLocation_, location);
}

int MultiAreaDialog::buttonStyle(int location) const {
    return (location == primLocation_ || location == secondary_) ? styleNormal : styleArmored;
}

bool MultiAreaDialog::confirmEnabled() const {
    if (!open_ || primary_.value + secondaryCount_.value != needed_) return false;
    // A count for the secondary location means nothing until one is chosen; letting it
    // through would send the rest of the item back into the primary location.
    return secondaryCount_.value == 0 || secondary_ != 0;
}

void MultiAreaDialog::chooseSecondary(int location) {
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
    request.altLocation = secondaryCount_.value == 0 ? 0 : secondary_;
    open_ = false;
    return true;
}

void MultiAreaDialog::abort(PlacementRequest& request) {
    request.altLocation = 0;
    request.altQty = 0;
    request.primQty = 0;
    request.primLocation = 0;
    open_ = false;
}

}  // namespace tarvex
