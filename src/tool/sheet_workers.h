#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Writing a record sheet's PDF is almost all of `sheet -o`'s time (the fonts are embedded
// in every file), and each sheet stands alone: the sheets can be drawn by several
// processes at once, one per core. Processes, not threads: each draws with a print engine
// of its own, and a sheet that brings one down takes no other with it.

namespace tarvex::batch {

// Calls draw(job) for job = 0 .. jobs-1, spread over up to `processes` child processes
// (in this process when one is enough); draw answers the job's failure message, empty
// when its sheet was written. done(job, message) is called in this process, in job
// order, as soon as that job and every one before it have ended. Must be called before
// this process starts anything a fork cannot carry (a GUI application, threads).
void drawInProcesses(std::size_t jobs, int processes,
                     const std::function<std::string(std::size_t)>& draw,
                     const std::function<void(std::size_t, const std::string&)>& done);

}  // namespace tarvex::batch
