#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "core/busy_pointer.h"
#include "database/binary_database.h"

// What the binary and the text database readers share: the order of counts and
// records, the line counter that names where reading gave up, and the messages.
namespace tarvex::database {

// Thrown by a reader when the file ends early or holds a value the table cannot take;
// turned into the loading message at the current line.
struct Unreadable {};

// Takes the busy pointer back, so that it does not show over the message, then shows the
// text and ends the program.
[[noreturn]] void failLoading(BusyPointer& busy, Host& host, const std::string& text);

// Opens a database file for reading, or fails with the message that fits: a missing
// file, or one that exists but cannot be read (a folder in its place included).
std::ifstream openDatabase(const std::filesystem::path& path, Host& host, BusyPointer& busy);

// Reads the header and then, for every tech base and list, the count and its records,
// counting lines as the text database numbers them: line 1 the header, then one line
// per count and per record. Only two tech bases of seven lists can serve the program.
template <typename Reader, typename ReadRecord>
EquipmentTable readLists(Reader& in, int& line, ReadRecord readRecord) {
    const int bases = in.integer();
    const int lists = in.integer();
    const int items = in.integer();
    if (bases != techBases || lists != listTypes || items < 0) throw Unreadable{};
    EquipmentTable table(bases, lists, items);
    for (int base = 1; base <= bases; ++base) {
        for (int list = 1; list <= lists; ++list) {
            ++line;
            const int count = in.integer();
            // A negative count would leave a list that is neither empty nor readable.
            if (count < 0) throw Unreadable{};
            table.at(base, list, 0).criticals = static_cast<std::int16_t>(count);
            for (int item = 1; item <= count; ++item) {
                ++line;
                // A count above N fails at the first record the table cannot hold.
                if (item > items) throw Unreadable{};
                EquipmentRecord record = readRecord(in);
                if (!specialValuesKept(record)) throw Unreadable{};
                table.at(base, list, item) = std::move(record);
            }
        }
    }
    return table;
}

// Reads a whole database file with the given reader, showing the busy pointer while it
// reads; any failure ends in its message and the program's end.
template <typename Reader, typename ReadRecord>
EquipmentTable loadDatabase(const std::filesystem::path& path, Host& host, ReadRecord readRecord) {
    BusyPointer busy(host);
    std::ifstream file = openDatabase(path, host, busy);
    int line = 1;
    EquipmentTable table;
    try {
        Reader in(file);
        table = readLists(in, line, readRecord);
        table.recognise();
    } catch (const Unreadable&) {
        failLoading(busy, host, loadingMessageAt(line));
    }
    return table;
}

}  // namespace tarvex::database
