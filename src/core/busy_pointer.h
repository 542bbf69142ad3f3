#pragma once

#include "core/host.h"

namespace tarvex {

// The busy pointer for as long as the guard lives, taken back however the work ends,
// also when a rule ends the program. release() takes it back early, before a message
// that should not show under it.
class BusyPointer {
public:
    explicit BusyPointer(Host& host) : host_(host) { host_.setBusy(true); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void release() {
        if (busy_) host_.setBusy(false);
        busy_ = false;
    }

private:
    Host& host_;
    bool busy_ = true;
};

}  // namespace tarvex
