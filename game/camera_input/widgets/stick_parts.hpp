#pragma once

#include "engine/input/virtual_controls.hpp"
#include "engine/ui/box.hpp"

namespace Game::UI {

/// Which of its two axes a stick or pad has.
enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// The named axes of a stick or pad, which exist while it is enabled.
class AxisPair {
public:
    void Create(AxisOption option, const std::string& horizontalName, const std::string& verticalName);
    void Set(engine::Vec2 value);
    void Remove();
    /// `touch` along the axes that it has, and `rest` along the other.
    engine::Vec2 Constrain(engine::Vec2 touch, engine::Vec2 rest) const;

private:
    engine::VirtualAxis horizontal;
    engine::VirtualAxis vertical;
};

/// The two pictures of a stick, which are siblings. They go to the finger, and home again when it lifts.
struct StickPictures {
    template <class Widget>
    static void DescribeFor(engine::Type<Widget>& type) {
        FIELDS(Thumb, Base);
    }

    engine::Ref<engine::Box> Thumb;
    engine::Ref<engine::Box> Base;

protected:
    void JumpTo(engine::Vec2 touch);
    /// Puts the thumb under the finger, and returns its offset from the base in canvas units.
    engine::Vec2 MoveThumb(engine::Vec2 touch, const AxisPair& axes);
    void GoHome();

private:
    struct Home {
        engine::Vec2 thumb;
        engine::Vec2 base;
    };
    void RememberHome();

    std::optional<Home> home;
};

}  // namespace Game::UI
