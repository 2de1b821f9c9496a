// Decoding and encoding the save files: the 36-record list and a boxed local date-time, both
// written by BinaryFormatter under Mono, from the fuzz corpus. bench/compare_nrbf.sh sets each
// figure beside BinaryFormatter's own on the same file.
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "game/persistence/ActionListCodec.h"
#include "game/persistence/DateTimeCodec.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::vector<std::uint8_t> CorpusFile(const std::string& name) {
    std::ifstream file(std::string(TEVIK_FUZZ_CORPUS_DIR) + "/nrbf/" + name, std::ios::binary);
    std::vector<std::uint8_t> read{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
    if (read.empty()) throw std::runtime_error(name + " not found");
    return read;
}

const std::vector<std::uint8_t>& ListFile() {
    static const std::vector<std::uint8_t> bytes = CorpusFile("list-36.bin");
    return bytes;
}

const std::vector<std::uint8_t>& DateFile() {
    static const std::vector<std::uint8_t> bytes = CorpusFile("date-kind-2.bin");
    return bytes;
}

void SetBytes(benchmark::State& state, const std::vector<std::uint8_t>& file = ListFile()) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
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

void BM_DecodeDateTime(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tevik::DateTimeCodec::Decode(DateFile()));
    SetBytes(state, DateFile());
}

void BM_EncodeDateTime(benchmark::State& state) {
    const tevik::DateTime time = tevik::DateTimeCodec::Decode(DateFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(tevik::DateTimeCodec::Encode(time));
    SetBytes(state, DateFile());
}

} // namespace

BENCHMARK(BM_DecodeActionList)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ParseGraph)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EncodeActionList)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DecodeDateTime)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EncodeDateTime)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
