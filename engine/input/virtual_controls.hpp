#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A handle to a named axis. Copies share the axis; an empty handle reads 0 and ignores writes.
class VirtualAxis {
public:
    VirtualAxis() = default;

    explicit operator bool() const { return state_ != nullptr; }
    float Value() const;
    void Set(float value);
    /// Unregisters its name, whichever axis holds that now.
    void Remove();

    /// Makes an axis and registers it. While the name is taken this logs an error, and nobody reads the new axis.
    static VirtualAxis Register(std::string name);
    /// The axis registered under the name; empty when there is none.
    static VirtualAxis Find(std::string_view name);

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// The named axes and buttons that join the on-screen controls to their readers. They belong to the run.
namespace VirtualControls {

/// 0 when no axis has the name.
float Axis(std::string_view name);
void RemoveAxis(std::string_view name);

/// A button needs no registering. Pressing a held one, or releasing a free one, does nothing.
void Press(std::string_view name);
void Release(std::string_view name);

/// Changes at once, but a press is held for at least the frame that sees it.
bool Held(std::string_view name);
/// Each edge is seen by exactly one whole frame and, unless time stands still, by one physics step. That frame is this
/// one for an edge made up to `Phase::Pointers`, and otherwise the next.
bool Pressed(std::string_view name);
bool Released(std::string_view name);

}  // namespace VirtualControls
}  // namespace engine
