#pragma once

// The exit status of both programs, the window and tarvex-tool, so that a script
// running either tells the same outcomes apart by the same numbers.

namespace tarvex::exit_status {

constexpr int done = 0;
// A file named on the command line could not be read, loaded or written; the others
// (in a batch) went on.
constexpr int failed = 1;
// A usage error, or an error in a recipe (reported as recipe:LINE).
constexpr int usage = 2;
// The program halted: a rule's "... Program Halted." or an unreadable equipment
// database, which ends the window too.
constexpr int halted = 3;

}  // namespace tarvex::exit_status
