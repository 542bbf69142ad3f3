#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/host.h"
#include "database/equipment.h"

namespace tarvex {

namespace database {
// The only shape the rest of the program can use: two tech bases of seven lists.
constexpr int techBases = 2;
constexpr int listTypes = 7;
constexpr int recordSize = 91;
constexpr int nameWidth = 25;
constexpr int textWidth = 8;
constexpr const char* binaryFileName = "mechdata.bin";

constexpr const char* fileNotFoundMessage = "Error: File not found ... program halted.";
constexpr const char* openingMessage = "Error opening data file ... program halted.";
// Followed by the line counter with one leading blank.
constexpr const char* loadingMessage =
    "Error loading data ... program halted. Check data file at line: ";
// Followed by the recognised item the database lacks and a full stop.
constexpr const char* missingItemMessage =
    "Error loading data ... program halted. The data file lacks ";
// Followed by the system's description of the error.
constexpr const char* savingMessage = "Error saving data ... program halted. ";

// The loading message naming a line of the text database: " 12" after the text.
std::string loadingMessageAt(int line);

// The price field's single rounded to the nearest 32-bit integer, halves to the even
// neighbour. False for a value no 32-bit integer can hold (NaN, infinities, beyond
// +-2^31), which a sound database never contains.
bool priceFromSingle(float value, std::int32_t& price);
}  // namespace database

// Reads <programFolder>/mechdata.bin. On failure shows the loading message through
// the host and halts (throws ProgramHalted).
EquipmentTable loadEquipmentTable(const std::filesystem::path& programFolder, Host& host);

// Reads <programFolder>/mechdata.bin as the program works with it: as loadEquipmentTable,
// and a database lacking an item the rules recognise halts with the missing item's
// loading message rather than leaving a rule blind to it.
EquipmentTable loadProgramDatabase(const std::filesystem::path& programFolder, Host& host);

// The table exactly as loadEquipmentTable would read it back from the bytes
// writeEquipmentTable writes: names and texts cut to their fields and trimmed, prices
// rounded through a single.
EquipmentTable storedForm(const EquipmentTable& table);

// The halting text for a table lacking an item the rules recognise; empty when none lacks.
std::string missingItemHaltText(const EquipmentTable& table);

// Writes the table as <programFolder>/mechdata.bin in the layout loadEquipmentTable
// reads. The bytes go to a temporary file beside it that replaces mechdata.bin only
// once it is complete, so a failed write leaves the old database whole. On failure
// shows the saving messages and halts.
void writeEquipmentTable(const EquipmentTable& table, const std::filesystem::path& programFolder,
                         Host& host);

}  // namespace tarvex
