#pragma once

// What the fuzz targets of the binary and the text database readers share: a folder of
// the target's own, one run of an input and the checks on what reading it gave.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/equipment.h"
#include "model/silent_host.h"

namespace fuzz {

// A table the reader answers: counts within the table, and no item naming a special
// value the rules do not keep.
inline void checkTable(const tarvex::EquipmentTable& table) {
    for (int base = 1; base <= table.bases(); ++base) {
        for (int list = 1; list <= table.lists(); ++list) {
            const int count = table.count(base, list);
            if (count < 0 || count > table.items()) std::abort();
            for (int item = 1; item <= count; ++item)
                if (!tarvex::specialValuesKept(table.at(base, list, item))) std::abort();
        }
    }
}

// Writes the input as <folder>/fileName and reads it with `read(folder, host)`. Reading
// must end in a table the program can use or in the loading message at some line, and
// either way with the busy pointer taken back.
template <typename Read>
int readDatabase(const char* folderName, const char* fileName, const std::uint8_t* data,
                 std::size_t size, Read read) {
    static const std::filesystem::path folder = [folderName] {
        auto p = std::filesystem::temp_directory_path() /
                 (std::string(folderName) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    {
        std::ofstream out(folder / fileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    tarvex::SilentHost host;
    try {
        checkTable(read(folder, host));
    } catch (const tarvex::ProgramHalted&) {
    }
    const std::string loading = "Error loading data ... program halted. Check data file at line:  ";
    if (host.haltCount > 0 && host.lastHalt.rfind(loading, 0) != 0) std::abort();
    if (host.busyDepth != 0) std::abort();
    return 0;
}

}  // namespace fuzz
