#pragma once

#include "game/character/damage/hit_entity.hpp"

namespace engine {
class AnimationGraph;
class Animator;
}  // namespace engine

namespace Game::Character {
class Human;
}

namespace Game::Enemy {

class RagdollStatus;

enum class RagdollState { Animated, Ragdolled, BlendToAnim };

/// Hangs under the hips of a living ragdoll, blends it into getting up, and hands back to the body that it stands in
/// for.
class RagdollWakeUper final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<RagdollWakeUper>& type);
    /// Marks the hips of a dead body, once.
    static void SetupRagdollMark(ObjectRef hips);
    /// The one below these hips, or else a pooled copy of the template, hung there.
    static engine::Ref<RagdollWakeUper> Attach(ObjectRef prefab, ObjectRef hips);

    /// Binds the ragdoll above it to the `body` that fell.
    void Init(ObjectRef body, float maxHealth, float currentHealth, std::shared_ptr<Defence> defence, Faction faction);
    /// Ends the ragdoll's life: the body takes over again, or is left as a corpse.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);

    /// True begins to get up from lying; false knocks a rising body down again.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// Frees a hero who has been pinned down for long, at a price in health.
    void TryWakeup();
    /// Lets a fallen NPC float.
    void Drowning(float waterDepth);
    /// Copies the ragdoll's health to the hero, whose display reacts to `amount`.
    void OnHealthChange(float amount);

    bool IsPlayer() const { return bool(mainHuman); }
    /// The body that fell; none once the ragdoll is a corpse.
    engine::Ref<HitEntity> OriginHitEntity() const { return mainHitEntity; }

    /// Seconds.
    float BlendTime = 0.5f;
    float WakeUpFromChestAnimLength = 0;
    float WakeUpFromBackAnimationLength = 0;
    /// The ground that a body can stand up on.
    engine::LayerMask RayLayerMask;
    /// Metres between that ground and the root.
    float GroundClearance = 0.2f;
    engine::Ref<engine::AnimationGraph> WakeUpAnimController;

    RagdollState CurrentState = RagdollState::Ragdolled;

private:
    /// A bone and its local pose when it lay.
    struct BodyPart {
        ObjectRef Transform;
        engine::Vec3 StoredPosition;
        engine::Quat StoredRotation;
    };

    void OnLateFrame() override;

    ObjectRef Bone(std::string_view name) const { return rootTransform->FindDescendant(name); }
    engine::Vec3 FeetPosition() const;
    void CollectBodyParts(ObjectRef bone);
    void HoldBones() const;
    void BeginGettingUp();
    void StandRootWhereItLay() const;
    void BlendPose(float storedShare) const;
    engine::Routine ReplaceOnNpcWithDelay(float seconds);
    void HandBack(HitEntity& body);
    void LeaveCorpse(HitEntity& body, bool callOnDieEvent);

    float rdEndTime = -100;
    engine::Vec3 rdHipPosition;
    engine::Quat rdHipRotation;
    engine::Vec3 rdHeadPosition;
    engine::Vec3 rdFeetPosition;
    std::vector<BodyPart> bodyParts;
    engine::Ref<engine::Animator> anim;
    ObjectRef rootTransform;
    engine::Ref<HitEntity> mainHitEntity;
    engine::Ref<Character::Human> mainHuman;
    engine::Ref<RagdollStatus> rdStatus;
    float currentReplaceTime = 0;
    float ragDollDestroyTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;
};

}  // namespace Game::Enemy
