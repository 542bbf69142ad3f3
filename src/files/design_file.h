#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/equipment.h"
#include "model/design.h"

// The design file: a little-endian image of the design, 1238 + 6n bytes, n being the
// number of MountedList rows. It has no magic number, version or checksum, so a file
// is trusted only after every field has been checked against its range and the
// database.

namespace tarvex {

// A design file whose contents have no meaning: the text says plainly what is wrong.
class DesignFileError : public std::runtime_error {
public:
    explicit DesignFileError(const std::string& what) : std::runtime_error(what) {}
};

constexpr std::size_t designFileFixedBytes = 1238;
constexpr std::size_t designFileRowBytes = 6;
// Where the file holds n, the number of MountedList rows its length follows from.
constexpr std::size_t designFileRowCountAt = 104;
constexpr int designFileMaxRows = 32767;  // n is a 16-bit count
// The armor positions in the order the file holds them: each torso front, then its rear.
constexpr std::array<ArmorPosition, 11> designFileArmorOrder{
    ArmorPosition::Head,           ArmorPosition::LeftTorso,       ArmorPosition::LeftTorsoRear,
    ArmorPosition::CenterTorso,    ArmorPosition::CenterTorsoRear, ArmorPosition::RightTorso,
    ArmorPosition::RightTorsoRear, ArmorPosition::LeftArm,         ArmorPosition::RightArm,
    ArmorPosition::LeftLeg,        ArmorPosition::RightLeg};

// Every field of a design file, in file order, as plain numbers; nothing of a design is
// touched while a file is read into it.
struct DesignFile {
    std::int16_t mechWeight = 0;
    std::int16_t combatValue = 0;  // 0: "n/a"
    std::int16_t battleValue = 0;  // 0: "n/a"
    float mechCost = 0.0f;         // 0: "n/a"
    bool lockArmor = false;
    bool restrictCriticals = false;
    std::int16_t techBase = 0;
    std::int16_t omni = 0;
    std::int16_t mechType = 0;
    std::int16_t turretLocation = 0;
    std::int16_t cockpit = 0;
    std::int16_t sensors = 0;
    bool sensorsSecondary = false;
    std::int16_t artemisIV = 0;
    std::int16_t artemisV = 0;
    std::int16_t internal = 0;
    std::int16_t myomer = 0;
    std::int16_t engine = 0;
    std::int16_t gyro = 0;
    bool engineSecondary = false;
    std::int16_t jumpJets = 0;
    bool jumpSecondary = false;
    std::int16_t heatSinkType = 0;
    std::int16_t armorType = 0;
    std::int16_t walk = 0;
    std::int16_t jumpRating = 0;
    std::int16_t jumpBoosters = 0;
    std::int16_t heatSinks = 0;
    std::array<std::int16_t, 11> armor{};  // designFileArmorOrder
    float directFireTonnage = 0.0f;
    std::array<float, 4> turretLoad{};  // entries 1..4
    std::int16_t heatSinkItems = 0;
    std::int16_t mascTonnage = 0;
    std::vector<ItemRef> mounted;                            // rows 1..n
    std::array<float, specialValueEntries> specialValues{};  // entries 1..20
    // By location, slots 0..12, the five planes.
    struct Slot {
        std::int16_t techBase = 0, listType = 0, content = 0, mountedRow = 0, flags = 0;
        friend bool operator==(const Slot&, const Slot&) = default;
    };
    PerLocation<std::array<Slot, slotsPerLocation + 1>> grid{};
    float controlComponents = 0.0f;
    float weaponsAmmo = 0.0f;
    float otherEquipment = 0.0f;

    friend bool operator==(const DesignFile&, const DesignFile&) = default;
};

// The design as its file holds it. The ratings are stored as the numbers the window
// shows, so a price is stored rounded to whole C-Bills. Throws DesignFileError when a
// value does not fit its field (a battle value beyond a 16-bit integer).
DesignFile designFileOf(const MechDesign& design);

std::vector<std::uint8_t> encodeDesignFile(const DesignFile& file);

// Reads and checks a whole file: its length against its n, every choice index, the
// tonnage, the movement and armor ranges, the mounted rows and every slot against the
// database. Throws DesignFileError naming the first fault. Every live mounted row must
// be placed, except the rows a draft keeps waiting in the critical list
// (`waitingRows`, see files/draft_file.h).
DesignFile decodeDesignFile(std::span<const std::uint8_t> bytes, const EquipmentTable& table,
                            std::span<const std::int16_t> waitingRows = {});

}  // namespace tarvex
