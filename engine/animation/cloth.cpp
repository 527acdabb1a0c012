#include "engine/animation/cloth.hpp"

namespace engine {

DESCRIBE(Cloth) { FIELDS(Gravity, Drag); }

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
        bone.SetRotation(TurnBetween(rest, link.end + velocity * seconds - bone.Position()) * bone.Rotation());
        const Vec3 end = bone.Child(0)->Position();
        link.velocity = (end - std::exchange(link.end, end)) / seconds;
    }
}

}  // namespace engine
