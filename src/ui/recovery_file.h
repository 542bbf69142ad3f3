#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/design.h"
#include "ui/window_state.h"

// The recovery file: the design and the window state that Undo restores, written while
// a player works so that a crash, a halt or a killed process loses nothing.
//
//   "TVXRECOV"                    8 bytes
//   version                       16-bit, 1
//   shown location, critical list mode, list base, list type      16-bit each
//   list scroll, critical scroll  value, minimum, maximum, 16-bit each
//   design name                   16-bit length, then its bytes
//   battle value, combat value    16-bit present (0/1), 64-bit value
//   price                         16-bit present, 64-bit IEEE double
//   the design as a draft         the rest: the design file and its draft part
//
// The ratings and the name are kept apart because the design file keeps only what the
// window shows of them (a rounded price, a 16-bit battle value, the name in the file
// name).

namespace tarvex {

std::vector<std::uint8_t> encodeRecovery(const MechDesign& design, const WindowState& window);

// Resets the design to the default one and puts back the design and window state the
// bytes hold, the window's visibility aside. Throws DesignFileError for bytes that are
// not a recovery file or hold a design that does not load; the design is then the
// default one.
void restoreRecovery(WindowEditor& editor, std::span<const std::uint8_t> bytes);

}  // namespace tarvex
