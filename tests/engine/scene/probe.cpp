/*
 * Appends to one string that every probe shares, so that a test can compare the order of hooks
 * across objects as text, and lists acts that a component may do to its own object. Note fills the
 * string and Take empties it, so a test takes the notes of its setup before the part that matters.
 */
#include "tests/engine/scene/probe.hpp"

namespace {

/// Outlives the run, so that its last hooks can be read.
std::string notes;

class EarlyProbe final : public Probe {
public:
    static void Describe(engine::Type<EarlyProbe>& type);
};

DESCRIBE(EarlyProbe) { type.RunOrder(-1); }

}  // namespace

DESCRIBE(Probe) {
    FIELDS(Busy);
    METHODS(Note);
}

const std::array<Mischief, 9> kMischief{{
    {"destroy", [](Probe& probe) { probe.Host().Destroy(); }},
    {"destroy now", [](Probe& probe) { probe.Host().DestroyNow(); }},
    {"destroy the parent now", [](Probe& probe) { probe.Host().Root()->DestroyNow(); }},
    {"remove now", [](Probe& probe) { probe.RemoveNow(); }},
    {"deactivate", [](Probe& probe) { probe.Host().SetActive(false); }},
    {"blink", [](Probe& probe) { probe.Host().SetActive(false), probe.Host().SetActive(true); }},
    {"move to the root", [](Probe& probe) { probe.Host().SetParent({}); }},
    {"move under an inactive object",
     [](Probe& probe) { probe.Host().SetParent(engine::Scenes::FindObject("Off", engine::Inactive::Include)); }},
    {"throw", [](Probe&) { throw engine::Error("mischief"); }},
}};

std::string Probe::Take() { return std::exchange(notes, {}); }

void Probe::Note(const std::string& hook) {
    notes += (notes.empty() ? "" : " ") + Host().Name() + "." + hook;
    // The note comes first, so a hook whose action throws or destroys the object is still on
    // record.
    if (const auto action = *Action) action(*this, hook);
}
