#include <benchmark/benchmark.h>

#include "bench/drawing.hpp"
#include "engine/os/window.hpp"
#include "engine/render/quality.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"

using namespace engine;

namespace {

constexpr int kMidPreset = 7;

RunOptions DefaultPack() { return {.packs = {Pack::ProgramFolder() + "/pack"}}; }

/// One 1280x720 frame of the island at quality Mid, until the last pixel is drawn. The budget is 14 ms.
void DrawCity(benchmark::State& state, Vec3 position, Vec3 euler) {
    const Window window({.offscreen = true});
    const Run run(DefaultPack());
    Scenes::Build(Json::Parse(R"({"extends": ["scenes/game/environment", "scenes/game/city"]})"));
    Scenes::Build(Json::Parse(R"({"Camera": {"FarClip": 250}})"))->SetPose(position, FromEuler(euler));
    RenderQuality::UsePreset(kMidPreset);
    MeasureDrawing(state);
}
BENCHMARK_CAPTURE(DrawCity, downtown, {-40, 3, -45}, {8, 8, 0})->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(DrawCity, start, {0, 3, -292}, {8, 0, 0})->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(DrawCity, rooftops, {-150, 48, -290}, {8, 28, 0})->Apply(InWallMilliseconds);

/// One whole frame of "Game" at quality Mid with the hero in a downtown street: the steps, the interface and the
/// 1280x720 picture. The budget is 14 ms.
void PlayDowntown(benchmark::State& state) {
    const Window window({.offscreen = true});
    Run run(DefaultPack());
    run.LoadFirstScene("Game");
    run.Frame();
    Object& hero = Game::Character::PlayerManager::Instance()->Player->Host();
    hero.SetPose({-40, 1, -60}, FromEuler({0, 8, 0}));
    RenderQuality::UsePreset(kMidPreset);
    // Long enough for the streets around to fill.
    for (int frame = 0; frame < 300; ++frame) run.Frame();
    DrawAndWait();
    for (auto _ : state) {
        run.Frame();
        DrawAndWait();
    }
    state.counters["draws"] = Renderer::LastFrame().drawCalls;
    state.counters["triangles"] = Renderer::LastFrame().triangles;
}
BENCHMARK(PlayDowntown)->Iterations(120)->Apply(InWallMilliseconds);

/// From a fresh run to the end of the first frame of "Game", drawn. The budget is 1.5 s.
void LoadGame(benchmark::State& state) {
    const Window window({.offscreen = true});
    for (auto _ : state) {
        Run run(DefaultPack());
        run.LoadFirstScene("Game");
        run.Frame();
        DrawAndWait();
    }
}
BENCHMARK(LoadGame)->Iterations(3)->Apply(InWallMilliseconds);

}  // namespace
