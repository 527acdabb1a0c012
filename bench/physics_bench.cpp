/*
 * Steps the same town in the engine and in plain Bullet, and reports the median step time of each
 * and their ratio. Both towns are laid out from the constants and place functions below, so a
 * change there reaches both. Each town offers Step and Driven: the first sets motor force and
 * walking speed and then advances the world, the second tells how far the first car has come.
 * After a shared warm-up, every measured iteration steps one town and then the other.
 */
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.hpp"
#include "engine/physics/shapes/bullet_values.hpp"

using namespace engine;
using simulation::ToBullet;

namespace {

// A town of 4,000 boxes, in whose streets cars drive and walkers walk along the houses.
constexpr int kHouses = 3999;
constexpr int kCars = 20;
constexpr int kWalkers = 30;
constexpr int kHousesInRow = 64;
constexpr float kHouseSpacing = 16;
constexpr Vec3 kHouseSize{8, 10, 8};
constexpr Vec3 kGroundCenter{500, -1, 500};
constexpr Vec3 kGroundSize{1200, 2, 1200};
constexpr Vec3 kCarSize{1.8f, 1, 4.2f};
constexpr std::array<Vec3, 4> kWheelPlaces{
    {{-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}}};
constexpr float kCarSpeed = 15;
constexpr float kWalkingSpeed = 1.5f;
constexpr int kWarmUpSteps = 60;
constexpr int kMeasuredSteps = 2000;
constexpr double kAllowedRatio = 1.5;

// Rows of 64 houses along x: house 130 is third in the third row, at (32, 5, 32). Five metres is
// half the height, so houses stand on the ground, whose top is at y = 0.
Vec3 HousePlace(int house) { return Vec3(house % kHousesInRow, 0, house / kHousesInRow) * kHouseSpacing + kUp * 5.0f; }
// Halfway between two houses: car 0 is at x = 8, with walls at 4 and 12, so it can drive along z
// without hitting any.
Vec3 CarPlace(int car) { return {(car + 0.5f) * kHouseSpacing, 0.8f, 0}; }
// The wall is 4 m from the house's centre and the capsule's radius is 0.3, which leaves a gap of
// 0.1 m.
Vec3 WalkerPlace(int walker) { return {walker * kHouseSpacing + 4.4f, 0.9f, 20}; }
// Full torque below 15 m/s and none from there on, so the cars settle around that speed.
float MotorTorqueAt(float speed) { return speed < kCarSpeed ? 300 : 0; }

/// The town as objects and components.
class EngineTown {
public:
    EngineTown() {
        Place(kGroundCenter)->Add<BoxCollider>()->SetSize(kGroundSize);
        for (int house = 0; house < kHouses; ++house) Place(HousePlace(house))->Add<BoxCollider>()->SetSize(kHouseSize);
        slippery_.Friction = 0;
        for (int car = 0; car < kCars; ++car) AddCar(Place(CarPlace(car)));
        for (int walker = 0; walker < kWalkers; ++walker) AddWalker(Place(WalkerPlace(walker)));
    }

    void Step() {
        for (const auto& [body, wheel] : wheels_) wheel->MotorTorque = MotorTorqueAt(body->Speed());
        // The vertical speed is kept, so gravity still acts on the walkers.
        for (const Ref<Body>& walker : walkers_) walker->SetVelocity({0, walker->Velocity().y, kWalkingSpeed});
        run_.Frame();
    }
    // Cars start at z = 0, so the position is also the distance.
    float Driven() const { return wheels_.front().first->Host().Position().z; }

private:
    static Ref<Object> Place(Vec3 position) {
        const Ref<Object> object = Object::Create("Thing");
        object->SetPosition(position);
        return object;
    }

    void AddCar(Ref<Object> car) {
        car->Add<BoxCollider>()->SetSize(kCarSize);
        const Ref<Body> body = car->Add<Body>();
        body->Mass = 1200;
        for (const Vec3& place : kWheelPlaces) {
            const Ref<Object> mount = Object::Create("Wheel", car);
            mount->SetLocalPosition(place);
            wheels_.emplace_back(body, mount->Add<Wheel>());
        }
    }

    void AddWalker(Ref<Object> walker) {
        const Ref<CapsuleCollider> capsule = walker->Add<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        capsule->Material = slippery_;
        walkers_.push_back(walker->Add<Body>());
        walkers_.back()->Locks = {true, true, true};
    }

    // Declared first, so the run exists before the constructor creates objects and outlasts the
    // references below.
    Run run_{{.packs = {Pack::ProgramFolder() + "/pack"}}};
    Surface slippery_;
    std::vector<std::pair<Ref<Body>, Ref<Wheel>>> wheels_;
    std::vector<Ref<Body>> walkers_;
};

/// The same town on Bullet's own world and vehicle, with its scenery left alone between steps.
class BareTown {
public:
    BareTown() {
        world_.setGravity(ToBullet(Physics::kGravity));
        // Bullet then refreshes bounding boxes only for active objects, so the sleeping scenery
        // costs nothing here.
        world_.setForceUpdateAllAabbs(false);
        // Its vehicles drive only on bodies.
        AddBody(groundShape_, 0, kGroundCenter).forceActivationState(ISLAND_SLEEPING);
        for (int house = 0; house < kHouses; ++house) AddScenery(houseShape_, HousePlace(house));
        // Rebuilds the broadphase trees once the scenery is in and before anything that moves is
        // added.
        broadphase_.optimize();
        for (int car = 0; car < kCars; ++car) AddCar(AddBody(carShape_, 1200, CarPlace(car)));
        for (int index = 0; index < kWalkers; ++index) {
            btRigidBody& walker = *walkers_.emplace_back(&AddBody(walkerShape_, 75, WalkerPlace(index)));
            walker.setAngularFactor(0);
            walker.setFriction(0);
        }
    }

