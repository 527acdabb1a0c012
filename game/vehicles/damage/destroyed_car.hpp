#pragma once

#include "engine/physics/body.hpp"

namespace Game::Vehicle {

/// A wreck that throws its wheels off, and has them back on before it is used again.
class DestroyedCar final : public engine::Component {
public:
    static void Describe(engine::Type<DestroyedCar>& type);

    void Init();
    void DeInitWithDelay(float delay) { Start(DeInitAfter(delay)); }

    std::vector<engine::Ref<engine::Body>> LeftWheels;
    std::vector<engine::Ref<engine::Body>> RightWheels;
    float WheelPushStrength = 10;

private:
    struct StartedTranform {
        engine::Ref<engine::Object> Object;
        engine::Vec3 LocalPosition;
        engine::Quat LocalRotation;
    };

    void Remember(const std::vector<engine::Ref<engine::Body>>& wheels);
    void ThrowOff(const std::vector<engine::Ref<engine::Body>>& wheels, engine::Vec3 direction);
    engine::Routine DeInitAfter(float delay);

    std::vector<StartedTranform> startedTranforms;
};

}  // namespace Game::Vehicle
