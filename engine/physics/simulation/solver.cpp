/*
 * Turns one step's bodies, touches, pivots and wheel goals into Bullet's own types, runs Bullet's
 * sequential impulse solver on them and copies the results back. Begin empties the lists, the Add
 * methods fill them and Solve reads them, all through one shared Problem. Touches, pivots and
 * goals find their bodies by a motion's index, so a body has to be added before them, or they act
 * on the immovable ground instead. The lists borrow motions and touches by address, which must
 * stay valid until Solve has written to them.
 */
#include "engine/physics/simulation/solver.hpp"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/shapes/bullet_values.hpp"
#include "engine/physics/simulation/pair.hpp"

namespace engine::simulation {
namespace {

/// Metres a second below which nothing bounces.
constexpr float kLeastBounceSpeed = 1.5f;
/// Metres that things may sink in, so that resting contacts last.
constexpr float kSlop = 0.001f;

btTransform ToTransform(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

/// The rows of a wheel.
class GoalConstraint final : public btTypedConstraint {
public:
    GoalConstraint(btRigidBody& body, const std::array<SpeedGoal, 3>& goals)
        : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body), goals_(goals) {}

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(goals_.size()), 0}; }
    void getInfo2(btConstraintInfo2* info) override {
        int row = 0;
        for (const SpeedGoal& goal : goals_) {
            // With this lever the row measures the speed of the goal's point and not of the centre
            // of mass. For a point 1 m below the centre and a direction along z it is (-1, 0, 0),
            // so a spin of -2 about x counts as 2 m/s.
            const Vec3 lever = Cross(goal.point - FromBullet(m_rbA.getCenterOfMassPosition()), goal.direction);
            for (int axis = 0; axis < 3; ++axis) {
                info->m_J1linearAxis[row + axis] = goal.direction[axis];
                info->m_J1angularAxis[row + axis] = lever[axis];
            }
            info->m_constraintError[row] = goal.speed;
            info->m_lowerLimit[row] = goal.minImpulse;
            info->m_upperLimit[row] = goal.maxImpulse;
            // Bullet lays its rows out in strides, so this is an offset in scalars and not a row
            // number.
            row += info->rowskip;
        }
    }
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    std::array<SpeedGoal, 3> goals_;
};

/// How the surfaces of two colliders act together.
struct Blend {
    Blend(const Collider& a, const Collider& b) {
        const auto frictionOf = [](const Collider& of) {
            return of.Material ? of.Material->Friction : Surface::kUsualFriction;
        };
        const auto bounceOf = [](const Collider& of) { return of.Material ? of.Material->Bounce : 0; };
        // The mean, unless either surface has no friction: 0.4 and 0.8 give 0.6, but 0 and 0.8
        // give 0.
        friction = std::min(frictionOf(a), frictionOf(b)) > 0 ? (frictionOf(a) + frictionOf(b)) / 2 : 0;
        bounce = std::max(bounceOf(a), bounceOf(b));
    }

    float friction;
    float bounce;
};

/// A touch as Bullet holds it.
struct SolvedTouch {
    Touch* touch;
    const btManifoldPoint* point;
    const btRigidBody* a;
    const btRigidBody* b;

    // Needs the velocities left by the solver. A touch that took an impulse while its gap is still
    // open will close later, so the impulse that would stop what closing speed remains is worked
    // out too: 2 m/s between two 1 kg bodies, met through their centres, gives 2 / (1 + 1) = 1.
    void ReadImpulse() const {
        touch->impulse = point->m_appliedImpulse;
        touch->impulseToCome = 0;
        if (touch->impulse <= 0 || point->getDistance() <= 0) return;
        const btVector3& normal = point->m_normalWorldOnB;
        const btVector3& place = point->m_positionWorldOnA;
        const float closing =
            normal.dot(b->getVelocityInLocalPoint(point->m_positionWorldOnB - b->getCenterOfMassPosition()) -
                       a->getVelocityInLocalPoint(place - a->getCenterOfMassPosition()));
        const float give = a->computeImpulseDenominator(place, normal) +
                           b->computeImpulseDenominator(point->m_positionWorldOnB, normal);
        touch->impulseToCome = std::max(0.0f, closing) / give;
    }
};

