/*
 * Lets scripts click, scroll and read interface elements by their path. A click goes from ObjectAt
 * to PointToClick, which either finds a point a pointer can reach or throws with the reason, and
 * then feeds a press and a release. Reading calls run no frames and answer for the moment they are
 * made.
 */
#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointers.hpp"
#include "engine/ui/scroll_view.hpp"
#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {
namespace {

/// The finger that clicks while the mouse is captured; scripts number their own from 0.
constexpr int kClickingFinger = 99;

Vec2 PointToClick(const Object& element) {
    if (const std::optional<Vec2> point = Ui::ReachablePoint(element)) return *point;
    // From here on the code just looks for the reason to report. Whatever comes first at the
    // element's centre is named as covering it.
    if (!Ui::Shown(element)) throw Error("{} is hidden", element.Path());
    const std::vector<Ref<Object>> above = Ui::ElementsAt(Box::ScreenAreaOf(element).Center());
    if (above.empty()) throw Error("{} takes no pointer", element.Path());
    throw Error("{} is covered by {}", element.Path(), above.front()->Path());
}

}  // namespace

/// Using and reading the interface.
struct InterfaceCalls : Calls {
    static void Describe(Type<InterfaceCalls>& type);

    static void click(const std::string& path) {
        const Vec2 point = PointToClick(*ObjectAt(path));
        // Read once, so the release uses the same device as the press even if the game captures or
        // frees the mouse in between.
        const bool byFinger = Mouse::Captured();
        if (!byFinger) InputFeed::MouseTo(point);
        for (const bool down : {true, false}) {
            if (byFinger) InputFeed::Touch(kClickingFinger, down ? TouchPhase::Down : TouchPhase::Up, point);
            if (!byFinger) InputFeed::Key("Mouse1", down);
            Driver::Current().RunFrames();
        }
    }

    static void scrollTo(const std::string& path) {
        const Ref<Object> element = ObjectAt(path);
        // An element outside any scroll view is left as it is.
        if (const Ref<ScrollView> list = element->FindInParents<ScrollView>()) list->Reveal(element);
    }

    static bool shown(const std::string& path) { return Ui::Shown(*ObjectAt(path)); }
    static bool reachable(const std::string& path) { return Ui::Reachable(*ObjectAt(path)); }
    static Vec2 screenPoint(const std::string& path) { return Box::ScreenAreaOf(*ObjectAt(path)).Center(); }
    static Vec2 areaSize(const std::string& path) { return Box::ScreenAreaOf(*ObjectAt(path)).Size(); }
    static std::vector<std::string> texts() { return Ui::ShownTexts(); }
    static std::vector<Ref<Label>> labels() { return Ui::ShownLabels(); }
};

DESCRIBE(InterfaceCalls) { METHODS(click, scrollTo, shown, reachable, screenPoint, areaSize, texts, labels); }

}  // namespace Playtest
