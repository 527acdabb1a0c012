/*
 * Carries a run from opening its packs to clearing its state, and fixes the order of work within a
 * frame. Other code registers functions for a phase through PhaseWork, and Do calls them between
 * the lifecycle hooks and the scheduler's turns. A frame takes input, runs as many fixed steps as
 * the clocks allow, then updates, draws and cleans up.
 */
#include "engine/scene/run.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/assets/pack.hpp"
#include "engine/core/clocks.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scene_changes.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {
namespace {

constexpr const char* kSettingsFile = "settings.json";

struct RunState {
    Json settings;
    bool focused = true;
    bool quitRequested = false;
};

PerRun<RunState> state;
PerRun<bool> developer{false};

using WorkList = std::multimap<std::pair<int, std::string>, void (*)()>;

// Being local, the table is built on first use, so a PhaseWork constructed during static
// initialization can already add to it. Its size relies on RunEnd being the last phase. Entries
// sort by order and then by name, so ties do not depend on who registered first.
WorkList& WorkOf(Phase phase) {
    static std::array<WorkList, static_cast<int>(Phase::RunEnd) + 1> work;
    return work[static_cast<int>(phase)];
}

void Do(Phase phase) {
    for (const auto& entry : WorkOf(phase)) Guarded(nullptr, entry.second);
}

void ReadSettings() {
    if (!Pack::Has(kSettingsFile)) return;
    state->settings = Pack::ReadJson(kSettingsFile);
    const Json* rate = state->settings.Find("stepsPerSecond");
    if (!rate) return;
    if (!rate->IsNumber() || rate->AsFloat() < 1)
        throw Error("{}: \"stepsPerSecond\" must be at least 1", kSettingsFile);
    // 50 steps per second give 0.02. The deltas are set as well, so they hold a usable value
    // before the first frame.
    clocks.step = clocks.delta = clocks.unscaledDelta = 1 / rate->AsFloat();
}

void Step() {
    Do(Phase::StepBegin);
    Lifecycle::Get().Visit(Hook::Step);
    Do(Phase::StepAnimation);
    Do(Phase::Simulation);
    // Comes after the simulation, since routines waiting for the step expect its results.
    Scheduler::Get().AfterStep();
    Do(Phase::StepEnd);
    clocks.EndStep();
}

}  // namespace

PhaseWork::PhaseWork(Phase phase, const char* name, void (*work)(), int order) {
    WorkOf(phase).emplace(std::pair(order, name), work);
}

Run::Run(const RunOptions& options) {
    // Must precede ReadSettings, which writes the step length into the clocks.
    clocks = {};
    *developer = options.developer;
    Random() = RandomStream(options.seed);
    try {
        Pack::Open(options.packs);
        ReadSettings();
        Layers::NameOf(0);  // Reads the layers now, while a damaged file can still stop the start.
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the state is reset here.
        detail::ResetRunState();
        throw;
    }
    Do(Phase::RunBegin);
}

Run::~Run() {
    Lifecycle& lifecycle = Lifecycle::Get();
    // Quitting is announced while the scenes still exist. RunEnd work comes after scenes and
    // templates are emptied but before the reset, so it can still read the settings.
    lifecycle.NotifyQuit();
    lifecycle.Empty(lifecycle.RunningScenes());
    AssetLibrary::Get().Close();
    lifecycle.templates.roots.clear();
    Do(Phase::RunEnd);
    detail::ResetRunState();
}

void Run::LoadFirstScene(const std::string& name) {
    Scenes::Load(name.empty() ? Within(kSettingsFile, [] { return Settings().At("firstScene").AsString(); }) : name);
    // Applied at once, so the scene need not wait for the end of a first frame.
    ApplySceneChanges();
    if (name.empty()) Do(Phase::FirstSceneLoaded);
}

void Run::Frame(float realSeconds) {
    Lifecycle& lifecycle = Lifecycle::Get();
    clocks.BeginFrame(realSeconds);
    Do(Phase::Input);
    Do(Phase::Pointers);
    lifecycle.StartPending();
    while (clocks.BeginStep()) Step();

    lifecycle.Visit(Hook::Frame);
    Scheduler::Get().AfterFrameHooks();
    Do(Phase::Navigation);
    Do(Phase::Animation);
    lifecycle.Visit(Hook::LateFrame);
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Sound, Phase::Draw}) Do(phase);

    Scheduler::Get().AtEndOfFrame();
    // Follows drawing and the end-of-frame waits, so destroyed objects are collected and scenes
    // changed when no hook of this frame is still to come.
    lifecycle.CollectDestroyed();
    ApplySceneChanges();
    Do(Phase::FrameEnd);
}

void Run::Frame() { Frame(clocks.step); }

void Run::SetFocused(bool focused) {
    // Tells the lifecycle only about real changes; losing focus counts as a pause.
    if (std::exchange(state->focused, focused) != focused) Lifecycle::Get().NotifyPause(!focused);
}

const Json& Run::Settings() { return state->settings; }
void Run::RequestQuit() { state->quitRequested = true; }
bool Run::QuitRequested() { return state->quitRequested; }

bool Run::Developer() { return *developer; }

}  // namespace engine
