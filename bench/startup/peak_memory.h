#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace tarvex::bench {

// The process's peak resident memory (VmHWM), printed as "peak-kb N" for bench/run.
inline void printPeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) std::printf("peak-kb %ld\n", std::stol(line.substr(6)));
}

}  // namespace tarvex::bench
