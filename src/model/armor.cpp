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
int partnerPosition(int position) {
    if (position >= loc::LT && position <= loc::RT) return position + armorpos::rearOffset;
    if (position >= loc::LT + armorpos::rearOffset && position <= loc::RT + armorpos::rearOffset)
        return position - armorpos::rearOffset;
    return 0;
}

void armorChanged(Editor& editor, int position) {
    MechDesign& d = editor.design;
    if (const int partner = partnerPosition(position); partner != 0) {
        const int share = d.armorMaximum[position];
        if (d.armor[position] + d.armor[partner] > share)
            setArmor(editor, partner, share - d.armor[position]);
    }
    if (const int mirror = mirrorPosition(position); d.lockArmor && mirror != 0)
        setArmor(editor, mirror, d.armor[position]);
    updateArmorWeight(editor);
    updateTonnageSummary(editor);
}

bool positionShown(const MechDesign& design, int position) {
    return position > loc::count || locationShown(design, position);
}

}  // namespace

int mirrorPosition(int position) {
    // Left and right of LT, LT rear, arms and legs; the head and centre torso stand alone.
    constexpr std::array<int, 15> mirrors{0, 0, 4, 0, 2, 6, 5, 8, 7, 0, 0, 0, 14, 0, 12};
    return armorpos::valid(position) ? mirrors[static_cast<std::size_t>(position)] : 0;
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

void setArmor(Editor& editor, int position, int points) {
    if (!armorpos::valid(position)) return;
    MechDesign& d = editor.design;
    const int value = std::clamp(points, 0, std::max(0, d.armorMaximum[position]));
    if (value == d.armor[position]) return;
    d.armor[position] = value;
    armorChanged(editor, position);
}

void updateArmorWeight(Editor& editor) {
    MechDesign& d = editor.design;
    d.armorVal = 0;
    for (int position : armorpos::all) d.armorVal += d.armor[position];
    setCategory(d, summary::armor, armorWeight(d.armorVal, d.armorType, d.techBase));
}

void applyArmorPreset(Editor& editor, int choice) {
    MechDesign& d = editor.design;
    // Fractions in quarters so that half points and the rear's quarter stay exact.
    const int quarters = choice == maximumArmor ? 4 : choice == halfArmor ? 2 : 0;
    for (int position = loc::HD; position <= loc::RL; ++position) {
        if (!positionShown(d, position)) continue;
        setArmor(editor, position, d.armorMaximum[position] * quarters / 4);
    }
    // The rear takes a quarter of the torso's share, rounded half up; the front then
    // gives way to it through the shared maximum.
    for (int front : {loc::LT, loc::CT, loc::RT}) {
        const int rear = front + armorpos::rearOffset;
        if (!positionShown(d, rear)) continue;
        setArmor(editor, rear, (d.armorMaximum[front] * quarters + 8) / 16);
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
    const int leftRear = loc::LT + armorpos::rearOffset;
    const bool rearFirst = d.armor[mirrorPosition(leftRear)] > d.armor[leftRear];
    const std::array<int, 4> order = rearFirst
                                         ? std::array<int, 4>{leftRear, loc::LT, loc::LA, loc::LL}
                                         : std::array<int, 4>{loc::LT, leftRear, loc::LA, loc::LL};
    for (int left : order) setArmor(editor, mirrorPosition(left), d.armor[left]);
}

}  // namespace tarvex
