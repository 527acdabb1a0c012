#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/renderer.hpp"

inline void DrawAndWait() {
    engine::Renderer::DrawFrame();
    engine::Renderer::Finish();
}

/// Times the drawing of the scene as it stands.
inline void MeasureDrawing(benchmark::State& state) {
    // The first frame compiles the shaders.
    DrawAndWait();
    for (auto _ : state) DrawAndWait();
    state.counters["draws"] = engine::Renderer::LastFrame().drawCalls;
    state.counters["triangles"] = engine::Renderer::LastFrame().triangles;
}

/// The software renderer works on many threads, so both the wall clock and their summed time are shown.
inline void InWallMilliseconds(benchmark::internal::Benchmark* measured) {
    measured->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
