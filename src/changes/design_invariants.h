#pragma once

#include <string>

#include "model/editor.h"

namespace tarvex {

// What must hold of a design between any two events, whatever the user did: every item
// of lists 1-6 is either waiting once in the UnplacedList or placed in exactly its
// number of slots, every slot and unplaced row names a live MountedList row holding the
// same item, the jump jet and heat sink items the options call for are all there
// once, so are the slot items the armor and structure types call for (and none of
// another type's), the weapon and other-equipment totals are what the design's items weigh, and
// every location's slot count agrees with its blocked slots, and the layout is one the
// rules can build (firstLayoutBreak: items within adjoining locations, the fixed
// components where the frame and options put them). Answers a description of
// the first break found, or "" when everything holds. Used by tests and the event
// fuzzer alike; it changes nothing.
std::string firstBrokenInvariant(const Editor& editor);

}  // namespace tarvex
