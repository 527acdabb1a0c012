#pragma once

#include "game/character/damage/defence.hpp"
#include "game/foundation/services/service.hpp"

namespace engine {
class Animator;
class Label;
class Picture;
}  // namespace engine

namespace Game::Events {
class GameEvent;
}

class MenuPanelManager;
enum class DethType;

namespace Game::Character {

class Player;

/// Takes the dead hero through a black screen to a hospital, the police or a port, and charges the fee.
class PlayerDieManager final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// The parts of the interface that the sequence uses.
    struct UILinks {
        static void Describe(engine::Type<UILinks>& type);

        engine::Ref<MenuPanelManager> MenuManager;
        engine::Ref<engine::Animator> DeadPanel;
        engine::Ref<engine::Picture> BlackScreen;
        engine::Ref<engine::Label> DeadMessageText;
    };

    /// The corpse that one type of damage leaves.
    struct RagdolChanger {
        static void Describe(engine::Type<RagdolChanger>& type);

        DamageType LastHitDamageType = DamageType::Instant;
        ObjectRef ChangedRagdoll;
    };

    static void Describe(engine::Type<PlayerDieManager>& type);
    static engine::Ref<PlayerDieManager> Instance() { return Service<PlayerDieManager>::Found(); }

    void OnPlayerDie();
    /// A ragdoll template, or none.
    ObjectRef GetSpecificRagdoll(DamageType damageType) const;
    /// Moves the hero, or the vehicle that it sits in, to where it would be resurrected. Free of charge.
    void ResetPlayerPos(bool isCar);

    UILinks Links;
    /// The alpha that the black screen fades up to, and its change in each frame.
    float BlackScreenLevel = 0;
    float FadeSpeed = 0.1f;
    std::string DeadMessage;
    /// Both in real seconds.
    float TextTypingDelay = 0.2f;
    float WaitingTime = 1;
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    ObjectRef HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    ObjectRef PoliceRessurectPoint;
    std::vector<ObjectRef> Ports;
    std::vector<RagdolChanger> RagdolChangers;
    /// Raised when the sequence is over.
    engine::Ref<Events::GameEvent> OnPlayerDieEvent;

    bool dieInCar = false;
    /// Between death and resurrection.
    bool isDied = false;
    /// Both get the time.
    engine::Signal<float> PlayerDiedEvent;
    engine::Listener<float> PlayerResurrectEvent;

private:
    /// Where the hero comes back, and at what price.
    struct RessurectInfo {
        ObjectRef RessurectTransform;
        int RessurectCost = 0;
        bool WeaponLost = false;
    };

    void OnCreate() override { Service<PlayerDieManager>::Register(this); }

    engine::Routine DeathRoutine();
    engine::Routine Fade(float alpha, float change);
    engine::Routine ShowMessage();
    void ResetPanel() const;
    void ChangeRessurectInfo();
    ObjectRef NearestPort() const;
    void RessurectPlayer();
    void MoveToRessurectPoint(engine::Object& moved);
    void PayRessurectCost();
    engine::Routine ReportDeath(DethType death);

    bool deadEventTriggered = false;
    RessurectInfo currentRessurectInfo;
};

}  // namespace Game::Character
