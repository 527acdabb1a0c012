/*
 * Holds the world of the current run, steps it in the simulation phase and keeps its lists right
 * as motions, joints and wheels come and go. Poses written from outside are queued by NoteWritten,
 * and Refresh takes them all in before the space reads its changed colliders.
 */
#include "engine/physics/simulation/world.hpp"

namespace engine::simulation {
namespace {

PerRun<World> world;

const PhaseWork kSimulation(Phase::Simulation, "physics", [] {
    if (World* used = world.Peek()) used->Step(Time::Step());
});

}  // namespace

World& World::Get() { return *world; }

World& World::Current() {
    world->Refresh(false);
    return *world;
}

void World::Add(Motion& motion) {
    motions_.push_back(&motion);
    NoteReparented(motion);
    // Colliders below the new body may have counted as scenery or as another body's, so each looks
    // up its place again.
    for (const Ref<Collider>& collider : motion.body.FindAllInChildren<Collider>()) {
        if (Proxy* proxy = Proxy::Of(*collider)) space_.NoteChange(*proxy, Proxy::kPlace);
    }
}

void World::Remove(Motion& motion) {
    std::erase(motions_, &motion);
    // Otherwise the next Refresh would follow a pointer to a motion that has gone.
    std::erase(written_, &motion);
    for (Proxy* proxy : motion.proxies) {
        proxy->motion = nullptr;
        space_.NoteChange(*proxy, Proxy::kPlace);
    }
}

void World::NoteWritten(Motion& motion) {
    // The flag keeps a motion from being queued twice.
    if (!std::exchange(motion.written, true)) written_.push_back(&motion);
}

void World::NoteReparented(Motion& motion) {
    motion.depth = 0;
    for (Ref<Object> above = motion.body.Host().Parent(); above; above = above->Parent()) ++motion.depth;
    motionsInOrder_ = false;
    NoteWritten(motion);
}

void World::Remove(const Joint& joint) {
    const auto link = std::ranges::find_if(links_, [&](const Link& each) { return each.Is(joint); });
    if (link == links_.end()) return;
    // Bodies that the joint held up must wake, which needs the link before it is erased.
    link->WakeBodies();
    links_.erase(link);
}

void World::Remove(const Wheel& wheel) {
    std::erase_if(suspensions_, [&](const Suspension& each) { return each.Is(wheel); });
}

void World::Refresh(bool bySimulation) {
    for (Motion* motion : written_) {
        if (!std::exchange(motion->written, false)) continue;
        motion->pose = Pose::Of(motion->body.Host());
        motion->Wake();
    }
    written_.clear();
    space_.Refresh(bySimulation);
}

}  // namespace engine::simulation
