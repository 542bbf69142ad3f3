/*
 * Checks three design helpers: turret weight from its load, half-to-even rounding, and free-slot
 * counting.
 */
#include "model/design_helpers.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tarvex {
namespace {

// The load is taken to a tenth and then raised to the next half ton. For example, 12 gives 1.2 and
// then 1.5, while 0.1 gives 0.01 and then 0.5.
TEST(TurretWeight, IsATenthRoundedUpToTheHalfTon) {
    struct Case {
        float load, weight;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 0.5f}, Case{10, 1.0f}, Case{12, 1.5f},
                          Case{0.1f, 0.5f}, Case{20, 2.0f}}) {
        EXPECT_FLOAT_EQ(turretWeight(c.load), c.weight) << c.load;
    }
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(2.4), 2);
    // Negative halves also go to the even neighbour, so −2.5 gives −2.
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}

// Slots 1..6 are filled except slot 4, and slots 7..12 are empty but lie past the slot count of 6.
// Only slot 4 counts, so the result is 1.
TEST(FreeSlots, CountsOnlyEmptySlotsUpToTheSlotCount) {
    MechDesign d;
    d.grid.setSlotCount(Location::Head, 6);
    for (int s = 1; s <= 12; ++s) d.grid.at(Location::Head, s).content = s <= 6 ? -1 : 0;
    d.grid.at(Location::Head, 4).content = 0;
    EXPECT_EQ(freeSlots(d, Location::Head), 1);
}

}  // namespace
}  // namespace tarvex
