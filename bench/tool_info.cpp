// `tarvex-tool info` over a folder of 1000 design files, the whole process timed: its
// start, the database read and every file loaded exactly as the window loads it.
// Given "--write-designs DIR" the program only writes the files, so that bench/run can
// count the tool's instructions over the same folder.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/loaded_design.h"
#include "files/design_commands.h"
#include "ratings/ratings.h"

extern char** environ;

namespace tarvex {
namespace {

namespace fs = std::filesystem;

constexpr int designCount = 1000;

// Writes the family of varied designs, one file each, named as the window saves them.
bool writeDesigns(const fs::path& folder) {
    fs::create_directories(folder);
    for (int n = 0; n < designCount; ++n) {
        MechDesign design;
        SilentHost host;
        Editor editor{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR};
        bench::buildVariedDesign(editor, n);
        computeRatings(design, editor.table);
        const fs::path file =
            folder / (design.designName + "." + std::to_string(design.mechWeight));
        if (writeFileAtomically(file, encodeDesignFile(designFileOf(design)))) return false;
    }
    return true;
}

// Runs the tool with its output thrown away; its exit status.
int runTool(const fs::path& folder) {
    const std::string tool = (fs::path(TARVEX_PROGRAM_DIR) / "tarvex-tool").string();
    std::vector<std::string> args{tool, "info", "--folder", TARVEX_PROGRAM_DIR, folder.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void infoOverThousandFiles(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "tarvex-bench-info";
    fs::remove_all(folder);
    if (!writeDesigns(folder)) {
        state.SkipWithError("the design files could not be written");
        return;
    }
    int status = 0;
    for (auto _ : state) {
        const int code = runTool(folder);
        if (code != 0) status = code;
    }
    if (status != 0) state.SkipWithError("tarvex-tool info failed");
    fs::remove_all(folder);
}
BENCHMARK(infoOverThousandFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace tarvex

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-designs") == 0) {
        if (tarvex::writeDesigns(argv[2])) return 0;
        std::fprintf(stderr, "could not write the design files into %s\n", argv[2]);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
