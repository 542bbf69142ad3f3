#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// Little-endian numbers written and read one byte at a time, for the parts of our files
// that follow the design file's own layout. A read past the end throws, so a short or
// damaged file is an error and never a read outside its bytes.

namespace tarvex {

class LittleEndianOut {
public:
    void int16(int value) {
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void uint64(std::uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
    void raw(std::span<const std::uint8_t> data) {
        bytes.insert(bytes.end(), data.begin(), data.end());
    }

    std::vector<std::uint8_t> bytes;
};

class LittleEndianIn {
public:
    explicit LittleEndianIn(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int16_t int16() {
        need(2);
        const auto v = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return static_cast<std::int16_t>(v);
    }
    std::uint64_t uint64() {
        need(8);
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 8;
        return v;
    }
    std::span<const std::uint8_t> raw(std::size_t n) {
        need(n);
        const auto out = bytes_.subspan(at_, n);
        at_ += n;
        return out;
    }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    void need(std::size_t n) const {
        if (bytes_.size() - at_ < n) throw std::out_of_range("the file ends too soon");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace tarvex
