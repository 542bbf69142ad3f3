#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/design.h"
#include "model/placement_request.h"

namespace tarvex {

// What the Multiple Area Installation window shows and does, without the window.
// The window draws this state and forwards each click and scroll-bar change to one
// member; the dialog ends by writing the PlacementRequest (confirm, abort or the close
// box). The design cannot change while the dialog is open (it is modal), so the free
// slots of every location are read once when it opens.
class MultiAreaDialog {
public:
    static constexpr const char* caption = "Multiple Area Installation";
    static constexpr const char* secondaryTitle = "Select the secondary installation location:";
    static constexpr const char* countsTitle = "Select the number of criticals in each location:";
    static constexpr const char* primaryPlaceholder = "Primary Location:";
    static constexpr const char* secondaryPlaceholder = "Secondary Location:";
    static constexpr const char* neededLabel = "Criticals Needed:";
    static constexpr int openingTop = 12;  // both count scroll bars before anything is chosen

    // Opened with primLocation, primQty (the slots that fit) and needed set.
    MultiAreaDialog(const MechDesign& design, const PlacementRequest& request);

    // Location buttons p_install(2..6), indexed by location code (LT, CT, RT, LA, RA).
    static bool hasButton(Location location) {
        return location >= Location::LeftTorso && location <= Location::RightArm;
    }
    static const char* buttonCaption(Location location);  // "LA", "LT", ...
    static const char* locationLabel(Location location);  // "Left Torso:", ... ("" for others)
    bool buttonVisible(Location location) const;
    bool buttonEnabled(Location location) const;
    SlotStyle buttonStyle(Location location) const;  // Normal inset, Armored raised

    std::optional<Location> chosenSecondary() const { return secondary_; }  // until a click: none
    int needed() const { return needed_; }
    const std::string& primaryLabel() const { return primaryLabel_; }      // l_location(1)
    const std::string& secondaryLabel() const { return secondaryLabel_; }  // l_location(2)
    // v_location(1) and v_location(2): value and top; both run from 0.
    const Bounded& primaryCount() const { return primary_; }
    const Bounded& secondaryCount() const { return secondaryCount_; }
    bool confirmEnabled() const;
    bool isOpen() const { return open_; }

    // Click on an enabled location button; a disabled or hidden one does nothing.
    void chooseSecondary(Location location);
    // Scroll-bar changes; values are kept inside 0..top.
    void setPrimaryCount(int value);
    void setSecondaryCount(int value);

    // "Confirm": writes the counts and closes; false (and nothing written) while the
    // counts do not add up or a secondary count has no location.
    bool confirm(PlacementRequest& request);
    // "Abort": clears the request and closes.
    void abort(PlacementRequest& request);
    // The window's close box ends the placement exactly like "Abort".
    void closeBox(PlacementRequest& request) { abort(request); }

private:
    std::optional<Location> primLocation_;
    int needed_ = 0;
    std::optional<Location> secondary_;
    bool biped_ = true;
    PerLocation<int> free_{};
    std::string primaryLabel_;
    std::string secondaryLabel_ = secondaryPlaceholder;
    Bounded primary_{0, 0, openingTop};
    Bounded secondaryCount_{0, 0, openingTop};
    bool open_ = true;
};

}  // namespace tarvex
