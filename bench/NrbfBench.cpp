// Decoding and encoding the to-do list file: the 36-record list written by BinaryFormatter
// under Mono that seeds the fuzz corpus. bench/compare_nrbf_decode.sh sets the decode figure
// beside BinaryFormatter's own on the same file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/persistence/nrbf/NrbfGraph.h"
#include "game/persistence/ActionListCodec.h"

namespace {

const std::vector<std::uint8_t>& ListFile() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream file(std::string(TEVIK_FUZZ_CORPUS_DIR) + "/nrbf/list-36.bin", std::ios::binary);
        std::vector<std::uint8_t> read{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (read.empty()) throw std::runtime_error("list-36.bin not found");
        return read;
    }();
    return bytes;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ListFile().size()));
}

// The whole load path: stream to records of the game.
void BM_DecodeActionList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tevik::ActionListCodec::Decode(ListFile()));
    SetBytes(state);
}

// The engine part alone: stream to indexed object graph.
void BM_ParseGraph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tevik::NrbfGraph::Parse(ListFile()));
    SetBytes(state);
}

void BM_EncodeActionList(benchmark::State& state) {
    const auto records = tevik::ActionListCodec::Decode(ListFile());
    for (auto _ : state) benchmark::DoNotOptimize(tevik::ActionListCodec::Encode(records));
    SetBytes(state);
}

} // namespace

BENCHMARK(BM_DecodeActionList)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ParseGraph)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EncodeActionList)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
