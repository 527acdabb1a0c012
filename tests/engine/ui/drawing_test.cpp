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

/// The pixels that `Triangles` covers, counting overlaps.
float PaintedPixels(Visual& visual) {
    const FlatMesh& mesh = visual.Triangles(visual.Area(), {.clip = {-1e4f, -1e4f, 2e4f, 2e4f}}, 1);
    float pixels = 0;
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[corner]].position;
        const Vec2 b = mesh.vertices[mesh.indices[corner + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[corner + 2]].position;
        pixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return pixels;
}

// The shadow under a solid shape is drawn only where it may show, which must look the same as all of it.
TEST_F(UiDrawing, ASolidShapeLeavesOutTheShadowThatItHidesAndLooksTheSame) {
    const char* const shapes[] = {
        R"("radius": 999, "shadow": 10)",
        R"("radius": 8, "shadow": 6, "shade": [0.5, 0.5, 0.5])",
        R"("slant": 0.2, "shadow": 12)",
        R"("radius": 30, "shadow": 3, "border": 4, "borderColor": "white")",
        // So thin that the shape does not hide all within the shadow's fade.
        R"("radius": 1, "shadow": 1)",
    };
    const auto draw = [&](std::string_view shape, float alpha) {
        const Ref<Object> canvas = Build(R"({"Canvas": {}, "Picture": {"color": [0.7, 0.7, 0.7]},
            "children": {"Cell": {"Box": {"at": "bottom-left", "size": 100, "offset": [40, 40]}}}})");
        const Ref<Picture> picture = Build(fmt::format(R"({{"Box": {{}}, "Picture": {{"color": [0.2, 0.5, 0.9, {}],
            "shadowColor": [0, 0, 0, 0.8], {}}}}})",
                                                       alpha, shape),
                                           canvas->Child(0))
                                         ->Find<Picture>();
        const Image shot = Shoot();
        const float pixels = PaintedPixels(*picture);
        canvas->Destroy();
        return std::pair(shot, pixels);
    };
    for (const char* shape : shapes) {
        const auto [solid, solidPixels] = draw(shape, 1);
        // Not quite solid, so drawn with all of its shadow.
        const auto [whole, wholePixels] = draw(shape, 0.999f);
        EXPECT_LT(solidPixels, wholePixels - 2000) << shape;
        int most = 0;
        for (int row = 0; row < solid.Height(); ++row) {
            for (int x = 0; x < solid.Width(); ++x) {
                const Pixel a = solid.At(x, row);
                const Pixel b = whole.At(x, row);
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        EXPECT_LE(most, 2) << shape;
    }
}

// A key's cap hides all that lies within its shadow's fade, so that the shadow costs no more than the ring of that
// fade.
TEST_F(UiDrawing, TheShadowOfASmallSolidShapeIsOnlyTheRingThatShows) {
    std::vector<std::size_t> triangles;
    for (const char* shadow : {"0", "2"}) {
        const Ref<Object> shown = Show(fmt::format(
            R"({{"Box": {{"size": [34, 22]}}, "Picture": {{"color": "white", "radius": 5, "shadow": {}}}}})", shadow));
        const Ref<Picture> picture = shown->Find<Picture>();
        triangles.push_back(
            picture->Triangles(picture->Area(), {.clip = {-1e4f, -1e4f, 2e4f, 2e4f}}, 1).indices.size() / 3);
        shown->Root()->Destroy();
    }
    EXPECT_LE(triangles[1], 2 * triangles[0]);
}

// A filled shape with a border is drawn in one piece that looks as the fill with the border laid over it, except at the
// outer edge, where the fill no longer shows through the border's fade.
TEST_F(UiDrawing, AFilledShapeWithABorderLooksAsTheBorderOverTheFill) {
    const char* const fills[] = {"[0.2, 0.5, 0.9]", "[0.2, 0.5, 0.9, 0.55]"};
    const char* const borders[] = {R"("border": 4, "borderColor": [1, 1, 1, 0.75])",
                                   R"("border": 1, "borderColor": "white")"};
    for (const char* fill : fills) {
        for (const char* border : borders) {
            const auto draw = [&](std::vector<std::string> pictures) {
                const Ref<Object> canvas = Build(R"({"Canvas": {}, "Picture": {"color": [0.9, 0.6, 0.1]},
                    "children": {"Cell": {"Box": {"at": "bottom-left", "size": [120, 80], "offset": [30, 30]}}}})");
                std::size_t triangles = 0;
                for (const std::string& picture : pictures) {
                    const Ref<Picture> shown =
                        Build(fmt::format(R"({{"Box": {{}}, "Picture": {{"radius": 25, {}}}}})", picture),
                              canvas->Child(0))
                            ->Find<Picture>();
                    triangles +=
                        shown->Triangles(shown->Area(), {.clip = {-1e4f, -1e4f, 2e4f, 2e4f}}, 1).indices.size() / 3;
                }
                const Image shot = Shoot();
                canvas->Destroy();
                return std::pair(shot, triangles);
            };
            const auto [whole, wholeTriangles] = draw({fmt::format(R"("color": {}, {})", fill, border)});
            const auto [layered, layeredTriangles] =
                draw({fmt::format(R"("color": {})", fill), fmt::format(R"("color": [0, 0, 0, 0], {})", border)});
            EXPECT_LT(wholeTriangles, layeredTriangles) << fill << border;
            // By how far inside the edge a pixel's middle lies (a corner's pieces lie up to a quarter of a pixel inside
            // its arc): within, the two agree; at the edge, the shape in one piece shows less of its fill.
            const Rect area{30, 30, 120, 80};
            const Vec2 straight = area.Size() / 2.0f - 25.0f;
            int inner = 0;
            int edge = 0;
            for (int y = 0; y < 140; ++y) {
                for (int x = 0; x < 180; ++x) {
                    const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - area.Center()) - straight;
                    const float inside =
                        25 - Length(glm::max(beyond, Vec2(0))) - std::min(std::max(beyond.x, beyond.y), 0.0f);
                    const Pixel a = whole.At(x, whole.Height() - 1 - y);
                    const Pixel b = layered.At(x, layered.Height() - 1 - y);
                    const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    (inside > 1 ? inner : edge) = std::max(inside > 1 ? inner : edge, most);
                }
            }
            EXPECT_LE(inner, 3) << fill << border;
            // Where the fill showed at half its strength under half of the border's: a quarter of the way from the
            // backdrop to the fill.
            EXPECT_LE(edge, 52) << fill << border;
        }
    }
}

