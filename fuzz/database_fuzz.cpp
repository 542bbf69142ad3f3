// libFuzzer target for the binary equipment database reader, built and run by
// fuzz/run; text_database_fuzz.cpp is its twin for the text form.
//
// Each input is a mechdata.bin. Reading it must end in a table the program can use, or
// in the loading message; never in a crash, a leak or an unbounded allocation.

#include "database/binary_database.h"
#include "database_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::readDatabase("tarvex_fuzz", "mechdata.bin", data, size,
                              [](const std::filesystem::path& folder, tarvex::Host& host) {
                                  return tarvex::loadEquipmentTable(folder, host);
                              });
}
