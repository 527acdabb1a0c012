/*
 * Helpers for physics and scenery that mostly work apart, except that a hero moved out of a
 * building also has its tunnelling guard reset. The building trigger walks at random from the
 * hero's position until a ray finds ground with room for the body. The tunnelling guard casts a
 * ray along the path covered since the last physics step and pulls the body back from what it
 * crossed. The others hold a dangling body near its parent, turn the sky and activate the city.
 */
#include "game/foundation/props/world_helpers.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "engine/render/atmosphere.hpp"
#include "game/character/locomotion/animation_controller.hpp"

using namespace engine;

// Building

REGISTER_TYPE(DontGoTrowBuilding);

// A ray that meets nothing is a failed try; when the last one meets nothing too, the hero stays where it is. A ray
// that starts inside a block taller than its start meets the ground under the block, so a spot is taken only where the
// hero's body would stand clear of every wall.
std::optional<Vec3> DontGoTrowBuilding::FindGround(Vec3 from) {
    const LayerMask walls = LayerMask::Of({"Terrain", "SimpleStaticObject", "ComplexStaticObject", "BigDynamic"});
    // The capsule's end centres lie one radius inside the body: for a landing at height 0 they are
    // at 0.4 and 1.4, so the capsule spans 0 to 1.8.
    const auto clear = [&](Vec3 landing) {
        return Physics::InCapsule(landing + kUp * kBodyRadius, landing + kUp * (kBodyHeight - kBodyRadius), kBodyRadius,
                                  walls, Triggers::Skip)
            .empty();
    };
    Vec3 p = from;
    std::optional<Hit> hit;
    for (int attempt = 0; attempt <= kAttempts; ++attempt) {
        const float step = float(Random().Between(kMinStep, kMaxStep));
        const float angle = Random().Between(0.f, 2 * kPi);
        // Each try continues from the previous one, so the search can wander away from a large
        // building instead of circling its start. The height stays that of `from`.
        p += Vec3{std::cos(angle) * step, 0, std::sin(angle) * step};
        // Starting 10 metres up also finds ground that lies higher than the hero.
        hit = Physics::CastRay({p + kUp * kRayHeight, kDown}, kInfinity, Physics::kUsualLayers, Triggers::Skip);
        if (hit && hit->collider->Host().Layer() == kGroundLayer && clear(hit->point + kUp * kLanding)) break;
    }
    if (!hit) return std::nullopt;
    return hit->point + kUp * kLanding;
}

void DontGoTrowBuilding::OnTriggerBegin(Collider& other) {
    // Only the hero's body gets stuck. His sensors and his shield are triggers that reach through the walls from the
    // pavement.
    if (other.IsTrigger() || other.Host().Tag() != "Player") return;
    const auto body = other.AttachedBody();
    if (!body) return;
    Object& hero = body->Host();
    if (const auto ground = FindGround(hero.Position())) {
        hero.SetPosition(*ground);
        // Otherwise the guard could take the jump for a movement in its next step and pull the
        // hero back to a wall between the two places.
        if (const auto guard = hero.Find<DontGoThroughThings>()) guard->SetPrevPostion();
    }
}

// Tunnelling

DESCRIBE(DontGoThroughThings) {
    FIELDS(sendTriggerMessage, layerMask, skinWidth);
    STATE(minimumExtent, partialExtent, previousTime, previousPosition, myRigidbody, myCollider, controller, offset);
    type.Method("SetPrevPostion",
                static_cast<void (DontGoThroughThings::*)(Vec3)>(&DontGoThroughThings::SetPrevPostion));
}

