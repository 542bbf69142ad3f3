// Start-up cost of reading the shipped equipment database.

#include <benchmark/benchmark.h>

#include "database/binary_database.h"
#include "model/placement_request.h"

namespace {

class QuietHost : public tarvex::Host {
public:
    void message(const std::string&, const std::string&) override {}
    bool confirm(const std::string&) override { return false; }
    std::string askText(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string&,
                                                        const std::vector<std::string>&,
                                                        const std::filesystem::path&) override {
        return std::nullopt;
    }
    void chooseSplit(tarvex::PlacementRequest& request) override {
        request = tarvex::PlacementRequest{};
    }
    void setBusy(bool) override {}

protected:
    void showHalt(const std::string&) override {}
};

void loadShippedDatabase(benchmark::State& state) {
    QuietHost host;
    for (auto _ : state) {
        tarvex::EquipmentTable table = tarvex::loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(loadShippedDatabase)->Unit(benchmark::kMicrosecond);

}  // namespace
