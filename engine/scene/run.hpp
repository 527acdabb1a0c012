#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace engine {

/// The places in a run where the engine's other layers do their work, in the order they come.
enum class Phase {
    RunBegin,
    FirstSceneLoaded,
    // Each frame:
    Input,
    Pointers,
    // Each physics step due: StepBegin, `OnStep`, StepAnimation, Simulation, routines waiting for the step, StepEnd.
    StepBegin,
    StepAnimation,
    Simulation,
    StepEnd,
    // `OnFrame`, timed calls and routines, then:
    Navigation,
    Animation,
    // `OnLateFrame`, then:
    Effects,
    Layout,
    Sound,
    Draw,
    // End-of-frame routines, destruction and scene changes, then:
    FrameEnd,
    // After the last object is gone and before the run's statics are reset.
    RunEnd,
};

/// Has `work` called in a phase of every run. Define one at namespace scope. Lower orders go first, then by name.
struct PhaseWork {
    PhaseWork(Phase phase, const char* name, void (*work)(), int order = 0);
};

struct RunOptions {
    /// The folders of the pack, earlier ones hiding later ones. A run without any has only what `Pack::Provide` adds.
    std::vector<std::string> packs;
    std::uint64_t seed = 1;
    /// Opens the developer overlay, the demo scenes and the test panels.
    bool developer = false;
};

/// One run of the game, from an empty world to quitting. There is one at a time.
class Run {
public:
    /// Throws when the pack is missing or its settings are damaged.
    explicit Run(const RunOptions& options = {});
    /// Delivers the quit hooks, destroys everything and resets the run's statics.
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Loads a scene now, by default the pack's "firstScene". Throws when it is damaged.
    void LoadFirstScene(const std::string& name = {});

    /// One frame that took this much real time. A time close to the step counts as exactly the step.
    /// Throws only when a scene that was asked for turns out to be damaged.
    void Frame(float realSeconds);
    /// One frame of exactly one step's length.
    void Frame();

    /// Delivers the pause hook.
    void SetFocused(bool focused);

    /// The pack's "settings.json"; null without one.
    static const Json& Settings();
    /// Asks whoever drives the run to end it after this frame.
    static void RequestQuit();
    static bool QuitRequested();
    /// Whether this run was started for the game's developers.
    static bool Developer();
};

}  // namespace engine
