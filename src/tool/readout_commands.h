#pragma once

#include <ostream>

// `tarvex-tool readout` and `tarvex-tool check`: the window's "C&opy Readout" and
// "Chec&k Design" over design files, each loaded as "&Load Mech" loads it.

namespace tarvex::batch {

extern const char* const readoutUsage;
extern const char* const checkUsage;

// argv[1] is the command.
int readoutCommand(int argc, char** argv, std::ostream& out, std::ostream& err);
int checkCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tarvex::batch
