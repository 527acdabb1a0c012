#pragma once

#include "game/city/npcs/talking_object.hpp"
#include "game/foundation/pools/initable.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

class HitEntity;
namespace engine {
class Animator;
class Body;
}  // namespace engine
namespace Game::Character {
class WaterSensor;
}

namespace Game::Enemy {

class BaseControllerNPC;
class BaseStatusNPC;
class SmartHumanoidController;
class SpecificNPCLinks;

/// The root of a pooled non-player character. It runs one controller at a time, and leaves with its sector.
class BaseNPC : public engine::Component, public GlobalComponent::IInitable {
public:
    enum class NPCControllerType { None = -1, Simple, Smart, Pedestrian, Boss };

    /// The template of one kind of controller.
    struct NPCControllerLink {
        static void Describe(engine::Type<NPCControllerLink>& type);

        NPCControllerType ControllerType = NPCControllerType::Simple;
        engine::Ref<BaseControllerNPC> Controller;
    };

    static void Describe(engine::Type<BaseNPC>& type);

    void Init() override;
    void DeInit() override { DeInitCurrentController(); }
    /// Turns on the disturber, or runs from it, unless that is a friend.
    virtual void OnAlarm(engine::Ref<HitEntity> disturber);
    /// Gives the controller that runs afterwards. Throws for a kind without a link.
    virtual engine::Ref<BaseControllerNPC> ChangeController(NPCControllerType type);
    /// Changes to the smart kind. None when its link holds no `SmartHumanoidController`.
    engine::Ref<SmartHumanoidController> BecomeSmart();
    void TryTalk(TalkingObject::PhraseType type) const;

    NPCControllerType CurrentControllerType() const { return currentControllerType; }
    engine::Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    /// The current controller, if it is a smart one.
    engine::Ref<SmartHumanoidController> SmartController() const;

    std::vector<NPCControllerLink> Controllers;
    /// Taken on every `Init`, and again after a fight.
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    engine::Ref<engine::Body> NPCRigidbody;
    engine::Ref<engine::Animator> NPCAnimator;
    engine::Ref<engine::Object> RootModel;
    engine::Ref<SpecificNPCLinks> SpecificNpcLinks;
    engine::Ref<BaseStatusNPC> StatusNpc;
    engine::Ref<TalkingObject> NPCPhrases;
    engine::Ref<Character::WaterSensor> WaterSensor;

protected:
    void SmashWithController();

private:
    static constexpr float ToCheckSectorTime = 1;

    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void DeInitCurrentController();
    void CheckSector();

    NPCControllerType currentControllerType = NPCControllerType::None;
    engine::Ref<BaseControllerNPC> currentNpcController;
    SlowUpdateProc slowUpdateProc{[this] { CheckSector(); }, ToCheckSectorTime};
    float toCheckSectorTimer = 0;
};

/// A person or robot of the city.
class HumanoidNPC final : public BaseNPC {
public:
    static void Describe(engine::Type<HumanoidNPC>& type);

    /// An event of its attack animation.
    void Smash() { SmashWithController(); }
};

/// A boss who fights on foot.
class BossNPC final : public BaseNPC {
public:
    static void Describe(engine::Type<BossNPC>& type);

    /// An event of its attack animation.
    void Smash() { SmashWithController(); }
};

}  // namespace Game::Enemy
