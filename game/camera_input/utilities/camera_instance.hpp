#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Character::Utils {

/// Keeps the camera's services below one root object.
class CameraInstance {
public:
    static constexpr const char* RootName = "GameCamera";

    /// Made when the scene has none.
    static engine::Ref<engine::Object> GetCameraRoot() {
        if (!*cameraRoot) *cameraRoot = engine::Scenes::FindObject(RootName);
        if (!*cameraRoot) *cameraRoot = engine::Object::Create(RootName);
        return *cameraRoot;
    }

    /// The first `T` below the root, or else a new one on a new object of this name.
    template <class T>
    static engine::Ref<T> CreateInstance(const std::string& name) {
        const engine::Ref<T> found = GetCameraRoot()->FindInChildren<T>();
        return found ? found : engine::Object::Create(name, GetCameraRoot())->Add<T>();
    }

    /// The registered `T`, which `CreateInstance` supplies while there is none.
    template <class T>
    static engine::Ref<T> ServiceOf(const char* name) {
        if (!Service<T>::Registered()) Service<T>::Register(CreateInstance<T>(name));
        return Service<T>::Registered();
    }

private:
    static inline engine::PerRun<engine::Ref<engine::Object>> cameraRoot;
};

}  // namespace Game::Character::Utils