void DontGoThroughThings::OnStart() {
    offset = {0, 1, 0};
    myRigidbody = Find<Body>();
    myCollider = Find<Collider>();
    controller = Find<Game::Character::AnimationController>();
    previousPosition = myRigidbody->Host().Position() + offset;
    const Vec3 half = myCollider->WorldBounds().Size() * 0.5f;
    minimumExtent = std::min({half.x, half.y, half.z});
    // A collider of 0.8 by 1.8 by 0.8 has a least half-size of 0.4; a skinWidth of 0.1 leaves
    // 0.36, the distance kept from a hit point.
    partialExtent = minimumExtent * (1 - skinWidth);
    previousTime = Time::Now();
}

void DontGoThroughThings::SetPrevPostion() { SetPrevPostion(Host().Position()); }

void DontGoThroughThings::SetPrevPostion(Vec3 position) {
    previousPosition = position + offset;
    previousTime = Time::Now();
}

void DontGoThroughThings::OnStep() {
    const Vec3 position = myRigidbody->Host().Position() + offset;
    const Vec3 movement = position - previousPosition;
    const float length = Length(movement);
    const bool grounded = controller && controller->AnimOnGround;
    // The length must be above zero because the direction is found by dividing by it.
    if (!grounded && length > 0 && Time::Now() - previousTime < minDeltaTime) {
        const Vec3 direction = movement / length;
        if (const auto hit = Physics::CastRay({previousPosition, direction}, length, layerMask)) {
            if (!hit->collider) return;
            // A trigger does not stop the body. The listeners on its object are called by hand,
            // because a fast body can cross it between two steps without ever overlapping it.
            if (hit->collider->IsTrigger()) {
                for (const auto listener : hit->collider->Host().FindAll<Component>())
                    if (auto* trigger = dynamic_cast<TriggerListener*>(listener.Get()))
                        trigger->OnTriggerBegin(*myCollider);
            } else if (hit->collider != myCollider) {
                // The ray ran at the raised test point, so the offset is taken off again to get
                // the host's own position.
                myRigidbody->Host().SetPosition(hit->point - direction * partialExtent - offset);
                myRigidbody->SetVelocity(LimitLength(myRigidbody->Velocity(), kStoppedSpeed));
            }
        }
    }
    previousTime = Time::Now();
    // The position is read again because the body may just have been pulled back; the earlier
    // value would lie beyond the obstacle.
    previousPosition = myRigidbody->Host().Position() + offset;
}

// Dangling parts

DESCRIBE(RigidBodySlowDown) {
    FIELDS(MaxSpeed, MainRigidbody);
    STATE(rigidbody, parrantTransform, StartDistanceToParant, distanceToParrant);
}

void RigidBodySlowDown::OnStart() {
    rigidbody = Find<Body>();
    parrantTransform = Host().Parent();
    // The part needs a parent, and its placement at the start sets the distance that it is later
    // held to.
    StartDistanceToParant = Distance(Host().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    // The difference counts, not the speed itself: with a limit of 3 and a main body at 30, a part
    // moving the same way at 28 is left alone, while one at 26 is set to 30.
    if (Length(MainRigidbody->Velocity() - rigidbody->Velocity()) > MaxSpeed)
        rigidbody->SetVelocity(MainRigidbody->Velocity());
    const Vec3 anchor = parrantTransform->Position();
    distanceToParrant = Distance(Host().Position(), anchor);
    // A part that started 2 metres away may stray to 3; beyond that it goes back to 2 in the same
    // direction from the parent, not merely to the limit.
    if (distanceToParrant <= kStray * StartDistanceToParant) return;
    rigidbody->Sleep();
    Host().SetPosition(anchor + Normalized(Host().Position() - anchor) * StartDistanceToParant);
    rigidbody->Wake();
}

// Sky and city

REGISTER_TYPE(SkyboxRotate);

// The angle comes from the clock instead of being added up, so it does not depend on the number of
// steps: at 100 seconds it is 35 degrees.
void SkyboxRotate::OnStep() { Atmosphere::Current().SkyRotation = Time::Now() * kDegreesPerSecond; }

DESCRIBE(CityControls) { FIELDS(City); }

void CityControls::OnCreate() {
    if (City) City->SetActive(true);
}