/// A list whose items keep their addresses, and are used again in the next step.
template <class T>
class Scratch {
public:
    template <class... Args>
    T& Make(Args&&... args) {
        if (used_ == items_.size()) items_.push_back(std::make_unique<std::optional<T>>());
        // Emplacing destroys the item left from an earlier step and builds the new one in its
        // place. Each item has its own allocation, so growing the list moves none of those already
        // handed out.
        return items_[used_++]->emplace(std::forward<Args>(args)...);
    }
    void Clear() { used_ = 0; }

private:
    std::vector<std::unique_ptr<std::optional<T>>> items_;
    std::size_t used_ = 0;
};

}  // namespace

struct Solver::Problem {
    btRigidBody& BodyOf(const Motion* motion) {
        // The table has null gaps for indices that were not added this step; those, like no motion
        // at all, fall to the ground.
        const bool added = motion && motion->index < std::ssize(byIndex) && byIndex[motion->index];
        return added ? *byIndex[motion->index] : ground;
    }

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btRigidBody ground{0, nullptr, nullptr};

    Scratch<btRigidBody> bodyStore;
    Scratch<btPersistentManifold> manifoldStore;
    Scratch<btGeneric6DofSpring2Constraint> pivotStore;
    Scratch<GoalConstraint> goalStore;

    std::vector<Motion*> motions;
    std::vector<btRigidBody*> byIndex;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
    std::vector<SolvedTouch> touches;
};

Solver::Solver() : problem_(std::make_unique<Problem>()) {
    btContactSolverInfo& settings = problem_->settings;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    settings.m_linearSlop = kSlop;
    // However shallow, an overlap is undone by moving and never by speed, which would throw things apart.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // The share of the depth beyond the slop that one step undoes: of 11 mm sunk, 10 count and
    // about 4 are taken back.
    settings.m_erp2 = 0.4f;
}

Solver::~Solver() = default;

// Comes before any Add of the step. The time must be above zero, since Bullet divides by it.
void Solver::Begin(float seconds) {
    Problem& problem = *problem_;
    problem.settings.m_timeStep = seconds;
    problem.bodyStore.Clear();
    problem.manifoldStore.Clear();
    problem.pivotStore.Clear();
    problem.goalStore.Clear();
    problem.motions.clear();
    problem.byIndex.clear();
    problem.bodies.clear();
    problem.manifolds.clear();
    problem.constraints.clear();
    problem.touches.clear();
}

void Solver::AddBody(Motion& motion) {
    Problem& problem = *problem_;
    btRigidBody& body = problem.bodyStore.Make(motion.Mass(), nullptr, nullptr);
    // A new btRigidBody has gyroscopic forces switched on, which the solver would add to the spin.
    body.setFlags(0);
    // Set before the transform, because setting that works out the inertia in world space from
    // this one.
    body.setInvInertiaDiagLocal(ToBullet(motion.InverseInertia()));
    body.setCenterOfMassTransform(ToTransform({motion.WorldCenter(), motion.pose.rotation}));
    body.setLinearVelocity(ToBullet(motion.Velocity()));
    body.setAngularVelocity(ToBullet(motion.Spin()));
    if (motion.index >= std::ssize(problem.byIndex)) problem.byIndex.resize(motion.index + 1);
    problem.byIndex[motion.index] = &body;
    problem.motions.push_back(&motion);
    problem.bodies.push_back(&body);
}

