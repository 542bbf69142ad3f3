#pragma once

// What a screen reader is told about the window's own controls. The panels, grids and
// frames paint their captions themselves, so the toolkit knows nothing of their text:
// these interfaces say it. A panel that acts as a button is a button with a press
// action; a framed group is a grouping named by its caption; a grid's cells are its
// children (static texts, the items of a list, or the cells of a table of rows).

namespace tarvex::qt {

// Registers the interfaces with the toolkit; safe to call more than once.
void installAccessibleControls();

}  // namespace tarvex::qt
