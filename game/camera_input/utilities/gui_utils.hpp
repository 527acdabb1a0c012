#pragma once

#include "engine/engine.hpp"

namespace Game::Character::Utils {

/// Rows of the developer overlay's tuning windows: a label of a fixed width, then its editor. Each tells whether the
/// person changed the value.
class GUIUtils {
public:
    /// Pixels.
    static inline float labelMaxWidth = 130;

    /// A slider and a field to type the number in.
    static bool SliderEdit(const std::string& label, float min, float max, float& value);
    static bool Toggle(const std::string& label, bool& value);
    static bool String(const std::string& label, std::string& input);
    /// One field per component. Text that is no number leaves that component and the ones after it as they were.
    static bool Vector2(const std::string& label, engine::Vec2& input);
    static bool Vector3(const std::string& label, engine::Vec3& input);
    /// A box across the window.
    static void Separator(const std::string& label, float height);
    /// Lists are not offered in these rows: it shows nothing and changes nothing.
    static bool Selection(const std::string& label, int& index, const std::vector<std::string>& items);

private:
    static void Label(const std::string& label);
    static bool Components(const std::string& label, std::span<float> components);
};

/// A button that opens a list below it, from which one entry is chosen.
class Popup {
public:
    /// The same for every list, so that only one is open at a time.
    static inline const std::size_t popupListHash = std::hash<std::string_view>{}("PopupList");
    using ListCallBack = std::function<void()>;

    /// `position` is the button's spot in pixels from the bottom left; the entries stand below it, 20 pixels each.
    /// True, and closed again, once an entry is chosen; `callBack` runs then.
    static bool List(engine::Rect position, bool& showList, int& listEntry, const std::string& buttonContent,
                     const std::vector<std::string>& list, const ListCallBack& callBack = {});
};

}  // namespace Game::Character::Utils
