#pragma once

namespace tarvex {

// Shared between the placement and the Multiple Area Installation dialog.
struct PlacementRequest {
    int primLocation = 0;  // 0: the placement was abandoned
    int primQty = 0;
    int altLocation = 0;  // 0: none
    int altQty = 0;
    int needed = 0;
};

}  // namespace tarvex
