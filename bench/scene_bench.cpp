/*
 * Measures two costs of scene objects: what idle ones add to a frame, and how long a template
 * takes to copy. BenchSpinner serves in both, as the working load of a frame and as the component
 * on the template's parts. The figures that matter are taken with a stopwatch and reported as
 * counters.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"

using namespace engine;

namespace {

/// Does a little work in every frame, as the game's components do.
class BenchSpinner final : public Component {
public:
    static void Describe(Type<BenchSpinner>& type);

    Ref<Object> Target;
    Vec3 DegreesPerFrame{0, 1, 0};
    std::vector<float> Table{1, 2, 3};
    std::string Note = "spinning";

private:
    void OnFrame() override { Host().Turn(DegreesPerFrame); }
};

DESCRIBE(BenchSpinner) { FIELDS(Target, DegreesPerFrame, Table, Note); }

class BenchIdler final : public Component {};

// The best average of 20 rounds of 50 frames, in seconds per frame, as other work on the machine
// can only make a round slower.
double FrameSeconds(Run& run) {
    constexpr int kFrames = 50;
    double best = kInfinity;
    for (int round = 0; round < 20; ++round) {
        const double start = Time::Stopwatch();
        for (int frame = 0; frame < kFrames; ++frame) run.Frame();
        best = std::min(best, (Time::Stopwatch() - start) / kFrames);
    }
    return best;
}

/// What 50,000 inactive or hookless objects add to a frame of 1,000 working ones.
void IdleObjects(benchmark::State& state) {
    Run run;
    for (int i = 0; i < 1000; ++i) Object::Create("Worker")->Add<BenchSpinner>();
    const double alone = FrameSeconds(run);
    for (int i = 0; i < 25000; ++i) {
        Object::Create("Hookless")->Add<BenchIdler>();
        Object::Create("Inactive")->Add<BenchSpinner>()->Host().SetActive(false);
    }
    // With 2 ms alone and 2.1 ms now, this gives 5 percent. The first figure had to be taken
    // before the idle objects existed.
    state.counters["idle_objects_percent"] = (FrameSeconds(run) / alone - 1) * 100;
    for ([[maybe_unused]] auto iteration : state) run.Frame();
}
BENCHMARK(IdleObjects)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Copying, and later freeing, a template of 60 objects.
void CopyTemplate(benchmark::State& state) {
    Run run;
    Json source;
    // Parts 1 to 59 and the root make the 60 objects.
    for (int i = 1; i < 60; ++i) source["children"][fmt::format("Part{}", i)]["BenchSpinner"]["Target"] = "..";
    Pack::Provide("machine.json", source.Dump());
    const Ref<Object> original = Assets::Template("machine");
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = Time::Stopwatch();
        const Ref<Object> copy = original->Copy();
        seconds += Time::Stopwatch() - start;
        // Outside the stopwatch, so it counts in the benchmark's own time but not in
        // copy_template_ms.
        copy->Destroy();
        run.Frame();
    }
    state.counters["copy_template_ms"] = seconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(CopyTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
