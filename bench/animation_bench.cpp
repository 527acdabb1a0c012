/*
 * Times two costs of animation: a frame with many animated figures, and loading the hero's graph
 * in a new run.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.hpp"

using namespace engine;

namespace {

constexpr int kFigures = 30;

/// A frame of figures in mid-blend between gaits; with the argument 1 they also strafe and aim.
void AnimateFigures(benchmark::State& state) {
    // The run and its figures are set up before the timed loop, so only frames count.
    Run run({{Pack::ProgramFolder() + "/pack"}});
    for (int index = 0; index < kFigures; ++index) {
        const Ref<Object> figure = Scenes::Build(Json::Parse(
            R"({"extends": "characters/skeleton", "Animator": {"Graph": "animations/npc", "AppliesRootMotion": true}})"));
        Animator& animator = *figure->Find<Animator>();
        // Spreads the speeds from 0.1 to 0.97, so that the figures do not all share one blend.
        animator.SetFloat("Forward", 0.1f + 0.03f * static_cast<float>(index));
        animator.SetFloat("Turn", 0.2f);
        animator.SetFloat("StrafeDir", 0.3f);
        animator.SetBool("Strafe", state.range(0) != 0);
        animator.SetInt("RangedWeaponType", 0);
    }
    for ([[maybe_unused]] auto iteration : state) run.Frame();
}

void LoadHeroGraph(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // Made inside the loop, so each iteration also pays for starting and ending a run.
        const Run run({{Pack::ProgramFolder() + "/pack"}});
        Assets::Load<AnimationGraph>("animations/hero");
    }
}

BENCHMARK(AnimateFigures)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadHeroGraph)->Unit(benchmark::kMillisecond);

}  // namespace