    void Step() {
        for (btRaycastVehicle& car : cars_) {
            // Bullet takes a force where the engine's wheel takes a torque, hence the division by
            // the radius: 300 / 0.35 is about 857 N per wheel.
            const float force = MotorTorqueAt(car.getRigidBody()->getLinearVelocity().length()) / kWheelRadius;
            for (int wheel = 0; wheel < car.getNumWheels(); ++wheel) car.applyEngineForce(force, wheel);
        }
        for (btRigidBody* walker : walkers_)
            walker->setLinearVelocity({0, walker->getLinearVelocity().y(), kWalkingSpeed});
        // With zero substeps allowed, Bullet makes a single step of exactly this length instead of
        // saving up time for fixed ones.
        world_.stepSimulation(Time::Step(), 0);
    }
    float Driven() const { return cars_.front().getRigidBody()->getCenterOfMassPosition().z(); }

private:
    static constexpr float kWheelRadius = 0.35f;

    void AddScenery(btCollisionShape& shape, Vec3 position) {
        btCollisionObject& object = scenery_.emplace_back();
        object.setCollisionShape(&shape);
        object.getWorldTransform().setOrigin(ToBullet(position));
        object.setActivationState(ISLAND_SLEEPING);
        world_.addCollisionObject(&object);
    }

    btRigidBody& AddBody(btCollisionShape& shape, float mass, Vec3 position) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies_.emplace_back(mass, nullptr, &shape, inertia);
        // Without a motion state the body starts at the origin, so it must be put in place before
        // the world computes its bounds.
        body.getWorldTransform().setOrigin(ToBullet(position));
        // Keeps cars and walkers awake. Bullet's setActivationState cannot leave this state again,
        // which is why the ground has to be forced to sleep.
        body.setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(&body);
        return body;
    }

    void AddCar(btRigidBody& body) {
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 28;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 3;
        btRaycastVehicle& car = cars_.emplace_back(tuning, &body, &rays_);
        // Right, up and forward are the x, y and z axes.
        car.setCoordinateSystem(0, 1, 2);
        for (const Vec3& place : kWheelPlaces) {
            car.addWheel(ToBullet(place), ToBullet(kDown), ToBullet(kLeft), 0.25f, kWheelRadius, tuning, place.z > 0);
        }
        world_.addAction(&car);
    }

    // Bullet's boxes take half extents.
    btBoxShape groundShape_{ToBullet(kGroundSize / 2.0f)};
    btBoxShape houseShape_{ToBullet(kHouseSize / 2.0f)};
    btBoxShape carShape_{ToBullet(kCarSize / 2.0f)};
    // Bullet's capsule height leaves out the round ends: 1.2 + 2 * 0.3 gives the 1.8 m of the
    // engine's walkers.
    btCapsuleShape walkerShape_{0.3f, 1.2f};
    std::deque<btCollisionObject> scenery_;
    std::deque<btRigidBody> bodies_;
    std::deque<btRaycastVehicle> cars_;
    std::vector<btRigidBody*> walkers_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Must stay below the shapes, objects, broadphase and dispatcher. Members are destroyed from
    // last to first, and the world still uses these in its destructor.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDefaultVehicleRaycaster rays_{&world_};
};

template <class Town>
double MillisecondsOfStep(Town& town) {
    const double start = Time::Stopwatch();
    town.Step();
    return (Time::Stopwatch() - start) * 1000;
}

// Sorts the caller's vector in place and takes the upper middle: of 2,000 values, the one at index
// 1000. A few interrupted steps hardly shift it. The vector must not be empty.
double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two towns take turns, so that whatever else the machine does slows both alike.
void PhysicsStep(benchmark::State& state) {
    EngineTown ours;
    BareTown bare;
    for (int step = 0; step < kWarmUpSteps; ++step) {
        ours.Step();
        bare.Step();
    }
    std::vector<double> ourTimes;
    std::vector<double> bareTimes;
    for ([[maybe_unused]] auto iteration : state) {
        ourTimes.push_back(MillisecondsOfStep(ours));
        bareTimes.push_back(MillisecondsOfStep(bare));
    }
    state.counters["engine_ms"] = Median(ourTimes);
    state.counters["bare_bullet_ms"] = Median(bareTimes);
    state.counters["ratio"] = Median(ourTimes) / Median(bareTimes);
    state.counters["allowed_ratio"] = kAllowedRatio;
    state.SetLabel(fmt::format("cars drove {:.0f} m and {:.0f} m", ours.Driven(), bare.Driven()));
}

// The library's own time covers a step of both towns together; the separate times are in the
// counters.
BENCHMARK(PhysicsStep)->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

}  // namespace
