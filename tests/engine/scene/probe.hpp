#pragma once

#include "tests/support/run_test.hpp"

/// Notes each of its hooks as "Object.Hook", and can be told to do something inside one.
class Probe : public engine::Component {
public:
    static void Describe(engine::Type<Probe>& type);

    /// The hooks noted since the last call, separated by blanks.
    static std::string Take();

    void Note(const std::string& hook);

    /// Runs inside every hook, with the hook's name.
    static inline engine::PerRun<std::function<void(Probe&, const std::string&)>> Action;

    /// Also note the hooks that come every frame.
    bool Busy = false;

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnStep() override { NoteIfBusy("Step"); }
    void OnFrame() override { NoteIfBusy("Frame"); }
    void OnLateFrame() override { NoteIfBusy("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnAppQuit() override { Note("Quit"); }

    void NoteIfBusy(const std::string& hook) {
        if (Busy) Note(hook);
    }
};

/// Something that a component may do to its own object inside one of its callbacks. "Off" is an inactive object
/// that the test provides.
struct Mischief {
    const char* name;
    void (*act)(Probe& probe);
};
extern const std::array<Mischief, 9> kMischief;

/// A test that starts with no notes.
class ProbeTest : public RunTest {
protected:
    ProbeTest() { Probe::Take(); }
};
