#pragma once

#include "engine/engine.hpp"
#include "game/camera_input/director/mode_type.hpp"
#include "game/camera_input/panels/controls.hpp"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class AnimationController;
class Player;
class WaterSensor;

/// Starts the components of one hero in the order in which they need each other.
class PlayerInitializer final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerInitializer>& type);

    void Initialaize();

    /// Those left empty are looked for.
    engine::Ref<AnimationController> PlayerAm;
    engine::Ref<Weapons::WeaponController> PlayerWc;
    engine::Ref<Player> PlayerStatus;
    engine::Ref<Character::WaterSensor> WaterSensor;
};

/// What one hero is made of, and what it needs of the camera and the controls.
class PlayerSetuperHelper final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSetuperHelper>& type);

    bool CanTransform() const { return !TransformationControlsPanels.empty(); }

    engine::Ref<Player> PlayerScript;
    engine::Ref<Weapons::WeaponController> WeaponController;
    engine::Ref<Character::AnimationController> AnimationController;
    engine::Ref<PlayerInitializer> Initializer;
    Modes::Type CameraModeType = Modes::Type::ThirdPerson;
    std::string CameraConfig = "Default";
    std::string CollisionConfigName = "Default";
    /// Whether the buttons of these powers are shown.
    bool Rope = false;
    bool SuperFly = false;
    /// The control panels of its vehicle forms.
    std::vector<ControlsType> TransformationControlsPanels;
};

/// Connects a hero to the scene's services and to the interface.
namespace PlayerSetuper {

using ObjectRef = engine::Ref<engine::Object>;

/// Without `ui`, both take the object of the in-game display.
void SetUpManagers(const PlayerSetuperHelper& helper, ObjectRef ui = {});
void SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper, ObjectRef ui = {});

/// For building a hero from a new model. The first returns the model and leaves the old one; the second destroys that.
ObjectRef SwitchModel(const PlayerSetuperHelper& helper, ObjectRef newModelPrefab, ObjectRef oldModel);
void SwitchTransformationModel(const PlayerSetuperHelper& helper, ObjectRef newModelPrefab, ObjectRef oldModel);

}  // namespace PlayerSetuper
}  // namespace Game::Character