// A shape's triangles leave no gap inside it and reach nothing beyond its edge. Round shapes repeat corners where a
// side has no straight part or a line inside has lost its roundness; the triangles that would join such corners cover
// nothing and are left out.
TEST_F(UiDrawing, AShapesTrianglesCoverItWithoutGapsAndNoneIsEmpty) {
    const std::tuple<const char*, float, float> cases[] = {
        {R"("Box": {}, "Picture": {"radius": 999)", 50, 0},
        {R"("Box": {"size": [70, 50]}, "Picture": {"radius": 14, "slant": 0)", 14, 0},
        {R"("Box": {}, "Picture": {"radius": 999, "border": 3, "shadow": 8, "shadowColor": [0, 0, 0, 0.6])", 50, 3},
        {R"("Box": {"size": [60, 40]}, "Picture": {"radius": 3, "border": 4)", 3, 4},
    };
    for (const auto& [element, radius, border] : cases) {
        const Ref<Object> shown =
            Show(fmt::format(R"({{{}, "color": [1, 0, 0], "borderColor": [1, 1, 1], "solid": false}}}})", element));
        const Ref<Picture> picture = shown->Find<Picture>();
        const FlatMesh& mesh = picture->Triangles(picture->Area(), {.clip = {-1e4f, -1e4f, 2e4f, 2e4f}}, 1);
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[first]].position;
            const Vec2 b = mesh.vertices[mesh.indices[first + 1]].position;
            const Vec2 c = mesh.vertices[mesh.indices[first + 2]].position;
            EXPECT_TRUE(a != b && b != c && c != a) << element << ": triangle " << first / 3;
        }
        // By how far inside its edge a pixel's middle lies, it is white on the border, red within and black without.
        const Rect area = Box::ScreenAreaOf(*shown);
        const Vec2 straight = area.Size() / 2.0f - radius;
        const Image shot = Shoot();
        int wrong = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - area.Center()) - straight;
                const float inside =
                    radius - Length(glm::max(beyond, Vec2(0))) - std::min(std::max(beyond.x, beyond.y), 0.0f);
                const Pixel pixel = shot.At(x, shot.Height() - 1 - y);
                const bool white = pixel.r > 250 && pixel.g > 250;
                const bool red = pixel.r > 250 && pixel.g < 5;
                if (inside > 1 && inside < border - 1 && !white) ++wrong;
                if (inside > (border > 0 ? border + 1.5f : 1) && !red) ++wrong;
                if (inside < -1 && pixel.r > 5) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << element;
        shown->Root()->Destroy();
    }
}

// Only the part of a sprite that shows is drawn, in its place, upright or turned: the wedge fills the middle of the top
// half of its square.
TEST_F(UiDrawing, OfASpriteOnlyThePartThatShowsIsDrawnInItsPlace) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"({"Box": {}, "Picture": {"sprite": "interface/map/wedge"}})", "90", 1},
        {R"({"Box": {"pivot": [0.5, 0.5]}, "rotation": [0, 0, 180], "Picture": {"sprite": "interface/map/wedge"}})",
         "09", 1},
        {R"({"Box": {}, "Picture": {"sprite": "interface/map/wedge", "shadow": 6, "shadowColor": [1, 1, 1, 0.5]}})",
         "90", 2},
    };
    for (const auto& [element, expected, quads] : cases) {
        const Ref<Object> shown = Show(element);
        const Image shot = Shoot();
        std::string digits;
        for (const int y : {75, 25})
            digits += std::to_string(RoundToInt(shot.At(50, shot.Height() - y).ToColor().r * 9));
        EXPECT_EQ(digits, expected) << element;
        EXPECT_LT(PaintedPixels(*shown->Find<Picture>()), 0.4f * 100 * 100 * quads) << element;
        shown->Root()->Destroy();
    }
}

// Faded by what holds it, a solid shape lets its shadow show through.
TEST_F(UiDrawing, AShapeFadedByItsSurroundingsKeepsAllOfItsShadow) {
    std::vector<int> middles;
    for (const char* shadow : {"0", "10"}) {
        const Ref<Object> canvas = Build(R"({"Canvas": {}, "Picture": {"color": [0.7, 0.7, 0.7]},
            "children": {"Cell": {"Box": {"at": "bottom-left", "size": 100, "offset": [40, 40]}, "Opacity": {"alpha": 0.5}}}})");
        Build(fmt::format(
                  R"({{"Box": {{}}, "Picture": {{"color": "white", "shadowColor": [0, 0, 0, 0.8], "shadow": {}}}}})",
                  shadow),
              canvas->Child(0));
        const Image shot = Shoot();
        middles.push_back(shot.At(90, shot.Height() - 90).r);
        canvas->Destroy();
    }
    EXPECT_LT(middles[1], middles[0] - 20);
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
