#pragma once

#include <string>

#include "model/editor.h"

namespace tarvex {

// Whether a design's slots hold what the rules can build: every placed item of lists
// 1-6 fills exactly its number of slots in one location or in two adjoining ones an item
// may be split over, and the fixed components the frame and the options place are
// there: the four leg actuators in the first slots of every leg, one cockpit, and the
// centre torso's engine and gyro slots the engine and gyro call for. Answers a
// description of the first break naming the item and location, or "" when the layout
// holds. A loaded design file is refused on a break; the event checker keeps to it too.
std::string firstLayoutBreak(const Editor& editor);

}  // namespace tarvex
