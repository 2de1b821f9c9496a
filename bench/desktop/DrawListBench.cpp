// What the desktop loop spends every frame, drawn or not, to tell whether the screen changed:
// laying out the open screen and hashing what it would show.

#include "apps/desktop/DrawList.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "support/TestServices.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace tevik {
namespace {

// A screen of `rows` list rows, each a panel with a picture, a caption and a button, the
// shape of the game's to-do list.
void BuildRows(Runtime& runtime, int rows) {
    GameObject& list = runtime.Root().AddChild(std::make_unique<GameObject>(runtime, "List"));
    list.Local().size = {1080, 1920};
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_unique<GameObject>(runtime, "Row" + std::to_string(i));
        row->Local().position = {40, 100.0f + 40.0f * static_cast<float>(i), 0};
        row->Local().size = {1000, 36};
        row->AddComponent(std::make_unique<Image>()).picture = "bar";
        row->AddComponent(std::make_unique<Button>());
        auto caption = std::make_unique<GameObject>(runtime, "Caption");
        caption->Local().size = {1000, 36};
        caption->AddComponent(std::make_unique<Label>()).text = "Kitap oku " + std::to_string(i);
        row->AddChild(std::move(caption));
        list.AddChild(std::move(row));
    }
}

void CollectAndFingerprint(benchmark::State& state) {
    test::TestServices services;
    ComponentRegistry registry;
    Runtime runtime(services.all, registry, {});
    BuildRows(runtime, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const DrawList list = DrawList::Collect(runtime.Root(), WorldRect::Screen(1080, 1920));
        benchmark::DoNotOptimize(list.Fingerprint());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK(CollectAndFingerprint)->Arg(36)->Arg(200)->Arg(1000);

} // namespace
} // namespace tevik

BENCHMARK_MAIN();
