#pragma once

#include <ostream>

#include "sheet/readout.h"
#include "tool/design_batch.h"

// `tarvex-tool readout` and `tarvex-tool check`: the window's "C&opy Readout" and
// "Chec&k Design" over design files, each loaded as "&Load Mech" loads it.

namespace tarvex::batch {

// The files' readouts in `format`, one after another.
int readoutCommand(const BatchOptions& o, ReadoutFormat format, std::ostream& out,
                   std::ostream& err);
// The findings of each file's design check; o.json gives one JSON object per file.
int checkCommand(const BatchOptions& o, std::ostream& out, std::ostream& err);

}  // namespace tarvex::batch
