#include "model/armor.h"

#include <algorithm>
#include <array>

#include "model/summary.h"

namespace tarvex {

namespace {

// What one point of each armor type counts as, in hundredths: the points are divided
// by it before they are weighed, so lighter-per-point armor has a factor above 1.
// Index 0 is Inner Sphere, 1 Clan; types are 1-based in menu order.
constexpr std::array<std::array<int, 2>, 8> armorFactorHundredths{{
    {100, 100},  // (no type 0)
    {100, 100},  // Standard
    {112, 120},  // Ferro-Fibrous
    {50, 50},    // Hardened: a point weighs twice as much
    {106, 106},  // Light Ferro-Fibrous
    {124, 124},  // Heavy Ferro-Fibrous
    {100, 100},  // Laser Reflective
    {100, 100},  // Reactive (Blazer)
}};

constexpr int pointsPerTon = 16;

int factorHundredths(ArmorType armorType, TechBase techBase) {
    return armorFactorHundredths[static_cast<std::size_t>(code(armorType))]
                                [techBase == TechBase::Clan ? 1 : 0];
}

// The front and rear of one torso are partners sharing a maximum.
std::optional<ArmorPosition> partnerPosition(ArmorPosition position) {
    const Location location = locationOf(position);
    if (!isTorso(location)) return std::nullopt;
    return isRear(position) ? frontOf(location) : rearOf(location);
}

void armorChanged(Editor& editor, ArmorPosition position) {
    MechDesign& d = editor.design;
    if (const auto partner = partnerPosition(position)) {
        const int share = d.armorMaximum[position];
        if (d.armor[position] + d.armor[*partner] > share)
            setArmor(editor, *partner, share - d.armor[position]);
    }
    if (const auto mirror = mirrorPosition(position); d.lockArmor && mirror)
        setArmor(editor, *mirror, d.armor[position]);
    updateArmorWeight(editor);
    updateTonnageSummary(editor);
}

}  // namespace

std::optional<ArmorPosition> mirrorPosition(ArmorPosition position) {
    // Left and right of the side torsos, their rears, the arms and the legs; the head and
    // the centre torso stand alone.
    using P = ArmorPosition;
    switch (position) {
        case P::LeftTorso:
            return P::RightTorso;
        case P::RightTorso:
            return P::LeftTorso;
        case P::LeftTorsoRear:
            return P::RightTorsoRear;
        case P::RightTorsoRear:
            return P::LeftTorsoRear;
        case P::LeftArm:
            return P::RightArm;
        case P::RightArm:
            return P::LeftArm;
        case P::LeftLeg:
            return P::RightLeg;
        case P::RightLeg:
            return P::LeftLeg;
        case P::Head:
        case P::CenterTorso:
        case P::CenterTorsoRear:
            return std::nullopt;
    }
    return std::nullopt;
}

float armorWeight(int points, ArmorType armorType, TechBase techBase) {
    const int factor = factorHundredths(armorType, techBase);
    // Effective points rounded to the nearest whole point, halves up, in whole numbers
    // so that no binary fraction decides a half.
    const int effective = (points * 200 + factor) / (2 * factor);
    // Tons are cut, not rounded, to hundredths: a part-used hundredth is not charged.
    const int hundredths = effective * 100 / pointsPerTon;
    return static_cast<float>(hundredths) / 100.0f;
}

void setArmor(Editor& editor, ArmorPosition position, int points) {
    MechDesign& d = editor.design;
    const int value = std::clamp(points, 0, std::max(0, d.armorMaximum[position]));
    if (value == d.armor[position]) return;
    d.armor[position] = value;
    armorChanged(editor, position);
}

void updateArmorWeight(Editor& editor) {
    MechDesign& d = editor.design;
    d.armorVal = 0;
    for (ArmorPosition position : allArmorPositions) d.armorVal += d.armor[position];
    setCategory(d, SummaryCategory::Armor, armorWeight(d.armorVal, d.armorType, d.techBase));
}

void applyArmorPreset(Editor& editor, int choice) {
    MechDesign& d = editor.design;
    // Fractions in quarters so that half points and the rear's quarter stay exact.
    const int quarters = choice == maximumArmor ? 4 : choice == halfArmor ? 2 : 0;
    for (Location location : allLocations) {
        const ArmorPosition front = frontOf(location);
        if (!armorPositionShown(d, front)) continue;
        setArmor(editor, front, d.armorMaximum[front] * quarters / 4);
    }
    // The rear takes a quarter of the torso's share, rounded half up; the front then
    // gives way to it through the shared maximum.
    for (Location location : allLocations) {
        const auto rear = rearOf(location);
        if (!rear || !armorPositionShown(d, *rear)) continue;
        setArmor(editor, *rear, (d.armorMaximum[frontOf(location)] * quarters + 8) / 16);
    }
    updateTonnageSummary(editor);
}

void toggleArmorLock(Editor& editor) {
    MechDesign& d = editor.design;
    d.lockArmor = !d.lockArmor;
    if (!d.lockArmor) return;
    // The right torso's front and rear share one maximum. Whichever of the two comes down
    // goes first, so the other never passes the maximum on its way up: a rear cut there
    // would be mirrored back onto the left side being copied.
    using P = ArmorPosition;
    const bool rearFirst = d.armor[P::RightTorsoRear] > d.armor[P::LeftTorsoRear];
    const std::array<P, 4> order =
        rearFirst ? std::array<P, 4>{P::LeftTorsoRear, P::LeftTorso, P::LeftArm, P::LeftLeg}
                  : std::array<P, 4>{P::LeftTorso, P::LeftTorsoRear, P::LeftArm, P::LeftLeg};
    for (P left : order) setArmor(editor, *mirrorPosition(left), d.armor[left]);
}

}  // namespace tarvex
