// The shipped equipment database must hold what the rules address by index or
// recognise by name; a database that drifts from them fails here, not in play.

#include <gtest/gtest.h>

#include <array>

#include "database/binary_database.h"
#include "database/database_files.h"
#include "database/text_database.h"
#include "support/test_support.h"

namespace tarvex::test {
namespace {

// Parses the text database in the source tree's data folder once. The function-local static is
// shared by every test here, so no test may change it. The loading host's record is dropped.
const EquipmentTable& shippedText() {
    static const EquipmentTable table = [] {
        RecordingHost host;
        return loadEquipmentText(sourceFolder() / "data", host);
    }();
    return table;
}

// Tech base numbers as the table counts them, starting at 1.
constexpr int innerSphere = 1;
constexpr int clan = 2;

// Plain substring test, since the rules below look for words anywhere inside a name.
bool contains(const std::string& name, const std::string& word) {
    return name.find(word) != std::string::npos;
}

// Every (tech base, list, row, record) of the text database.
template <typename Visit>
void forEachItem(Visit visit) {
    // Tech base, list and row all start at 1, matching the table's at() and count().
    const EquipmentTable& t = shippedText();
    for (int base = 1; base <= t.bases(); ++base)
        for (int list = 1; list <= t.lists(); ++list)
            for (int item = 1; item <= t.count(base, list); ++item)
                visit(base, list, item, t.at(base, list, item));
}

// Exact, case-sensitive comparison over one list of one tech base.
bool listHolds(int base, int list, const std::string& name) {
    const EquipmentTable& t = shippedText();
    for (int item = 1; item <= t.count(base, list); ++item)
        if (t.at(base, list, item).name == name) return true;
    return false;
}

// List 7 may be empty; only lists 1 to 6 of both tech bases must hold records.
TEST(ShippedDatabase, HasTheShapeTheProgramUses) {
    const EquipmentTable& t = shippedText();
    EXPECT_EQ(t.bases(), 2);
    EXPECT_EQ(t.lists(), 7);
    for (int base = 1; base <= 2; ++base)
        for (int list = 1; list <= 6; ++list)
            EXPECT_GT(t.count(base, list), 0) << "tech base " << base << " list " << list;
}

TEST(ShippedDatabase, InternalRowsSitAtTheirFixedIndices) {
    // Rows 1 to 10 hold the same items in both tech bases. The rows after them differ: 13 rows in
    // all for the Inner Sphere and 12 for the Clans.
    const std::array<const char*, 10> shared = {"Heat Sink",
                                                "Double Heat Sink",
                                                "Jump Jet",
                                                "Improved Jump Jet",
                                                "Endo Steel Exoskeleton",
                                                "Ferro Fibrous Armor",
                                                "Laser Reflective Armor",
                                                "Reactive Armor",
                                                "MASC",
                                                "Targeting Computer"};
    const std::vector<std::string> innerSphereRows = {"Triple Strength Myomer", "Compact Heat Sink",
                                                      "Supercharger"};
    const std::vector<std::string> clanRows = {"Laser Heat Sink", "Supercharger"};
    const EquipmentTable& t = shippedText();
    for (int base : {innerSphere, clan}) {
        const auto& own = base == innerSphere ? innerSphereRows : clanRows;
        // ASSERT stops this test before at() is asked for rows the list does not hold.
        ASSERT_EQ(t.count(base, ListType::Internal), 10 + static_cast<int>(own.size()));
        for (int row = 1; row <= 10; ++row)
            EXPECT_EQ(t.at(base, ListType::Internal, row).name, shared[row - 1])
                << "tech base " << base << " row " << row;
        for (std::size_t i = 0; i < own.size(); ++i)
            EXPECT_EQ(t.at(base, ListType::Internal, 11 + static_cast<int>(i)).name, own[i])
                << "tech base " << base << " row " << 11 + i;
    }
    // The named constants the options use point at the same rows.
    EXPECT_EQ(t.at(innerSphere, ListType::Internal, internal_item::tripleStrengthMyomerIS).name,
              "Triple Strength Myomer");
    EXPECT_EQ(t.at(innerSphere, ListType::Internal, internal_item::compactHeatSinkIS).name,
              "Compact Heat Sink");
    EXPECT_EQ(t.at(innerSphere, ListType::Internal, internal_item::superchargerIS).name,
              "Supercharger");
    EXPECT_EQ(t.at(clan, ListType::Internal, internal_item::laserHeatSinkClan).name,
              "Laser Heat Sink");
    EXPECT_EQ(t.at(clan, ListType::Internal, internal_item::superchargerClan).name, "Supercharger");
}

TEST(ShippedDatabase, DesignDependentValuesReferToTheirSpecialValues) {
    const EquipmentTable& t = shippedText();
    struct Expected {
        int base;
        int row;
        float weight;
        int criticals;
    };
    // Negative weights and critical counts name special values worked out from the design. Each of
    // these items carries the same number in both fields, and the number differs by tech base, as
    // -2 for Inner Sphere MASC against -3 for Clan MASC.
    for (const Expected& e : {Expected{innerSphere, internal_item::masc, -2.0f, -2},
                              Expected{clan, internal_item::masc, -3.0f, -3},
                              Expected{innerSphere, internal_item::targetingComputer, -5.0f, -5},
                              Expected{clan, internal_item::targetingComputer, -4.0f, -4}}) {
        const EquipmentRecord& r = t.at(e.base, ListType::Internal, e.row);
        EXPECT_EQ(r.weight, e.weight) << r.name << " of tech base " << e.base;
        EXPECT_EQ(r.criticals, e.criticals) << r.name << " of tech base " << e.base;
    }
    // Both Superchargers share the weight special value -7; their critical counts are not checked
    // here.
    EXPECT_EQ(t.at(innerSphere, ListType::Internal, internal_item::superchargerIS).weight, -7.0f);
    EXPECT_EQ(t.at(clan, ListType::Internal, internal_item::superchargerClan).weight, -7.0f);

    // The counts keep the checks below from passing merely because neither item exists.
    int hatchets = 0;
    int swords = 0;
    forEachItem([&](int base, int, int, const EquipmentRecord& r) {
        if (r.name == "Hatchet") {
            ++hatchets;
            EXPECT_EQ(r.weight, -1.0f) << "tech base " << base;
            // Hatchet and Sword share the critical special value -9 but differ in weight, -1
            // against -8, and in damage, -6 against -10.
            EXPECT_EQ(r.criticals, -9) << "tech base " << base;
            EXPECT_EQ(r.damage, -6) << "tech base " << base;
        }
        if (r.name == "Sword") {
            ++swords;
            EXPECT_EQ(r.weight, -8.0f) << "tech base " << base;
            EXPECT_EQ(r.criticals, -9) << "tech base " << base;
            EXPECT_EQ(r.damage, -10) << "tech base " << base;
        }
        // Any other negative value would name a special value no rule computes for it.
        if (r.name != "Hatchet" && r.name != "Sword") {
            EXPECT_GE(r.damage, 0) << r.name;
        }
    });
    EXPECT_GT(hatchets, 0);
    EXPECT_GT(swords, 0);
}

// The rules compare each of these names whole, so a stray blank or a changed capital would leave
// its rule unused without any error.
TEST(ShippedDatabase, EveryNameTheRulesRecogniseIsSpelledExactly) {
    struct Named {
        int list;
        const char* name;
    };
    // Present in the lists of at least one tech base, spelled as the rules compare them.
    const std::vector<Named> names = {
        {6, "CASE"},
        {6, "CASE II"},
        {6, "Hatchet"},
        {6, "Sword"},
        {6, "Grenade Launcher"},
        {6, "C3 Computer"},
        {6, "C3 Slave"},
        {6, "Heat Sink"},
        {6, "Double Heat Sink"},
        {6, "Laser Heat Sink"},
        {6, "Compact Heat Sink (1)"},
        {6, "Compact Heat Sink (2)"},
        {6, "Coolant Pod"},
        {4, "Arrow IV"},
    };
    // A name may exist in only one tech base, so finding it in either one is enough.
    for (const Named& n : names)
        EXPECT_TRUE(listHolds(innerSphere, n.list, n.name) || listHolds(clan, n.list, n.name))
            << "no \"" << n.name << "\" in list " << n.list;

    // Words the rules look for inside names.
    const auto someName = [](ListType list, const std::string& word) {
        // forEachItem passes list numbers, so each is mapped to its ListType before the
        // comparison.
        bool found = false;
        forEachItem([&](int, int l, int, const EquipmentRecord& r) {
            if (listTypeFromNumber(l) == list && contains(r.name, word)) found = true;
        });
        return found;
    };
    // These are words inside names, so one record containing the word suffices; for example,
    // "Streak SRM 2" satisfies both "Streak" and "SRM".
    EXPECT_TRUE(someName(ListType::Missile, "Streak"));
    EXPECT_TRUE(someName(ListType::Missile, "SRM"));
    EXPECT_TRUE(someName(ListType::Missile, "LRM"));
    EXPECT_TRUE(someName(ListType::Ballistic, "Ultra"));
    EXPECT_TRUE(someName(ListType::Missile, "Artillery"));
}

TEST(ShippedDatabase, AmmunitionIsNeverTurretMountable) {
    forEachItem([](int base, int list, int, const EquipmentRecord& r) {
        if (listTypeFromNumber(list) == ListType::BallisticAmmo ||
            listTypeFromNumber(list) == ListType::MissileAmmo) {
            EXPECT_FALSE(r.turretMountable) << r.name << " of tech base " << base;
        }
    });
}

// The Clan ATM launchers' prices as the construction tables give them; the medium- and
// long-range launchers' prices are easily mistaken for them.
TEST(ShippedDatabase, AtmLaunchersCarryTheirPublishedPrices) {
    // Each name must appear exactly once in Clan list 4; a second record of the same name raises
    // found to 2 and fails, even if its price matches.
    const std::vector<std::pair<std::string, std::int32_t>> prices{
        {"ATM 3", 75000}, {"ATM 6", 150000}, {"ATM 9", 225000}, {"ATM 12", 350000}};
    const EquipmentTable& t = shippedText();
    for (const auto& [name, price] : prices) {
        int found = 0;
        for (int item = 1; item <= t.count(clan, 4); ++item) {
            const EquipmentRecord& r = t.at(clan, 4, item);
            if (r.name != name) continue;
            ++found;
            EXPECT_EQ(r.price, price) << name;
        }
        EXPECT_EQ(found, 1) << name;
    }
}

TEST(ShippedDatabase, StreakRacksAndTheirAmmunitionStayOutOfArtemis) {
    const EquipmentTable& t = shippedText();
    // The count makes the test fail if no Streak rack exists, instead of passing with nothing
    // checked.
    int streakRacks = 0;
    forEachItem([&](int base, int list, int, const EquipmentRecord& r) {
        // Launchers: the fire-control test skips names containing "Streak", so a
        // Streak rack must say so, and an "SSRM"/"SLRM" rack would be taken for one
        // that takes Artemis.
        if (listTypeFromNumber(list) == ListType::Missile) {
            // Any "SSRM" or "SLRM" in a launcher name fails, whether or not the rack is a Streak
            // one.
            if (contains(r.name, "SSRM") || contains(r.name, "SLRM"))
                ADD_FAILURE() << "rack " << r.name << " would take Artemis fire control";
            // return ends only this record's visit; forEachItem goes on with the other records.
            if (!contains(r.name, "Streak")) return;
            ++streakRacks;
            // "Streak SRM 6" is fed by "SSRM 6 ...".
            std::string ammo = r.name.substr(std::string("Streak ").size());
            ammo.insert(0, "S");
            bool fed = false;
            for (int item = 1; item <= t.count(base, ListType::MissileAmmo); ++item)
                if (t.at(base, ListType::MissileAmmo, item).name.rfind(ammo + " ", 0) == 0)
                    fed = true;
            EXPECT_TRUE(fed) << "no \"" << ammo << " ...\" ammunition for " << r.name;
        }
        // Ammunition: the price rule takes any name with "SRM" or "LRM" that lacks
        // "SSRM" and "SLRM" for Artemis ammunition.
        if (listTypeFromNumber(list) == ListType::MissileAmmo) {
            // For example, "Streak SRM 2 Ammo" holds "SRM" and no "SSRM", so it would pass this
            // test and be priced as Artemis ammunition; a name starting "SSRM 2" avoids that.
            const bool artemisTest = (contains(r.name, "SRM") || contains(r.name, "LRM")) &&
                                     !contains(r.name, "SSRM") && !contains(r.name, "SLRM");
            if (contains(r.name, "Streak")) {
                EXPECT_FALSE(artemisTest) << "Streak ammunition " << r.name << " priced as Artemis";
            }
        }
    });
    EXPECT_GT(streakRacks, 0);
}

TEST(ShippedDatabase, TextsFitTheBinaryFields) {
    // The binary file keeps names in 25 bytes and the range texts in 8 each. A longer text, or one
    // with blanks at its ends, would come back cut or trimmed and differ from the text database.
    forEachItem([](int base, int list, int item, const EquipmentRecord& r) {
        // where identifies the record as base/list/row in failure messages.
        const std::string where = r.name + " (" + std::to_string(base) + "/" +
                                  std::to_string(list) + "/" + std::to_string(item) + ")";
        EXPECT_LE(r.name.size(), 25u) << where;
        EXPECT_EQ(r.name, trimmed(r.name)) << where;
        for (const std::string* text :
             {&r.rangeText, &r.minRange, &r.shortRange, &r.mediumRange, &r.longRange}) {
            EXPECT_LE(text->size(), 8u) << where;
            EXPECT_EQ(*text, trimmed(*text)) << where;
        }
    });
}

// shippedTable is the binary file built from the text, so passing the text through one binary
// write and read must give exactly that table.
TEST(ShippedDatabase, TheBuiltBinaryFileReadsBackAsTheText) {
    const EquipmentTable& binary = shippedTable();
    EXPECT_EQ(binary, afterBinaryRoundTrip(shippedText()));
    // 13 is the ten shared internal rows plus the three Inner Sphere rows checked above.
    EXPECT_EQ(binary.count(innerSphere, ListType::Internal), 13);
}

}  // namespace
}  // namespace tarvex::test
