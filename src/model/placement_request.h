#pragma once

#include <optional>

#include "model/codes.h"

namespace tarvex {

// Shared between the placement and the Multiple Area Installation dialog.
struct PlacementRequest {
    std::optional<Location> primLocation;  // none: the placement was abandoned
    int primQty = 0;
    std::optional<Location> altLocation;
    int altQty = 0;
    int needed = 0;
};

}  // namespace tarvex
