/*
 * Moves the bodies on by one step, then tells the listeners about the touches. A step numbers the
 * bodies, groups those that joints link, applies springs and accelerations, finds touches, and
 * puts whole groups to sleep or wakes them before the solver runs over what still moves. The
 * phases share the body indices, the groups and the touches, so their order matters. Solved poses
 * reach the objects only in the write-back near the end.
 */
#include <numeric>

#include "engine/physics/simulation/busy_clock.hpp"
#include "engine/physics/simulation/world.hpp"

namespace engine::simulation {
namespace {

constexpr int kIterations = 10;
/// A chain of joints takes longer to agree.
constexpr int kJointIterations = 32;

}  // namespace

// Each body starts as its own leader: a group is led by the index whose entry is itself.
void World::Groups::Reset(std::size_t count) {
    leaders_.resize(count);
    std::iota(leaders_.begin(), leaders_.end(), 0);
}

// Follows the leaders to the one that leads itself and shortens the path on the way, which keeps
// later lookups quick. With leaders {1, 2, 2}, Of(0) points entry 0 straight at 2 and returns 2.
int World::Groups::Of(int index) {
    while (leaders_[index] != index) index = leaders_[index] = leaders_[leaders_[index]];
    return index;
}

void World::Step(float seconds) {
    {
        // Its scope closes before the notices go out, so it does not span the listeners' own work.
        const BusyClock busy;
        Simulate(seconds);
    }
    notices_.Deliver();
}

void World::Simulate(float seconds) {
    Refresh(false);
    NumberBodies();
    ConnectJoints();
    PressSprings(seconds);
    Accelerate(seconds);
    FindTouches(seconds);
    SettleSleep();
    // A body belongs to one of the two passes, by whether its island holds a joint, so islands
    // without joints are spared the longer run.
    Solve(false, seconds);
    Solve(true, seconds);
    Advance(seconds);
    WriteBack();
    // Rules that read the wheels before the next step must see them as they are now, or what they add oscillates.
    for (Suspension& suspension : suspensions_) suspension.Probe(space_);
    for (const auto& pair : space_.Pairs()) notices_.Note(*pair);
}

void World::NumberBodies() {
    // The sort must come before the numbering, since an index is a place in motions_ and later
    // phases look bodies up by it. Being stable, it keeps bodies of equal depth in their order.
    if (!std::exchange(motionsInOrder_, true)) std::ranges::stable_sort(motions_, {}, &Motion::depth);
    int index = 0;
    for (Motion* motion : motions_) {
        motion->index = index++;
        motion->jointed = false;
        motion->NoteSwitches();
    }
}

void World::ConnectJoints() {
    groups_.Reset(motions_.size());
    for (Link& link : links_) {
        if (!link.Connect()) continue;
        // Marking one side is enough: both bodies share a group, and SettleSleep spreads the mark
        // over it.
        link.Own()->jointed = true;
        if (link.Other()) groups_.Join(*link.Own(), *link.Other());
    }
    // Taken before SettleSleep merges touching bodies into the same groups, so an assembly is held
    // together by joints alone.
    for (Motion* motion : motions_) motion->assembly = groups_.Of(motion->index);
    // The leader's flag stands for its whole assembly: one member that does not want sleep clears
    // it, and the loop below then wakes the others. Nothing falls asleep here.
    for (Motion* motion : motions_) {
        if (!motion->WantsSleep()) motions_[motion->assembly]->asleep = false;
    }
    for (Motion* motion : motions_) motion->asleep = motion->asleep && motions_[motion->assembly]->asleep;
}

void World::PressSprings(float seconds) {
    std::vector<Wheelbase> wheelbases(suspensions_.empty() ? 0 : motions_.size());
    for (Suspension& suspension : suspensions_) {
        suspension.Connect();
        suspension.Probe(space_);
        if (const Motion* motion = suspension.Carried()) wheelbases[motion->index].Add(suspension.Place());
    }
    // A second loop, because a spring is pressed with the wheelbase of its body, which is complete
    // only when all the wheels have been added.
    for (Suspension& suspension : suspensions_) {
        const Motion* motion = suspension.Carried();
        if (motion && motion->IsMoving()) suspension.Press(wheelbases[motion->index], seconds);
    }
}

void World::Accelerate(float seconds) {
    for (Motion* motion : motions_) {
        if (!motion->IsMoving()) continue;
        motion->Accelerate(seconds);
        // The distance covered in this step, with the velocity read after accelerating: 10 m/s for
        // 0.02 s gives 0.2 m.
        for (Proxy* proxy : motion->proxies) space_.Claim(*proxy, motion->Velocity() * seconds);
    }
}

void World::FindTouches(float seconds) {
    for (const auto& pair : space_.Pairs()) pair->FindTouches(seconds);
    for (const Motion* motion : motions_) {
        if (!motion->IsMoving()) continue;
        for (const Proxy* proxy : motion->proxies) DropHiddenTouches(*proxy);
    }
}

// Bodies that touch or are joined sleep and wake together.
void World::SettleSleep() {
    for (const auto& pair : space_.Pairs()) {
        // Both must be dynamic, or a fixed floor would tie all that stands on it into one island.
        if (!pair->touches.empty() && pair->a->Dynamic() && pair->b->Dynamic())
            groups_.Join(*pair->a->motion, *pair->b->motion);
    }
    struct Island {
        bool restless = false;
        bool jointed = false;
    };
    std::vector<Island> islands(motions_.size());
    for (const Motion* motion : motions_) {
        Island& island = islands[groups_.Of(motion->index)];
        island.restless |= !motion->WantsSleep();
        island.jointed |= motion->jointed;
    }
    for (Motion* motion : motions_) {
        const Island& island = islands[groups_.Of(motion->index)];
        motion->nearJoints = island.jointed;
        // Set both ways: a sleeper wakes when its island gains a restless body, and an island
        // sleeps once all its bodies want to.
        motion->asleep = !island.restless;
        if (motion->asleep) motion->Stop();
    }
}

void World::Solve(bool nearJoints, float seconds) {
    // Null stands for a side of a link, or a wheel, that has no body.
    const auto takesPart = [&](const Motion* motion) {
        return motion && motion->IsMoving() && motion->nearJoints == nearJoints;
    };
    if (std::ranges::none_of(motions_, takesPart)) return;
    solver_.Begin(seconds);
    for (Motion* motion : motions_) {
        if (takesPart(motion)) solver_.AddBody(*motion);
    }
    for (const Link& link : links_) {
        if (link.Own() && (takesPart(link.Own()) || takesPart(link.Other()))) link.AddTo(solver_);
    }
    for (const Suspension& suspension : suspensions_) {
        if (takesPart(suspension.Carried())) suspension.AddTo(solver_, seconds);
    }
    for (const auto& pair : space_.Pairs()) {
        if (!pair->touches.empty()) solver_.AddTouches(*pair);
    }
    solver_.Solve(nearJoints ? kJointIterations : kIterations);
}

void World::Advance(float seconds) {
    for (Suspension& suspension : suspensions_) suspension.Roll(seconds);
    for (Motion* motion : motions_) {
        if (motion->IsMoving()) motion->Advance(seconds);
    }
    // Mended last, when the bodies on both sides have moved.
    for (const Link& link : links_) link.Mend();
}

void World::WriteBack() {
    for (Motion* motion : motions_) {
        // A sleeping body counts as written when a parent has just carried it off, and is put back.
        if (!motion->IsDynamic() || (motion->asleep && !motion->written)) continue;
        Object& host = motion->body.Host();
        // Parents come first in motions_, so a child that its parent has just carried along still
        // gets its own solved pose afterwards.
        host.SetPose(motion->pose.position, motion->pose.rotation);
        // Only a pose that has been read reports the next write.
        host.PoseVersion();
        motion->written = false;
    }
    Refresh(true);
}

}  // namespace engine::simulation
