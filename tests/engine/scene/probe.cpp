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

std::string Probe::Take() { return std::exchange(notes, {}); }

void Probe::Note(const std::string& hook) {
    notes += (notes.empty() ? "" : " ") + Host().Name() + "." + hook;
    if (const auto action = *Action) action(*this, hook);
}
