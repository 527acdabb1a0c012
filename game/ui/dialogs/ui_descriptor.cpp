/*
 * Shows a tooltip by moving its own object under the element described, placing it there and
 * starting a timer that hides it. A new call stops the earlier timer, which would otherwise hide
 * the newer text too soon.
 */
#include "game/ui/dialogs/ui_descriptor.hpp"

#include "engine/os/screen.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(UIDescriptor) {
    FIELDS(Container, DescriptionText);
    METHODS(ShowInfo, HideInfo);
}

void UIDescriptor::ShowInfo(Ref<Box> element, const std::string& description, float seconds) {
    Host().SetParent(element->Host(), Keep::Local);
    Host().SetLocalScale(kOne);
    Container->SetActive(true);
    PlaceBeside(*element);
    DescriptionText->SetText(description);
    timer.Stop();
    timer = Start(HideAfter(seconds));
}

void UIDescriptor::PlaceBeside(const Box& element) {
    const Vec2 onScreen = element.ScreenArea().Center();
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec2 direction{onScreen.x <= middle.x ? 1 : -1, onScreen.y <= middle.y ? 1 : -1};
    // Half of both sizes added up makes the two boxes meet at a corner: widths of 200 and 100 put
    // the centres 150 apart.
    const Vec2 reach = (Box::AreaOf(Host()).Size() + element.Area().Size()) / 2.0f;
    Host().SetLocalPosition(Vec3(element.Area().Center() + direction * reach, 0));
}

void UIDescriptor::HideInfo() {
    Container->SetActive(false);
    timer.Stop();
}

Routine UIDescriptor::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    HideInfo();
}

}  // namespace Game::UI
