#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

/// A piece of behaviour or data on an object.
///
/// A constructor does nothing but set defaults: templates and the packer make components that never run.
class Component : public Referable {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that it is on.
    Object& Host() const { return *host_; }
    const TypeInfo& Class() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool Live() const { return live_; }

    /// Removes this component alone: disables now, destroys and frees at the end of the frame.
    void Remove();
    void RemoveNow();
    /// Also true when its object is destroyed.
    bool Removed() const { return removed_ || host_->Destroyed(); }

    template <class T>
    Ref<T> Find() const {
        return host_->Find<T>();
    }
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return host_->FindInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> FindInParents(Inactive inactive = Inactive::Skip) const {
        return host_->FindInParents<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return host_->FindAll<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return host_->FindAllInChildren<T>(inactive);
    }

    /// Runs the routine up to its first wait. It dies when the object is deactivated, not when this is disabled.
    /// On an inactive object it does not run at all.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Timed calls use scaled time and survive disabling and deactivation. A method is its own tag.
    void After(float seconds, Tag tag, std::function<void()> call);
    void Every(float firstSeconds, float intervalSeconds, Tag tag, std::function<void()> call);
    template <class T>
    void After(float seconds, void (T::*method)()) {
        After(seconds, method, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    template <class T>
    void Every(float firstSeconds, float intervalSeconds, void (T::*method)()) {
        Every(firstSeconds, intervalSeconds, method, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    bool CallPending(Tag tag) const;
    void CancelCalls(Tag tag);
    void CancelCalls();

protected:
    /// Asks for `OnPoseChanged`.
    void WatchPose(bool watch);

private:
    friend class Object;
    friend class Lifecycle;
    friend class Scheduler;

    // The hooks are private here so that an override cannot call them: reaching one of the three per-frame defaults
    // is how the engine learns that a class need not be visited. A class whose hooks are extended makes its own
    // protected.

    /// Once, when its object is first active, even if this is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or step.
    virtual void OnStart() {}
    virtual void OnStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// The window lost or regained the focus.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Its object or one above it got another parent, or its object another layer. Live components only.
    virtual void OnPlaceChanged() {}
    /// The world pose was written, here or above. Not repeated until the pose has been read again.
    /// Runs in the middle of the write: only take a note here, and read no pose.
    virtual void OnPoseChanged() {}

    Object* host_ = nullptr;
    const TypeInfo* type_ = nullptr;
    /// Its place in the step, frame and late-frame lists, or -1.
    std::array<int, 3> hookSlots_{-1, -1, -1};
    int routineCount_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool destroyHookRun_ = false;
    bool watchesPose_ = false;
};

/// Logs the exception that is being handled as an error, with the path of `where`.
void LogCurrentException(const Component* where);

/// Runs a callback so that an exception is logged and the frame goes on.
template <class Work>
void Guarded(const Component* where, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(where);
    }
}

/// Copies the object of `original` and returns the matching component of the copy.
template <class T, class... Placement>
Ref<T> CopyOf(Ref<T> original, Placement&&... placement) {
    return original->Host().Copy(std::forward<Placement>(placement)...)->template Find<T>();
}

}  // namespace engine
