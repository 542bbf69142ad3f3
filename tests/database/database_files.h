#pragma once

// Small files for the database tests: a private folder per test, raw file contents,
// a builder of binary databases field by field, and the table a round trip through
// the binary file is expected to give.

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/binary_database.h"
#include "database/equipment.h"
#include "support/test_support.h"

namespace tarvex::test {

// A fresh, empty folder removed again at the end of the test.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps two test runs on one machine out of each other's folders.
        path_ = std::filesystem::path(::testing::TempDir()) /
                ("tarvex_db_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a binary database byte by byte, independently of the writer under test.
struct BinaryBuilder {
    std::vector<unsigned char> bytes;

    BinaryBuilder& integer(int value) {
        const auto bits = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<unsigned char>(bits & 0xFF));
        bytes.push_back(static_cast<unsigned char>(bits >> 8));
        return *this;
    }
    BinaryBuilder& single(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<unsigned char>(bits >> shift));
        return *this;
    }
    BinaryBuilder& text(const std::string& value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            bytes.push_back(i < value.size() ? static_cast<unsigned char>(value[i]) : ' ');
        return *this;
    }
    BinaryBuilder& header(int bases, int lists, int items) {
        return integer(bases).integer(lists).integer(items);
    }
    // A plain record; the fields that tests vary are parameters.
    BinaryBuilder& record(const std::string& name, float price = 1000.0f, int flag = -1,
                          const std::string& range = "3/6/9") {
        text(name, 25).single(1.5f).integer(2).integer(3).integer(5).text(range, 8);
        integer(flag).integer(0).integer(46).single(price).integer(1);
        text("-", 8).text("3", 8).text("6", 8).text("9", 8);
        return integer(0).integer(flag);
    }
    // The remaining counts, all zero, of a 2 x 7 table after `done` lists.
    BinaryBuilder& emptyLists(int done) {
        for (int i = done; i < 14; ++i) integer(0);
        return *this;
    }
};

inline std::string trimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

inline std::string trimmed(std::string text) {
    text = trimmedRight(std::move(text));
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// What reading back the binary file written from `table` must give: texts cut to
// their field and trimmed as the reader trims, prices through single precision.
inline EquipmentTable afterBinaryRoundTrip(const EquipmentTable& table) {
    EquipmentTable out(table.bases(), table.lists(), table.items());
    for (int base = 1; base <= table.bases(); ++base) {
        for (int list = 1; list <= table.lists(); ++list) {
            const int count = table.count(base, list);
            out.at(base, list, 0).criticals = static_cast<std::int16_t>(count);
            for (int item = 1; item <= count; ++item) {
                EquipmentRecord r = table.at(base, list, item);
                r.name = trimmedRight(r.name.substr(0, 25));
                for (std::string* text :
                     {&r.rangeText, &r.minRange, &r.shortRange, &r.mediumRange, &r.longRange})
                    *text = trimmed(text->substr(0, 8));
                // The nearest single of a 32-bit integer is itself a whole number.
                r.price =
                    static_cast<std::int32_t>(static_cast<double>(static_cast<float>(r.price)));
                out.at(base, list, item) = r;
            }
        }
    }
    return out;
}

// The messages a database that cannot be read ends the program with.
inline const std::string notFound = "Error: File not found ... program halted.";
inline const std::string cannotOpen = "Error opening data file ... program halted.";
inline std::string loadingAt(int line) {
    return "Error loading data ... program halted. Check data file at line:  " +
           std::to_string(line);
}

// What reading a database gave: the table, or nothing when the program halted.
struct Outcome {
    std::optional<EquipmentTable> table;
    RecordingHost host;
};

template <typename Read>
std::unique_ptr<Outcome> attempt(Read read) {
    auto outcome = std::make_unique<Outcome>();
    try {
        outcome->table = read(outcome->host);
    } catch (const ProgramHalted&) {
    }
    return outcome;
}

// The program ends with exactly this one message, and the busy pointer is back.
inline void expectHalt(const Outcome& outcome, const std::string& text) {
    EXPECT_FALSE(outcome.table.has_value());
    EXPECT_EQ(outcome.host.halts, std::vector<std::string>{text});
    EXPECT_TRUE(outcome.host.messages.empty());
    EXPECT_EQ(outcome.host.busyDepth, 0);
}

}  // namespace tarvex::test
