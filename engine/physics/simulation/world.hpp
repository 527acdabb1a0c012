#pragma once

#include "engine/physics/simulation/link.hpp"
#include "engine/physics/simulation/notices.hpp"
#include "engine/physics/simulation/space.hpp"
#include "engine/physics/simulation/suspension.hpp"

namespace engine::simulation {

/// The live bodies, colliders, joints and wheels of the run, and the step that moves them.
///
/// Components only note here what was written to them. It is read when next needed, by a query or a step.
class World {
public:
    static World& Get();
    /// With all that was written read in.
    static World& Current();

    Space& Colliders() { return space_; }

    void Add(Motion& motion);
    void Remove(Motion& motion);
    void NoteWritten(Motion& motion);
    void NoteReparented(Motion& motion);
    void Add(Joint& joint) { links_.emplace_back(joint); }
    void Remove(const Joint& joint);
    void Add(Wheel& wheel) { suspensions_.emplace_back(wheel); }
    void Remove(const Wheel& wheel);

    /// Simulates, then tells the listeners what began, went on and ended.
    void Step(float seconds);

private:
    /// Sets of bodies, by index, that are merged as links between them are found.
    class Groups {
    public:
        void Reset(std::size_t count);
        int Of(int index);
        void Join(const Motion& a, const Motion& b) { leaders_[Of(a.index)] = Of(b.index); }

    private:
        std::vector<int> leaders_;
    };

    void Refresh(bool bySimulation);
    void Simulate(float seconds);
    void NumberBodies();
    void ConnectJoints();
    void PressSprings(float seconds);
    void Accelerate(float seconds);
    void FindTouches(float seconds);
    void SettleSleep();
    void Solve(bool nearJoints, float seconds);
    void Advance(float seconds);
    void WriteBack();

    Space space_;
    /// Parents before their children.
    std::vector<Motion*> motions_;
    bool motionsInOrder_ = true;
    std::vector<Motion*> written_;
    std::vector<Link> links_;
    std::vector<Suspension> suspensions_;
    Groups groups_;
    Solver solver_;
    Notices notices_;
};

}  // namespace engine::simulation
