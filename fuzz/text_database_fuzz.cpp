// libFuzzer target for the text equipment database reader, built and run by fuzz/run;
// database_fuzz.cpp is its twin for the binary form.
//
// Each input is a mechdata.sav. Reading it must end in a table the program can use, or
// in the loading message; never in a crash, a leak or an unbounded allocation.

#include "database/text_database.h"
#include "database_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::readDatabase("tarvex_text_fuzz", "mechdata.sav", data, size,
                              [](const std::filesystem::path& folder, tarvex::Host& host) {
                                  return tarvex::loadEquipmentText(folder, host);
                              });
}
