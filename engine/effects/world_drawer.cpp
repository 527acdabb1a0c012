/*
 * Keeps the list of enabled drawers and runs them: a phase advances each by the frame's time, and
 * a painter lets each add its triangles to the batches. `OnEnable` and `OnDisable` enter and leave
 * the list, so an override has to call them too, as `Trail` does.
 */
#include "engine/effects/world_drawer.hpp"

#include "engine/render/painters.hpp"

namespace engine {

/// The live drawers of the run.
class WorldDrawers {
public:
    void Add(WorldDrawer& drawer) {
        drawer.liveSlot_ = live_.size();
        live_.push_back(&drawer);
    }
    void Remove(const WorldDrawer& drawer) {
        // The last drawer fills the hole and takes over its slot: removing A from A, B, C leaves
        // C, B. The list therefore keeps no order.
        live_[drawer.liveSlot_] = live_.back();
        live_.back()->liveSlot_ = drawer.liveSlot_;
        live_.pop_back();
    }
    void Advance() const {
        for (WorldDrawer* drawer : live_) drawer->Advance(Time::Delta());
    }
    void Paint(WorldBatches& batches) const {
        for (const WorldDrawer* drawer : live_) Guarded(drawer, [&] { drawer->Paint(batches); });
    }

private:
    std::vector<WorldDrawer*> live_;
};

namespace {

PerRun<WorldDrawers> drawers;

const PhaseWork advance{Phase::Effects, "effects", [] { drawers->Advance(); }};
const WorldPainter painter{[](WorldBatches& batches) { drawers->Paint(batches); }};

}  // namespace

DESCRIBE(WorldDrawer) { FIELDS(Material, Color, Order); }

Material& WorldDrawer::OwnMaterial() {
    // A material assigned since the last call is copied anew, which destroys the old copy and ends
    // references to it.
    if (!ownMaterial_ || Material.Get() != ownMaterial_.get()) {
        auto copy = Material ? std::make_unique<engine::Material>(*Material) : std::make_unique<engine::Material>();
        if (!Material) copy->Shading = Shading::Transparent;
        ownMaterial_ = std::move(copy);
        Material = ownMaterial_.get();
    }
    return *ownMaterial_;
}

void WorldDrawer::OnEnable() { drawers->Add(*this); }

void WorldDrawer::OnDisable() { drawers->Remove(*this); }

}  // namespace engine