void Solver::AddTouches(Pair& pair) {
    Problem& problem = *problem_;
    btRigidBody& a = problem.BodyOf(pair.a->motion);
    btRigidBody& b = problem.BodyOf(pair.b->motion);
    // Both stand on the ground body, so there is nothing to move.
    if (&a == &b) return;
    const Blend blend(pair.a->collider, pair.b->collider);
    btPersistentManifold* manifold = nullptr;
    for (Touch& touch : pair.touches) {
        // A Bullet manifold has room for four points, so six touches take two manifolds, with four
        // and two.
        if (!manifold || manifold->getNumContacts() == MANIFOLD_CACHE_SIZE) {
            // The infinite threshold keeps Bullet from skipping points that are still far apart,
            // as those of a sweep can be.
            manifold = problem.manifolds.emplace_back(&problem.manifoldStore.Make(&a, &b, 0, kContactRange, kInfinity));
        }
        manifold->setNumContacts(manifold->getNumContacts() + 1);
        btManifoldPoint& point = manifold->getContactPoint(manifold->getNumContacts() - 1);
        point = btManifoldPoint({0, 0, 0}, {0, 0, 0}, ToBullet(touch.normal), touch.distance);
        // A sweep only slows the bodies so that they arrive at the surface; the next step finds how they really meet.
        point.m_positionWorldOnA =
            touch.ahead ? a.getCenterOfMassPosition() : ToBullet(touch.point + touch.normal * touch.distance);
        // Placed at each body's own centre of mass, a touch ahead has no lever and so changes no
        // spin.
        point.m_positionWorldOnB = touch.ahead ? b.getCenterOfMassPosition() : ToBullet(touch.point);
        point.m_combinedFriction = touch.ahead ? 0 : blend.friction;
        // The solver starts from this impulse, and ReadImpulse replaces it with the solved one, so
        // a lasting touch that keeps its value settles in fewer iterations.
        point.m_appliedImpulse = touch.impulse;
        if (blend.bounce > 0 && Dot(pair.relativeVelocity, touch.normal) > kLeastBounceSpeed) {
            point.m_combinedRestitution = blend.bounce;
            // Bullet adds the slop to the distance and takes any gap that is left off the speed of
            // the bounce. At -kSlop the sum is zero and the bounce is whole: a gap of 0.02 becomes
            // -0.001, while a depth of -0.01 stays.
            point.setDistance(std::min(touch.distance, -kSlop));
        }
        problem.touches.push_back({&touch, &point, &a, &b});
    }
}

void Solver::AddPivot(Motion* own, Motion* other, const Pivot& pivot) {
    constexpr int kFirstAngularAxis = 3;
    Problem& problem = *problem_;
    btRigidBody& a = problem.BodyOf(own);
    btRigidBody& b = problem.BodyOf(other);
    if (&a == &b) return;
    // Bullet wants each frame relative to its body. The ground's transform is the identity, so a
    // frame on it stays in world space.
    auto& joint = problem.pivotStore.Make(a, b, a.getWorldTransform().inverseTimes(ToTransform(pivot.own)),
                                          b.getWorldTransform().inverseTimes(ToTransform(pivot.other)));
    for (int axis = 0; axis < 3; ++axis) {
        joint.setLimit(axis, 0, 0);
        joint.setLimit(kFirstAngularAxis + axis, Radians(pivot.minAngles[axis]), Radians(pivot.maxAngles[axis]));
        // An axis whose limits are equal is locked already and needs no friction.
        if (pivot.frictionTorque <= 0 || pivot.minAngles[axis] == pivot.maxAngles[axis]) continue;
        joint.enableMotor(kFirstAngularAxis + axis, true);
        // The motor's target speed is left at zero, so it only resists turning, with at most this
        // torque.
        joint.setMaxMotorForce(kFirstAngularAxis + axis, pivot.frictionTorque);
    }
    problem.constraints.push_back(&joint);
}

void Solver::AddGoals(Motion& motion, const std::array<SpeedGoal, 3>& goals) {
    problem_->constraints.push_back(&problem_->goalStore.Make(problem_->BodyOf(&motion), goals));
}

void Solver::Solve(int iterations) {
    Problem& problem = *problem_;
    // With nothing to act on them, the bodies would come back with the velocities they brought.
    if (problem.manifolds.empty() && problem.constraints.empty()) return;
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    problem.settings.m_numIterations = iterations;
    problem.solver.solveGroup(problem.bodies.data(), count(problem.bodies), problem.manifolds.data(),
                              count(problem.manifolds), problem.constraints.data(), count(problem.constraints),
                              problem.settings, nullptr, nullptr);

    for (const SolvedTouch& touch : problem.touches) touch.ReadImpulse();
    for (Motion* motion : problem.motions) {
        const btRigidBody& body = problem.BodyOf(motion);
        motion->Velocity() = FromBullet(body.getLinearVelocity());
        motion->Spin() = FromBullet(body.getAngularVelocity());
        const Vec3 shift = FromBullet(body.getCenterOfMassPosition()) - motion->WorldCenter();
        // The solver moves a body only to undo an overlap; travel by velocity is not part of this
        // shift. One that was not pushed keeps its exact pose.
        if (shift == kZero) continue;
        // Bullet's constructor order is x, y, z, w, whereas Quat takes w first.
        const btQuaternion rotation = body.getOrientation();
        motion->Displace(shift, Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
    }
}

}  // namespace engine::simulation
