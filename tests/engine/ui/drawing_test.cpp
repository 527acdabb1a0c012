#include "tests/support/drawing_test.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/drawing/atlas.hpp"
#include "engine/ui/ui.hpp"

using namespace engine;

namespace {

/// Draws the lower left half of its rectangle, and counts how often it is asked to.
class HalfVisual final : public Visual {
public:
    int paintings = 0;

private:
    void Paint(Painter& painter) override {
        ++paintings;
        const Rect area = painter.Area();
        for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)}) {
            painter.Corner(area.Min() + area.Size() * share, Tint());
        }
        painter.Triangle(0, 1, 2);
    }
};
REGISTER_TYPE(HalfVisual);

class UiDrawing : public DrawingTest {
protected:
    /// Puts the element in the bottom left 100 pixels of a black screen.
    Ref<Object> Show(std::string_view element) {
        const Ref<Object> canvas = Build(R"({"Canvas": {}, "Picture": {"color": "black"},
            "children": {"Cell": {"Box": {"at": "bottom-left", "size": 100}}}})");
        return Build(element, canvas->Child(0));
    }
    Image Shoot() {
        RunFrames();
        return Renderer::Screenshot();
    }
    /// The brightness, 0..9, in the top left, top right, bottom left and bottom right quarter of the cell.
    std::string Quarters() {
        const Image shot = Shoot();
        std::string digits;
        for (const auto& [x, y] : {std::pair{30, 80}, {70, 80}, {30, 20}, {80, 30}}) {
            digits += std::to_string(RoundToInt(shot.At(x, shot.Height() - y).ToColor().r * 9));
        }
        return digits;
    }
    /// The share of a screenshot's ink that is neither faint nor solid.
    static float Blur(const Image& shot) {
        const std::span pixels(shot.Data(), static_cast<std::size_t>(shot.Width()) * shot.Height());
        const auto above = [&](int level) {
            return std::ranges::count_if(pixels, [&](Pixel p) { return p.r > level; });
        };
        return 1 - static_cast<float>(above(215)) / above(40);
    }
};

TEST_F(UiDrawing, FillsClipsAndFadesShowTheRightParts) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Picture": {"fill": 0.5}})", "9090"},
        {R"({"Picture": {"fill": 0.5, "fillFrom": "Top"}})", "9900"},
        {R"({"Picture": {"fill": 0.25, "fillFrom": "Clockwise"}})", "0900"},
        {R"({"Picture": {"fill": 0.75, "fillFrom": "Clockwise"}})", "0999"},
        {R"({"Picture": {"fill": 0.75, "fillFrom": "Anticlockwise"}})", "9099"},
        {R"({"Picture": {"color": [1, 1, 1, 0.667]}, "Opacity": {"alpha": 0.5}})", "3333"},
        {R"({"Box": {"at": [0.5, 0, 1, 0.5]}, "ClipArea": {}, "children": {"A": {"Box": {"size": 400}, "Picture": {}}}})",
         "0009"},
        {R"({"HalfVisual": {}})", "0090"},
    };
    for (const auto& [element, expected] : cases) {
        const Ref<Object> shown = Show(element);
        EXPECT_EQ(Quarters(), expected) << element;
        shown->Root()->Destroy();
    }
}

TEST_F(UiDrawing, ACamerasPictureShowsUprightAndStaysLive) {
    Texture target(64, 64);
    const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
    camera->Target = target;
    camera->Clear = Backdrop::Color;
    camera->Background = kWhite;
    camera->Viewport = {0, 0.5f, 0.5f, 0.5f};
    Show(R"({"Picture": {"radius": 10}})")->Find<Picture>()->SetTexture(target);
    EXPECT_EQ(Quarters(), "9000");
    camera->Background = kBlack;
    EXPECT_EQ(Quarters(), "0000");
}

TEST_F(UiDrawing, OnlyAChangeRepaints) {
    const Ref<HalfVisual> half = Show(R"({"Box": {}, "HalfVisual": {}})")->Find<HalfVisual>();
    Shoot();
    half->SetTint(kWhite);
    Shoot();
    EXPECT_EQ(half->paintings, 1);
    half->Find<Box>()->SetOffset({50, 0});
    EXPECT_EQ(Quarters(), "0009");
}

TEST_F(UiDrawing, TextStaysSharpOnALargeScreenAndSurvivesAFullAtlas) {
    Show(R"({"Label": {"text": "Hero 英雄", "size": 30}})");
    const float blurAtReferenceSize = Blur(Shoot());
    window.Resize({2560, 1440});
    const Image large = Shoot();
    // Enlarged letters would keep their share of soft edge; letters rasterised anew have far less.
    EXPECT_LT(Blur(large), blurAtReferenceSize * 0.7f);

    for (char32_t code = U'一'; Atlas::Edition() == 0; ++code) Atlas::Letter(code, {.pixels = 300});
    EXPECT_EQ(Blur(Shoot()), Blur(large));
}

TEST_F(UiDrawing, TheGalleryTakesAFewDrawCallsInBothLanguagesAtEverySize) {
    // The gallery's content cannot hold what only code makes: a camera's picture, of a lit cube, and a custom mesh.
    Texture target(256, 256);
    const Ref<Camera> camera =
        Build(R"({"position": [0, 1.5, -3], "rotation": [25, 0, 0], "Camera": {}})")->Find<Camera>();
    camera->Target = target;
    Pack::Provide("picture/crate.json", R"({"$type": "Material", "Color": "#e8772e"})");
    Build(R"({"rotation": [0, 35, 0], "MeshView": {"Mesh": "shapes#Cube", "Materials": ["picture/crate"]}})");
    Build(R"({"rotation": [50, 30, 0], "Light": {"Kind": "Sun"}})");
    Shoot();
    const int worldDrawCalls = Renderer::LastFrame().drawCalls;
    for (const std::string name : {"gallery", "gallery_zh"}) {
        const Ref<Object> gallery = Assets::Template("ui/" + name)->Copy();
        gallery->FindChild("Map")->Find<Picture>()->SetTexture(target);
        Build(R"({"Box": {"at": "bottom", "size": [100, 30], "margin": 6}, "HalfVisual": {"color": "amber"}})",
              gallery);
        for (const ScreenSize size : {ScreenSize{960, 540}, {2560, 1440}}) {
            window.Resize(size);
            Shoot().SavePng(fmt::format("{}/shots/ui_{}_{}.png", Pack::ProgramFolder(), name, size.height));
            EXPECT_LE(Renderer::LastFrame().drawCalls - worldDrawCalls, 4);
            for (const Ref<Label> label : gallery->FindAllInChildren<Label>()) {
                EXPECT_LE(label->Extent().x, label->Area().width + 0.01f) << label->Text();
            }
        }
        gallery->Destroy();
    }
}

}  // namespace
