#include "engine/animation/cloth.hpp"

#include "engine/physics/queries.hpp"

namespace engine {
namespace {

/// How far from a surface that it meets the cloth turns, as a share of its length.
constexpr float kLift = 0.2f;

}  // namespace

DESCRIBE(Cloth) { FIELDS(Gravity, Drag, Stiffness, MaxSwing, MaxSideSwing, Thickness, Layers); }

void Cloth::OnEnable() {
    for (Ref<Object> bone = Host(); bone->ChildCount() > 0; bone = bone->Child(0)) {
        links_.push_back({bone, bone->LocalRotation(), bone->Child(0)->Position(), kZero});
    }
}

void Cloth::OnDisable() {
    for (const Link& link : std::exchange(links_, {})) {
        if (link.bone) link.bone->SetLocalRotation(link.restRotation);
    }
}

void Cloth::OnLateFrame() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    for (Link& link : links_) {
        Object& bone = *link.bone;
        bone.SetLocalRotation(link.restRotation);
        const Vec3 rest = bone.Child(0)->Position() - bone.Position();
        const Vec3 velocity = (link.velocity + kDown * Gravity * seconds) * std::max(0.0f, 1 - Drag * seconds);
        const Vec3 wanted = link.end + velocity * seconds - bone.Position();
        bone.SetRotation(TurnBetween(rest, Limit(bone.Position(), rest, wanted, seconds)) * bone.Rotation());
        const Vec3 end = bone.Child(0)->Position();
        link.velocity = (end - std::exchange(link.end, end)) / seconds;
    }
}

Vec3 Cloth::Limit(Vec3 from, Vec3 rest, Vec3 wanted, float seconds) const {
    const float length = Length(rest);
    if (length <= 0) return rest;
    Vec3 direction = Slerp(Normalized(wanted), rest / length, Stiffness * seconds);
    if (Angle(direction, rest) > MaxSwing) direction = Normalized(TurnTowards(rest, direction, MaxSwing));
    const Vec3 side = Host().Right();
    const float sideways = Dot(direction - rest / length, side);
    const float sideLimit = std::sin(Radians(std::min(MaxSideSwing, 90.0f)));
    direction = Normalized(direction + side * (Clamp(sideways, -sideLimit, sideLimit) - sideways));
    // The wearer stands in front of the bone, across its object's forward.
    const Vec3 front = Host().Forward();
    if (const float ahead = Dot(direction, front) - std::max(Dot(rest / length, front), 0.0f); ahead > 0) {
        direction = Normalized(direction - front * ahead);
    }
    if (Layers.bits == 0) return direction;
    // Lies along what it would pass into, a little away from it.
    if (const auto hit = Physics::CastSphere({from, direction}, Thickness, length, Layers, Triggers::Skip)) {
        Vec3 along = Across(direction, hit->normal);
        // Straight into it, the cloth falls back, away from the wearer.
        if (Length(along) < kLift) along = Across(-front, hit->normal);
        direction = Normalized(Normalized(along) + hit->normal * kLift);
    }
    return direction;
}

}  // namespace engine
