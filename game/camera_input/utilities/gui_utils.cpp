/*
 * Builds labelled editor rows and a popup list for the developer overlay. The code runs anew for
 * each drawn frame: a call draws its widgets, writes an edit straight into the caller's variable
 * and returns whether something changed. Vector rows share one routine that edits their numbers as
 * text, and the popup keeps its open state and chosen entry with the caller.
 */
#include "game/camera_input/utilities/gui_utils.hpp"

#include <charconv>

#include "engine/dev/dev_gui.hpp"

using namespace engine;

namespace Game::Character::Utils {
namespace {

/// Pixels of the field beside a slider.
constexpr float kEditWidth = 60;
constexpr float kRowGap = 8;
/// Pixels per entry of a popup list.
constexpr float kEntryHeight = 20;
/// Pixels around a popup's button and list.
constexpr float kPopupPadding = 10;

// The whole text must be a number: "1.5" is accepted, while "1.5m" stops before the end and gives
// none. Empty text, a leading space or plus sign, and values too large for a float give none too.
std::optional<float> Number(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

void GUIUtils::Label(const std::string& label) {
    DevGui::Text(label);
    DevGui::SameLine(labelMaxWidth);
}

bool GUIUtils::SliderEdit(const std::string& label, float min, float max, float& value) {
    Label(label);
    // Leaves 60 + 8 = 68 pixels of the row for the field and the gap before it.
    DevGui::NextWidth(-(kEditWidth + kRowGap));
    bool changed = DevGui::Slider("##" + label, value, min, max);
    DevGui::SameLine();
    DevGui::NextWidth(kEditWidth);
    // `|=` evaluates its right side even after the slider has changed, so the field is drawn in
    // that frame too. Only the slider is given the limits.
    changed |= DevGui::Edit("##" + label + " field", value);
    return changed;
}

bool GUIUtils::Toggle(const std::string& label, bool& value) {
    Label(label);
    return DevGui::Checkbox("##" + label, value);
}

bool GUIUtils::String(const std::string& label, std::string& input) {
    Label(label);
    DevGui::NextWidth(-1);
    return DevGui::Edit("##" + label, input);
}

// Needs at least one component, since the count is a divisor.
bool GUIUtils::Components(const std::string& label, std::span<float> components) {
    Label(label);
    // Three components in a row of 316 pixels share 316 - 2 * 8 = 300, so each gets 100.
    const float width = (DevGui::RowWidth() - kRowGap * static_cast<float>(components.size() - 1)) /
                        static_cast<float>(components.size());
    bool changed = false;
    bool stopped = false;
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (index > 0) DevGui::SameLine();
        DevGui::NextWidth(width);
        std::string text = fmt::format("{}", components[index]);
        // `Edit` comes first in the test so that the remaining fields are still drawn after a bad
        // text; their edits are then dropped.
        if (!DevGui::Edit(fmt::format("##{} {}", label, index), text) || stopped) continue;
        const std::optional<float> number = Number(text);
        stopped = !number;
        if (number && *number != components[index]) {
            components[index] = *number;
            changed = true;
        }
    }
    return changed;
}

bool GUIUtils::Vector2(const std::string& label, Vec2& input) {
    std::array<float, 2> components{input.x, input.y};
    // The caller's vector is written only when a component has changed.
    if (!Components(label, components)) return false;
    input = {components[0], components[1]};
    return true;
}

bool GUIUtils::Vector3(const std::string& label, Vec3& input) {
    std::array<float, 3> components{input.x, input.y, input.z};
    if (!Components(label, components)) return false;
    input = {components[0], components[1], components[2]};
    return true;
}

void GUIUtils::Separator(const std::string& label, float height) { DevGui::Banner(label, height); }

bool GUIUtils::Selection(const std::string& /*label*/, int& /*index*/, const std::vector<std::string>& /*items*/) {
    return false;
}

bool Popup::List(Rect position, bool& showList, int& listEntry, const std::string& buttonContent,
                 const std::vector<std::string>& list, const ListCallBack& callBack) {
    // The origin is at the bottom, so opening lowers y and adds the same amount to the height,
    // which keeps the top edge in place. Three entries take 3 * 20 + 10 = 70 pixels: y 200 with
    // height 30 becomes y 130 with height 100.
    const float listHeight = kEntryHeight * static_cast<float>(list.size()) + kPopupPadding;
    const Rect area =
        showList ? Rect{position.x, position.y - listHeight, position.width, position.height + listHeight} : position;
    bool chosen = false;
    if (DevGui::Begin(fmt::format("{}##{}", buttonContent, popupListHash), area, true)) {
        if (DevGui::Button(buttonContent, -1)) showList = !showList;
        for (int entry = 0; showList && entry < static_cast<int>(list.size()); ++entry) {
            if (!DevGui::Selectable(list[static_cast<std::size_t>(entry)], entry == listEntry)) continue;
            listEntry = entry;
            chosen = true;
        }
    }
    DevGui::End();
    // The choice is handled after `End`, so the callback runs outside the window and finds the
    // list closed and the new entry set. Picking the current entry again also counts as a choice.
    if (!chosen) return false;
    showList = false;
    if (callBack) callBack();
    return true;
}

}  // namespace Game::Character::Utils
