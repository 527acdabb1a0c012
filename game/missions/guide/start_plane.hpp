#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Body;
}

/// The plane that brings the hero over the city at the start and drops him.
class StartPlane final : public engine::Component {
public:
    static void Describe(engine::Type<StartPlane>& type);
    static engine::Ref<StartPlane> Instance() { return Service<StartPlane>::Registered(); }

    /// The plane seen from outside once the hero has jumped.
    engine::Ref<engine::Object> menuPlane;
    /// The hero's body; the current hero's when unset.
    engine::Ref<engine::Body> player;
    engine::Vec3 planePos;
    /// The hero is still aboard.
    bool inPlane = false;
    /// The plane brings only a new player, until this quest is done.
    std::string OnlyBeforeQwest;
    /// Designer values, in seconds after the start and units per physics step.
    float GiftSeconds = 1;
    float ReleaseSeconds = 3;
    float MenuPlaneSeconds = 3.5f;
    float RemoveSeconds = 8;
    float StepDistance = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    void Gift();
    void Release();
    void ShowMenuPlane();
    void Remove();
};
