/*
 * Turns a design and the window state into one byte stream and reads it back into an editor.
 * encodeRecovery writes the window's choices and scroll bars, the design name and three ratings,
 * then the design file and draft part of a copy with the ratings cleared. restoreRecovery first
 * resets the editor to the default design and reads every header field into locals. Only then does
 * it load the design bytes and copy the name, ratings and window state over them. A damaged field
 * or a short input comes out as DesignFileError.
 */
#include "ui/recovery_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>

#include "changes/new_design.h"
#include "files/design_commands.h"
#include "files/draft_file.h"
#include "files/little_endian.h"
#include "ui/lists.h"

namespace tarvex {

namespace {

constexpr std::array<std::uint8_t, 8> recoveryMarker{'T', 'V', 'X', 'R', 'E', 'C', 'O', 'V'};
constexpr int recoveryVersion = 1;

void putBounded(LittleEndianOut& out, const Bounded& b) {
    out.int16(b.value);
    out.int16(b.min);
    out.int16(b.max);
}

Bounded getBounded(LittleEndianIn& in) {
    Bounded b;
    b.value = in.int16();
    b.min = in.int16();
    b.max = in.int16();
    // For example, value 12 with minimum 0 and maximum 10 is refused, as is a minimum above the
    // maximum.
    if (b.min > b.max || b.value < b.min || b.value > b.max)
        throw DesignFileError("a scroll bar of the window lies outside its range");
    return b;
}

void putOptional(LittleEndianOut& out, bool present, std::uint64_t value) {
    out.int16(present ? 1 : 0);
    // An absent rating still takes its full 64 bits, written as 0, so every field keeps its fixed
    // width.
    out.uint64(present ? value : 0);
}

template <typename T>
std::optional<T> getOptional(LittleEndianIn& in, T (*from)(std::uint64_t)) {
    const int present = in.int16();
    // The value is read even when the flag says absent, so the reader stays on the next field.
    const std::uint64_t value = in.uint64();
    // Only exactly 0 or 1 is a flag, so a flag of 2 is refused.
    if (present != 0 && present != 1) throw DesignFileError("a rating is damaged");
    return present == 1 ? std::optional<T>(from(value)) : std::nullopt;
}

int ratingFrom(std::uint64_t v) {
    // Undoes the write's cast through int64, so a negative rating survives: -5 is stored as all
    // ones but the low bits and reads back as -5.
    return static_cast<int>(static_cast<std::int64_t>(v));
}
double priceFrom(std::uint64_t v) {
    return std::bit_cast<double>(v);
}

template <typename Choice>
Choice windowChoice(int number, const char* what) {
    const std::optional<Choice> c = choiceFromCode<Choice>(number);
    if (!c) throw DesignFileError(std::string("the window's ") + what + " is damaged");
    return *c;
}

// Both bounds are inclusive.
int ranged(int number, int low, int high, const char* what) {
    if (number < low || number > high)
        throw DesignFileError(std::string("the window's ") + what + " is damaged");
    return number;
}

}  // namespace

std::vector<std::uint8_t> encodeRecovery(const MechDesign& design, const WindowState& w) {
    LittleEndianOut out;
    out.raw(recoveryMarker);
    out.int16(recoveryVersion);
    out.int16(code(w.shownLocation));
    out.int16(code(w.criticalListMode));
    out.int16(code(w.listBase));
    out.int16(listNumber(w.listType));
    putBounded(out, w.listScroll);
    putBounded(out, w.criticalScroll);
    // Cut at 1000 bytes, the largest length the restore accepts.
    const std::string name = design.designName.substr(0, 1000);
    out.int16(static_cast<int>(name.size()));
    out.raw({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
    putOptional(
        out, design.battleValue.has_value(),
        static_cast<std::uint64_t>(static_cast<std::int64_t>(design.battleValue.value_or(0))));
    putOptional(
        out, design.combatValue.has_value(),
        static_cast<std::uint64_t>(static_cast<std::int64_t>(design.combatValue.value_or(0))));
    putOptional(out, design.mechCost.has_value(),
                std::bit_cast<std::uint64_t>(design.mechCost.value_or(0.0)));
    // The ratings travel above, whole; the design file would refuse a battle value
    // beyond 16 bits.
    MechDesign unrated = design;
    unrated.battleValue.reset();
    unrated.combatValue.reset();
    unrated.mechCost.reset();
    out.raw(encodeDesignFile(designFileOf(unrated)));
    out.raw(encodeDraftPart(draftPartOf(unrated)));
    return std::move(out.bytes);
}

void restoreRecovery(WindowEditor& editor, std::span<const std::uint8_t> bytes) {
    MechDesign& d = editor.design;
    WindowState& w = editor.window;
    // Resetting first means `restored` starts from the default window state, and an early throw
    // leaves the default design in place.
    newDesign(editor);
    WindowState restored = w;
    std::string name;
    std::optional<int> battleValue, combatValue;
    std::optional<double> price;
    std::span<const std::uint8_t> designBytes;
    // Nothing in the editor changes inside this block. Every field lands in a local, so a damaged
    // header leaves the editor as the reset left it.
    try {
        LittleEndianIn in(bytes);
        const auto marker = in.raw(recoveryMarker.size());
        if (!std::equal(marker.begin(), marker.end(), recoveryMarker.begin()))
            throw DesignFileError("it is no recovery file");
        if (in.int16() != recoveryVersion)
            throw DesignFileError("it was written by another version of the program");
        restored.shownLocation = windowChoice<Location>(in.int16(), "shown location");
        restored.criticalListMode =
            windowChoice<CriticalListMode>(in.int16(), "critical list mode");
        restored.listBase = windowChoice<TechBase>(in.int16(), "list base");
        restored.listType =
            listTypeFromNumber(ranged(in.int16(), 1, pickableListCount, "list type"));
        restored.listScroll = getBounded(in);
        restored.criticalScroll = getBounded(in);
        const int length = ranged(in.int16(), 0, 1000, "design name");
        const auto text = in.raw(static_cast<std::size_t>(length));
        name.assign(text.begin(), text.end());
        battleValue = getOptional<int>(in, ratingFrom);
        combatValue = getOptional<int>(in, ratingFrom);
        price = getOptional<double>(in, priceFrom);
        // Whatever bytes remain, possibly none, are the design file followed by its draft part.
        designBytes = in.raw(in.left());
    } catch (const std::out_of_range&) {
        throw DesignFileError("the recovery file ends too soon");
    }
    try {
        applyDesignBytes(editor, designBytes);
    } catch (...) {
        // Resetting again before rethrowing means the design after any failure to load is the
        // default one.
        newDesign(editor);
        throw;
    }
    // These are set after the design bytes load, so they replace whatever that load left in these
    // fields.
    d.designName = name;
    d.battleValue = battleValue;
    d.combatValue = combatValue;
    d.mechCost = price;
    // The restored window has nothing selected and keeps the visibility it had before the restore.
    restored.selectedLocation.reset();
    restored.selectedSlot = 0;
    restored.selectedRow = 0;
    restored.visible = w.visible;
    w = restored;
    // A saved shown location that the loaded design does not show falls back to the head.
    if (!locationShown(d, w.shownLocation)) w.shownLocation = Location::Head;
    redrawLists(editor);
}

}  // namespace tarvex
