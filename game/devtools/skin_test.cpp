/*
 * Draws sample controls in four windows on the developer overlay. The panel registered here calls
 * DrawAll, which finds the demonstrations in the scene and has each draw its own windows. Toggle,
 * text, slider, scroller and list values live in the component's fields, so they outlast a frame
 * and are not shared between two demonstrations.
 */
#include "game/devtools/skin_test.hpp"

using namespace engine;

namespace Game::Devtools {
namespace {

constexpr int kNamedEntries = 19;
constexpr Vec2 kBoxSize{200, 40};
constexpr Vec2 kScrollerSize{24, 120};
constexpr Vec2 kListSize{210, 220};

const DevGui::Panel kSkins("skins", &SkinTest::DrawAll);

}  // namespace

DESCRIBE(SkinTest) {
    FIELDS(skins, toggle, sliderValue, scrollerValue, fieldText, scrollPosition, entries, chosenEntry);
}

void SkinTest::OnCreate() {
    // Names indexes 0 to 18, Hello0 to Hello18, and leaves the twentieth entry as it was
    // constructed. The index is unchecked, so the list must hold at least nineteen entries.
    for (int entry = 0; entry < kNamedEntries; ++entry)
        entries[static_cast<std::size_t>(entry)] = fmt::format("Hello{}", entry);
}

void SkinTest::DrawAll() {
    for (const Ref<SkinTest>& demonstration : Scenes::FindAll<SkinTest>()) demonstration->Draw();
}

void SkinTest::Draw() {
    DevGui::PushId(this);
    // Matched to the windows by position, so a fifth window needs a fifth method here.
    const std::array<void (SkinTest::*)(), 4> contents{&SkinTest::DrawLabelsAndButtons, &SkinTest::DrawToggles,
                                                       &SkinTest::DrawBoxesAndSliders, &SkinTest::DrawList};
    for (std::size_t window = 0; window < windows.size(); ++window) {
        // The address makes the titles of two demonstrations differ.
        const std::string title = fmt::format("Skin {}##{}", window + 1, static_cast<const void*>(this));
        // Three looks serve four windows: windows 0 to 3 take skins 0, 1, 2 and 0.
        if (DevGui::Begin(title, windows[window], skins[window % skins.size()])) (this->*contents[window])();
        DevGui::End();
    }
    DevGui::PopId();
}

void SkinTest::DrawLabelsAndButtons() {
    DevGui::Text("Label");
    DevGui::Button("Button");
    DevGui::SameLine();
    DevGui::Button("Another button");
}

void SkinTest::DrawToggles() {
    DevGui::Checkbox("Toggle", toggle);
    DevGui::TextField("Text", fieldText);
}

void SkinTest::DrawBoxesAndSliders() {
    DevGui::Box("##box", "Box", kBoxSize);
    DevGui::Slider("Slider", sliderValue, 0, 1);
    DevGui::Scroller("##scroller", scrollerValue, 0, 1, kScrollerSize);
}

void SkinTest::DrawList() {
    if (DevGui::BeginScroll("##list", kListSize, scrollPosition)) {
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            // The index tells apart entries that have the same text.
            if (DevGui::Selectable(fmt::format("{}##{}", entries[entry], entry),
                                   chosenEntry == static_cast<int>(entry))) {
                chosenEntry = static_cast<int>(entry);
            }
        }
    }
    DevGui::EndScroll();
}

}  // namespace Game::Devtools
