#include <benchmark/benchmark.h>

#include "engine/ui/element_walk.hpp"

using namespace engine;

namespace {

/// A frame of the widget gallery up to its triangles, standing still (0) or with its whole window moving (1).
void InterfaceFrame(benchmark::State& state) {
    Run run({.packs = {Pack::ProgramFolder() + "/test-pack", Pack::ProgramFolder() + "/pack"}});
    const Ref<Object> window = Assets::Template("ui/gallery")->Copy()->FindChild("Window");
    float step = static_cast<float>(state.range(0));
    for ([[maybe_unused]] const auto frame : state) {
        if (step != 0) window->Move(kRight * (step = -step));
        run.Frame();
        for (const ShownVisual& shown : ShownVisuals()) {
            benchmark::DoNotOptimize(&shown.visual->Triangles(shown.area, shown.surroundings, shown.canvasScale));
        }
    }
    state.counters["visuals"] = static_cast<double>(ShownVisuals().size());
}
BENCHMARK(InterfaceFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
