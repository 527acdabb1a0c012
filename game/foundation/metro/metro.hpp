#pragma once

#include "engine/physics/listeners.hpp"
#include "game/foundation/services/service.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace Game::UI {
class MetroMarkForMiniMap;
}

namespace Game::GlobalComponent {

class CutsceneManager;
class MetroPanel;

/// A metro station: going down its stairs, or the get-in button beside it, starts a ride, and a ride ends at its
/// enter point.
class Metro final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<Metro>& type);
    /// Metres below the station's origin from which a walking hero goes in by itself.
    static constexpr float MetroHight = -2.0f;

    void EnterInMetro(std::function<void()> callback);
    void ExitFromMetro();
    void ExitMetroCallback();

    engine::Ref<engine::Object> EnterPoint;
    engine::Ref<CutsceneManager> MainEnterCutsceneManager;
    engine::Ref<CutsceneManager> MainExitCutsceneManager;
    engine::Ref<UI::MetroMarkForMiniMap> MetroMark;

private:
    void OnStart() override;
    void OnTriggerBegin(engine::Collider& other) override { TryToEnter(other); }
    void OnTriggerContinue(engine::Collider& other) override { TryToEnter(other); }
    void TryToEnter(engine::Collider& other);
    /// The player service refuses while there is no player to move; it is asked again each frame.
    engine::Routine MoveHeroToExit();
};

/// The scene's metro: its stations, the one the hero is at, the chosen destination and the ride between them.
class MetroManager final : public engine::Component {
public:
    static void Describe(engine::Type<MetroManager>& type);
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7.0f;
    static constexpr float SlowUpdateProcTime = 2.0f;
    /// A ride forgives a small wanted level by two such steps, up to `kForgivenRelationMost`.
    static constexpr float kForgivenRelationStep = 2.0f;
    static constexpr float kForgivenRelationMost = 1.5f;

    /// Throws "Metro Manager not find" when there is none.
    static engine::Ref<MetroManager> Instance();
    /// None when there is none.
    static engine::Ref<MetroManager> Registered() { return Service<MetroManager>::Registered(); }

    void RegisterMetro(engine::Ref<Metro> metro);
    void GetInMetro();
    void SetTerminus(engine::Ref<Metro> metro) { TerminusMetro = metro; }
    void TakeTheSubway();
    void ExitMetro();
    /// The entry cutscene has run to its end.
    void OnEnteredMetro();

    /// From entering until an exit cutscene ends.
    bool InMetro = false;
    engine::Ref<Metro> CurrentMetro;
    engine::Ref<GlobalComponent::MetroPanel> MetroPanel;
    std::vector<engine::Ref<Metro>> Metros;
    engine::Ref<Metro> TerminusMetro;

private:
    void OnCreate() override { Service<MetroManager>::Register(this); }
    void OnDestroy() override;
    void OnStart() override;
    void OnStep() override { slowUpdate.ProceedOnFixedUpdate(); }

    void HideFarButton();
    void ForgiveSmallWantedLevel();

    SlowUpdateProc slowUpdate{[this] { HideFarButton(); }, SlowUpdateProcTime};
    engine::Ref<engine::Object> getInButton;
};

}  // namespace Game::GlobalComponent
