#pragma once

#include "game/foundation/services/service.hpp"

/// The base of a component that exists once, lives across scenes, and is made on first use when no scene has it.
template <class T>
class Singleton : public engine::Component {
public:
    /// None once the instance has been destroyed, so that shutting down makes no new one.
    static engine::Ref<T> Instance() {
        if (*applicationIsQuitting) return nullptr;
        if (!Service<T>::Found()) Service<T>::Register(Make());
        return Service<T>::Registered();
    }
    static bool InstanceExists() { return bool(Instance()); }

protected:
    void OnCreate() override {
        Service<T>::RegisterFirst(static_cast<T*>(this)) ? Host().KeepAcrossScenes() : Host().Destroy();
    }

    void OnDestroy() override {
        StopRoutines();
        // A duplicate that destroys itself must not take the real instance with it.
        if (Service<T>::Registered() == engine::AnyRef(this)) *applicationIsQuitting = true;
    }

private:
    static engine::Ref<T> Make() {
        const std::string& name = engine::TypeOf<T>().Name();
        const auto host =
            engine::Assets::Exists(name) ? engine::Assets::Template(name)->Copy() : engine::Object::Create(name);
        host->SetName("(singleton) " + name);
        return host->template FindOrAdd<T>();
    }

    static inline engine::PerRun<bool> applicationIsQuitting;
};
