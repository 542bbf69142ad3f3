#pragma once

// Instruction counts for bench/run. Run under callgrind with --collect-atstart=no, only
// the code inside a Counted scope is counted, so a benchmark's setup, its paused parts
// and the benchmark library's own loop stay out; natively the toggle costs a few
// instructions. The number of counted scopes goes to standard error at exit, so that
// bench/run can divide the total by it.

#include <valgrind/callgrind.h>

#include <cstdio>

namespace tarvex::bench {

class Counted {
public:
    Counted() {
        ++tally().scopes;
        CALLGRIND_TOGGLE_COLLECT;
    }
    ~Counted() { CALLGRIND_TOGGLE_COLLECT; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    struct Tally {
        long long scopes = 0;
        ~Tally() {
            if (scopes > 0) std::fprintf(stderr, "counted scopes: %lld\n", scopes);
        }
    };
    static Tally& tally() {
        static Tally t;
        return t;
    }
};

}  // namespace tarvex::bench
