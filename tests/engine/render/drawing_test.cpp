/*
 * Draws small scenes and checks single pixels of the picture, along with the draw calls and
 * triangles it took. Tests place shapes and materials through RenderTest, change them, and look
 * again with PixelAt, which projects a world point with the camera and takes a new screenshot. The
 * counts in LastFrame belong to the latest picture, so they are read after a PixelAt or a
 * DrawFrame. Many tests find a shadow by comparing the ground with the ambient colour, which is
 * all that is left where the sun does not reach.
 */
#include "tests/support/drawing_test.hpp"

#include "engine/render/atmosphere.hpp"
#include "engine/render/gpu/texture_store.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/painters.hpp"
#include "engine/render/passes/pipeline.hpp"
#include "engine/render/quality.hpp"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr std::array<std::uint32_t, 3> kTriangle{0, 1, 2};

// The two painters below exist for the whole program, while what they paint is looked up here at
// each call. A test only sets a function; as long as it is empty, nothing is painted.
PerRun<std::function<void(ScreenBatches&)>> paintScreen;
PerRun<std::function<void(WorldBatches&)>> paintWorld;
const ScreenPainter screenPainter([](ScreenBatches& batches) {
    if (*paintScreen) (*paintScreen)(batches);
});
const WorldPainter worldPainter([](WorldBatches& batches) {
    if (*paintWorld) (*paintWorld)(batches);
});

::testing::AssertionResult Looks(Pixel actual, Color expected) {
    // Alpha is not compared. The tolerance of 0.02 is about five of a channel's 255 steps.
    const Color color = actual.ToColor();
    return Near({color.r, color.g, color.b}, {expected.r, expected.g, expected.b}, 0.02f);
}

/// Adds one of the built-in shapes, moved and scaled, to a mesh of many.
void AddShape(MeshData& mesh, const std::string& shape, Vec3 position, Vec3 scale) {
    const MeshData& data = Assets::Load<Mesh>("shapes#" + shape)->Data();
    // Read before the corners are added: the shape's indices count from 0 and must be moved past
    // those already in the mesh. After a shape of 4 corners, the next one's index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec3& corner : data.positions) mesh.positions.push_back(position + corner * scale);
    // Normals are copied as they are, which holds for a scale that is the same along every axis,
    // as in the calls here.
    mesh.normals.insert(mesh.normals.end(), data.normals.begin(), data.normals.end());
    for (const std::uint32_t index : data.indices) mesh.indices.push_back(first + index);
}

/// A camera 10 m behind the origin, with a black background.
class RenderTest : public DrawingTest {
protected:
    // Tests that name screen pixels, such as {300, 170}, count on this size.
    RenderTest() { window.Resize({320, 180}); }

    Material& Flat(Color color) {
        Material& material = materials.emplace_back();
        // Unlit, so that a pixel shows exactly this colour whatever lights the scene has.
        material.Shading = Shading::Unlit;
        material.Color = color;
        return material;
    }

    static Ref<MeshView> Place(const std::string& shape, Vec3 position, Vec3 scale, Ref<Material> material = {}) {
        const Ref<Object> object = Object::Create(shape);
        object->SetPosition(position);
        object->SetLocalScale(scale);
        const Ref<MeshView> view = object->Add<MeshView>();
        view->Mesh = Assets::Load<Mesh>("shapes#" + shape);
        view->SetMaterial(material);
        return view;
    }

    // Screen points count from the bottom and image rows from the top: at a height of 180, y = 10
    // is row 169. Every call draws a new picture, so it shows changes made since the last.
    static Pixel ScreenPixel(Vec2 pixel) { return Renderer::Screenshot().At(pixel.x, Screen::Height() - 1 - pixel.y); }
    Pixel PixelAt(Vec3 world) const { return ScreenPixel(Vec2(camera->WorldToScreen(world))); }

    Ref<Camera> camera = Build(R"({"position": [0, 0, -10], "Camera": {"Clear": "Color"}})")->Find<Camera>();
    // A deque, because Flat hands out references that must stay valid as further materials are
    // added.
    std::deque<Material> materials;
};

}  // namespace

TEST_F(RenderTest, ThingsAppearWhereTheCameraProjectsThemEvenWhenMirrored) {
    Place("Quad", {3, 2, 0}, kOne, Flat(kRed));
    // A negative scale reverses the winding of the triangles. Unless the hidden side is swapped
    // with it, this quad would vanish like the third, which turns its back to the camera.
    Place("Quad", {-3, 2, 0}, {-1, 1, 1}, Flat(kGreen));
    Place("Quad", {3, -2, 0}, kOne, Flat(kBlue))->Host().SetEuler({0, 180, 0});

    EXPECT_TRUE(Looks(PixelAt({3, 2, 0}), kRed));
    EXPECT_TRUE(Looks(PixelAt({-3, 2, 0}), kGreen));
    EXPECT_TRUE(Looks(PixelAt({3, -2, 0}), kBlack));
}

TEST_F(RenderTest, RepeatsShareADrawAndWhatCannotBeSeenTakesNone) {
    Material& red = Flat(kRed);
    // Nine quads of two triangles each give the 18 expected below, in a single draw.
    for (int x = -4; x <= 4; ++x) Place("Quad", {x, 0, 0}, kOne, red);
    // Each of the next four is left out for a reason of its own: behind the camera, inactive, on a
    // layer the camera skips, and about 10.4 m away with a draw distance of 5.
    Place("Cube", {0, 0, -20}, kOne);
    Place("Cube", kZero, kOne)->Host().SetActive(false);
    Place("Cube", kZero, kOne)->Host().SetLayer(1);
    camera->Layers = LayerMask::Only(0);
    const Ref<MeshView> distant = Place("Cube", {0, 3, 0}, kOne);
    distant->DrawDistance = 5;

    EXPECT_TRUE(Looks(PixelAt({4, 0, 0}), kRed));
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    EXPECT_EQ(Renderer::LastFrame().triangles, 18);

    // Past its draw distance a view shows its far mesh, if it has one, so the quad's two triangles
    // join the 18.
    distant->FarMesh = Assets::Load<Mesh>("shapes#Quad");
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::LastFrame().triangles, 20);
}

/// A row of small squares `step` apart, 200 m long, across the camera's view.
MeshData RowOfSquares(float height = 0, float depth = 0, float step = 0.5f) {
    // With the default step there are 400 squares, 800 triangles, each 0.4 wide with a gap of 0.1.
    // One begins at x = 0, so x = 0.2 is inside a square and x = 0.45 in a gap. A step of 100
    // leaves two squares, at -100 and 0.
    MeshData row;
    for (int square = 0; square < RoundToInt(200 / step); ++square) {
        const float left = -100 + square * step;
        for (const Vec2& corner : {Vec2(0, -0.2f), Vec2(0.4f, -0.2f), Vec2(0.4f, 0.2f), Vec2(0, 0.2f)}) {
            row.positions.push_back({left + corner.x, height + corner.y, depth});
        }
        // Four corners a square: square 3 begins at index 12.
        const auto first = static_cast<std::uint32_t>(4 * square);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) row.indices.push_back(first + corner);
    }
    return row;
}

TEST_F(RenderTest, OfALargeMeshOnlyThePartsNearTheViewAreDrawn) {
    MeshData row = RowOfSquares();
    // A triangle without area, as models may hold, faces nowhere.
    row.positions.push_back({0, 0.1f, 0});
    row.indices.insert(row.indices.end(), 3, static_cast<std::uint32_t>(row.positions.size() - 1));
    Mesh mesh(std::move(row));
    Material& red = Flat(kRed);
    // Both sides are drawn, so the winding of the squares does not decide whether they show.
    red.TwoSided = true;
    const Ref<Object> object = Object::Create("Row");
    object->Add<MeshView>([&](MeshView& view) { view.Mesh = mesh; })->SetMaterial(red);

    // The middle and both ends of the row, to catch a part that is wrongly left out. The limit of
    // 400 is half of the row's 800 triangles.
    for (const float x : {0.0f, -95.0f, 95.0f}) {
        camera->Host().SetPosition({x, 0, -10});
        EXPECT_TRUE(Looks(PixelAt({x + 0.2f, 0, 0}), kRed)) << x;
        EXPECT_TRUE(Looks(PixelAt({x + 0.45f, 0, 0}), kBlack)) << x;
        EXPECT_GT(Renderer::LastFrame().triangles, 0) << x;
        EXPECT_LT(Renderer::LastFrame().triangles, 400) << x;
    }
}

TEST_F(RenderTest, LargeMeshesInOnePlaceAndOneLookShareADraw) {
    Material& red = Flat(kRed);
    // A deque keeps each mesh at its address while more are added.
    std::deque<Mesh> meshes;
    const auto add = [&](MeshData data, Vec3 position, Material& material) {
        material.TwoSided = true;
        const Ref<Object> object = Object::Create("Row");
        object->SetPosition(position);
        Mesh& mesh = meshes.emplace_back(std::move(data));
        object->Add<MeshView>([&](MeshView& view) { view.Mesh = mesh; })->SetMaterial(material);
    };
    // The first two join, though each is of only two squares. The third is placed elsewhere and the fourth looks
    // otherwise, so each takes a draw.
    add(RowOfSquares(-0.5f, 0, 100), kZero, red);
    add(RowOfSquares(0.5f, 0, 100), kZero, red);
    add(RowOfSquares(-0.5f), {0, -1, 0}, red);
    add(RowOfSquares(1.5f), kZero, Flat(kGreen));

    // The third row is built at height -0.5 and its object moved down by 1, so it is looked for at
    // -1.5.
    for (const auto& [height, color] : {std::pair{-0.5f, kRed}, {0.5f, kRed}, {-1.5f, kRed}, {1.5f, kGreen}}) {
        EXPECT_TRUE(Looks(PixelAt({0.2f, height, 0}), color)) << height;
        EXPECT_TRUE(Looks(PixelAt({0.45f, height, 0}), kBlack)) << height;
    }
    // One for the joined pair and one each for the other two.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 3);
}

TEST_F(RenderTest, LargeMeshesOfOneLookAtLikeDistancesShareADrawAndEachKeepsItsOwnColours) {
    Material& red = Flat(kRed);
    Material& green = Flat(kGreen);
    std::deque<Mesh> meshes;
    // Rows 10-13 m ahead, red and green by turns from near to far, all in one place.
    for (int row = 0; row < 4; ++row) {
        MeshData data = RowOfSquares(row - 1.5f);
        for (Vec3& position : data.positions) position.z = 10.0f + row;
        Material& material = row % 2 ? green : red;
        material.TwoSided = true;
        const Ref<Object> object = Object::Create("Row");
        Mesh& mesh = meshes.emplace_back(std::move(data));
        object->Add<MeshView>([&](MeshView& view) { view.Mesh = mesh; })->SetMaterial(material);
    }
    // Here near is the colour of rows 0 and 2, and far that of rows 1 and 3.
    const auto expect = [&](Color near, Color far) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_TRUE(Looks(PixelAt({0.2f, row - 1.5f, 10.0f + row}), row % 2 ? far : near)) << row;
        }
    };

    expect(kRed, kGreen);
    // Four meshes in two draws, one for each material, though the two colours alternate with
    // distance.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
    // A material that changes between pictures is drawn as it is now, beside one of the same shader that does not.
    red.Color = kBlue;
    Renderer::DrawFrame();
    expect(kBlue, kGreen);
}

TEST_F(RenderTest, FarMeshesOfOneLookShareADrawThoughOthersLieBetweenThem) {
    Material& red = Flat(kRed);
    Material lit;
    std::deque<Mesh> meshes;
    // The distance is in the corners themselves and every object stays at the origin. Drawn
    // strictly by distance, red, lit and red would take three draws; the two red rows must share
    // one across the lit row between them.
    for (const auto& [depth, material] : {std::pair{140.0f, &red}, {200.0f, &lit}, {280.0f, &red}}) {
        material->TwoSided = true;
        Mesh& mesh = meshes.emplace_back(RowOfSquares(0, depth));
        Object::Create("Row")->Add<MeshView>([&](MeshView& view) { view.Mesh = mesh; })->SetMaterial(*material);
    }
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
}

TEST_F(RenderTest, OfALargeMeshOnlyTheSidesTurnedTowardsTheViewOrTheSunAreDrawn) {
    // Each box's or ball's shadow falls 2 m east and 3.5 m north of it.
    Build(R"({"rotation": [45, 30, 0], "Light": {"Kind": "Sun", "Intensity": 0.4}})");
    // The same ambient light from above and below gives every shadow on the ground one known
    // colour.
    Atmosphere::Current().AmbientSky = Atmosphere::Current().AmbientGround = {0.3f, 0.3f, 0.3f};
    camera->Host().SetPose({0, 12, 0}, FromEuler(90, 0, 0));
    // Boxes face along the axes, and a ball's faces are slanted every way, so that fewer of them can be left out.
    for (const auto& [shape, mostShare] : {std::pair<std::string, float>{"Cube", 0.67f}, {"Sphere", 0.85f}}) {
        // A 100 m strip of ground with a row of boxes or balls hanging over it, all in one mesh.
        MeshData town;
        for (int x = -50; x < 50; x += 10) AddShape(town, "Plane", {x + 5.0f, 0, 0}, kOne);
        // Boxes stand at every even x, so the one at x = -2 shades {0, 0, 1.5} while {1, 0, 1.5}
        // lies in the sun between two shadows. Mirroring in x puts boxes on even x again, so the
        // same points serve for both.
        for (int x = -50; x < 50; x += 2) AddShape(town, shape, {x, 4, -2}, kOne);
        Mesh mesh(std::move(town));
        Material lit;
        const Ref<Object> object = Object::Create("Town");
        object->Add<MeshView>([&](MeshView& view) { view.Mesh = mesh; })->SetMaterial(lit);

        // Mirrored, the fronts run the other way round.
        for (const float mirror : {1.0f, -1.0f}) {
            object->SetLocalScale({mirror, 1, 1});
            int triangles[2];
            for (const bool twoSided : {false, true}) {
                lit.TwoSided = twoSided;
                const Color shadowed = PixelAt({0, 0, 1.5f}).ToColor();
                // Taken straight after a picture with this setting. The count holds what goes into
                // the shadow map as well as what the camera sees.
                triangles[twoSided] = Renderer::LastFrame().triangles;
                EXPECT_TRUE(Looks(PixelAt({0, 0, 1.5f}), Atmosphere::Current().AmbientSky))
                    << shape << mirror << twoSided;
                EXPECT_GT(PixelAt({1, 0, 1.5f}).ToColor().r, shadowed.r + 0.2f) << shape << mirror << twoSided;
                // The top of the box or ball itself: it must stay lit, and not be lost with the
                // sides left out.
                EXPECT_GT(PixelAt({0, 4.5f, -2}).ToColor().r, shadowed.r + 0.2f) << shape << mirror << twoSided;
            }
            // The two-sided picture leaves out no sides and is the measure. The pixels above have
            // to match in both, so the saving may not cost a visible face or a shadow.
            EXPECT_LT(triangles[false], triangles[true] * mostShare) << shape << mirror;
        }
        // Removed at once, so that the next town is drawn alone.
        object->DestroyNow();
    }
}

TEST_F(RenderTest, TheSunCastsShadowsAtEveryQualityWithoutShadingWhatItLights) {
    Build(R"({"rotation": [45, 90, 0], "Light": {"Kind": "Sun", "Intensity": 0.4}})");
    Atmosphere::Current().AmbientSky = {0.3f, 0.3f, 0.3f};
    camera->Host().SetPose({0, 12, 0}, FromEuler(90, 0, 0));
    Place("Plane", kZero, Vec3(3));
    const Ref<MeshView> caster = Place("Cube", {0, 4, 0}, Vec3(2));
    // Without shadows the point under the cube's later shadow gives the colour of sunlit ground,
    // measured rather than worked out.
    camera->Shadows = false;
    const Color sunlit = PixelAt({4, 0, 0}).ToColor();
    EXPECT_GT(sunlit.r, 0.6f);

    camera->Shadows = true;
    for (int preset = 6; preset <= 9; ++preset) {
        RenderQuality::UsePreset(preset);
        // The sun goes east and down at 45 degrees, so a cube 4 m up darkens the ground 4 m east
        // of it.
        EXPECT_TRUE(Looks(PixelAt({4, 0, 0}), Atmosphere::Current().AmbientSky)) << preset;
        // Ground that no caster covers must not darken itself through the limited precision of the
        // shadow map.
        EXPECT_TRUE(Looks(PixelAt({-4, 0, 1}), sunlit)) << preset;
    }
    caster->CastShadows = false;
    EXPECT_TRUE(Looks(PixelAt({4, 0, 0}), sunlit));
}

TEST_F(RenderTest, AShadowMeshIsCastInsteadOfWhatIsDrawnOnlyFarOrOutOfView) {
    Build(R"({"rotation": [45, 90, 0], "Light": {"Kind": "Sun", "Intensity": 0.4}})");
    Atmosphere::Current().AmbientSky = {0.3f, 0.3f, 0.3f};
    camera->Host().SetPose({0, 12, 0}, FromEuler(90, 0, 0));
    Place("Plane", kZero, Vec3(3));
    const Ref<MeshView> caster = Place("Cube", {0, 4, 0}, Vec3(2), Flat(kRed));
    const auto shaded = [&](Vec3 ground) { return Looks(PixelAt(ground), Atmosphere::Current().AmbientSky); };
    // A quad seen edge on from the sun casts no shadow.
    caster->ShadowMesh = Assets::Load<Mesh>("shapes#Quad");
    // Near and in view, the cube itself casts the shadow although a shadow mesh is set.
    EXPECT_TRUE(shaded({4, 0, 0}));
    EXPECT_TRUE(Looks(PixelAt({0, 5, 0}), kRed));
    // The camera is 8 m above the cube, beyond the draw distance of 1. The far mesh is the same
    // cube, so the picture stays as it was, while the shadow now comes from the quad and
    // disappears.
    caster->FarMesh = caster->Mesh;
    caster->DrawDistance = 1;
    EXPECT_FALSE(shaded({4, 0, 0}));
    EXPECT_TRUE(Looks(PixelAt({0, 5, 0}), kRed));

    // A draw distance of 0 sets no limit, so only being out of view can now call for the shadow
    // mesh. The shadow would fall at -13 + 4 = -9.
    caster->DrawDistance = 0;
    caster->Host().SetPosition({-13, 4, 0});
    EXPECT_FALSE(shaded({-9, 0, 0}));
    // With no shadow mesh to stand in, the drawn mesh casts even from out of view.
    caster->ShadowMesh = nullptr;
    EXPECT_TRUE(shaded({-9, 0, 0}));
}

TEST_F(RenderTest, OnlyCastersWhoseShadowsCanFallIntoViewAreDrawnIntoTheShadowMap) {
    // The sunlight goes east and down at 45 degrees; the camera looks down on the middle of the ground.
    Build(R"({"rotation": [45, 90, 0], "Light": {"Kind": "Sun", "Intensity": 0.4}})");
    Atmosphere::Current().AmbientSky = {0.3f, 0.3f, 0.3f};
    camera->Host().SetPose({0, 12, 0}, FromEuler(90, 0, 0));
    const auto shaded = [&](Vec3 ground) { return Looks(PixelAt(ground), Atmosphere::Current().AmbientSky); };
    struct Case {
        Vec3 position;
        /// Where its shadow falls in view, if it does.
        std::optional<Vec3> shadow;
    };
    // A shadow lands as far east of its caster as the caster is high: -13 + 4 = -9 and -30 + 24 =
    // -6. The third falls at 34, farther from the view, and the fourth stays 20 m to the north.
    const Case cases[] = {
        {{-13, 4, 0}, Vec3(-9, 0, 0)},
        // Behind the camera, but high enough for its shadow to reach far.
        {{-30, 24, 0}, Vec3(-6, 0, 0)},
        {{30, 4, 0}, std::nullopt},
        {{0, 4, 20}, std::nullopt},
    };
    const Ref<MeshView> ground = Place("Plane", kZero, Vec3(3));
    Renderer::DrawFrame();
    // The count for the ground alone. No caster is itself in view, so a cube's 12 triangles are
    // added only when it goes into the shadow map.
    const int alone = Renderer::LastFrame().triangles;
    for (const Case& each : cases) {
        const Ref<MeshView> caster = Place("Cube", each.position, kOne);
        // Besides checking the middle of the ground, this draws the picture whose triangles are
        // counted next.
        EXPECT_FALSE(shaded({0, 0, 0})) << each.position.x;
        EXPECT_EQ(Renderer::LastFrame().triangles, alone + (each.shadow ? 12 : 0)) << each.position.x;
        if (each.shadow) EXPECT_TRUE(shaded(*each.shadow)) << each.position.x;
        // Gone before the next case, which would otherwise count this cube too.
        caster->Host().DestroyNow();
    }

    // The same for the clusters of a large mesh, with and without the casters whose shadows cannot be seen.
    ground->Host().DestroyNow();
    int triangles[2];
    for (const bool all : {false, true}) {
        MeshData town;
        // Tiles of ground under all of them, enough for the mesh to be cut into squares, the same with and without
        // them.
        for (int x = -50; x < 50; x += 2) {
            // A plane is 10 m wide, so at a scale of 0.2 the tiles are 2 m and close up without
            // gaps, 50 by 15 of them.
            for (int z = -4; z < 26; z += 2) AddShape(town, "Plane", {x + 1.0f, 0, z + 1.0f}, Vec3(0.2f));
        }
        for (const Case& each : cases) {
            if (all || each.shadow) AddShape(town, "Cube", each.position, kOne);
        }
        Mesh mesh(std::move(town));
        Material lit;
        const Ref<Object> object = Object::Create("Town");
        object->Add<MeshView>([&](MeshView& view) { view.Mesh = mesh; })->SetMaterial(lit);
        EXPECT_FALSE(shaded({0, 0, 0})) << all;
        triangles[all] = Renderer::LastFrame().triangles;
        for (const Case& each : cases) {
            if (each.shadow) EXPECT_TRUE(shaded(*each.shadow)) << each.position.x << all;
        }
        object->DestroyNow();
    }
    // The two casters added in the second town change nothing, so the clusters that hold them were
    // skipped.
    EXPECT_EQ(triangles[true], triangles[false]);

    // Shadows also fall on the skyline beyond the far clip, as far as the map reaches.
    Build(R"({"Atmosphere": {"SkylineDistance": 500}})");
    camera->Clear = Backdrop::Sky;
    // From 30 m up both the ground and the cube lie past the far clip. The ground is drawn as
    // skyline, and the cube still casts its shadow, at 2 + 3 = 5.
    camera->FarClip = 25;
    camera->Host().SetPosition({0, 30, 0});
    Place("Plane", kZero, Vec3(3))->Skyline = true;
    Place("Cube", {2, 3, 0}, kOne);
    EXPECT_TRUE(shaded({5, 0, 0}));
    EXPECT_FALSE(shaded({0, 0, 0}));
}

TEST_F(RenderTest, AFarSkinIsBentLikeTheNearOneAndWearsWhatTheViewGivesIt) {
    const Ref<Object> figure = Assets::Template("render/figure")->Copy();
    const Ref<MeshDrawer> skin = figure->FindInChildren<MeshDrawer>();
    ASSERT_TRUE(skin->FarMesh);
    // White leaves the skin's own colour unchanged, so the pixel below can be compared exactly.
    skin->SetMaterial(Flat(kWhite));
    const Ref<Object> hand = figure->FindDescendant("hand.R");
    hand->SetLocalScale(Vec3(5));
    // Two places, so that a skin left in its first pose fails at the second.
    for (const Vec3& at : {Vec3(-3, 2, -4), Vec3(2, -1, -3)}) {
        hand->SetPose(at, FromEuler(0, 90, 0));
        for (const float distance : {0.0f, 1.0f}) {
            // At 0 the near mesh of 24 triangles is drawn. The hand is over 6 m away, so a
            // distance of 1 brings in the far mesh of 12, which must cover the same pixel.
            skin->DrawDistance = distance;
            EXPECT_EQ(PixelAt(at - Vec3(0.8f, 0, 0)), Pixel(0x33, 0x99, 0xcc, 255)) << distance;
            EXPECT_EQ(Renderer::LastFrame().triangles, distance > 0 ? 12 : 24) << distance;
        }
    }
}

TEST_F(RenderTest, APointLightReachesAsFarAsItsRange) {
    Atmosphere::Current().AmbientSky = Atmosphere::Current().AmbientGround = kBlack;
    // The first quad is 1 m from the light and the second about 6.1 m, past the range of 4. With
    // black ambient light, nothing else can brighten either.
    Build(R"({"position": [-3, 0, -1], "Light": {"Color": "#ff0000", "Range": 4}})");
    Place("Quad", {-3, 0, 0}, kOne);
    Place("Quad", {3, 0, 0}, kOne);

    EXPECT_GT(PixelAt({-3, 0, 0}).r, 150);
    EXPECT_TRUE(Looks(PixelAt({3, 0, 0}), kBlack));
}

TEST_F(RenderTest, FogMeltsDistantThingsIntoTheSky) {
    // Without clouds the sky keeps one colour at the point compared.
    Build(R"({"Atmosphere": {"Fog": true, "FogStart": 20, "FogEnd": 100, "CloudCount": 0}})");
    camera->Clear = Backdrop::Sky;
    const Vec3 distant(40, 25, 90);
    // Taken before anything stands there. The point is about 110 m away, past the end of the fog,
    // while the quad at the origin is 10 m away, before its start.
    const Color sky = PixelAt(distant).ToColor();
    Place("Quad", kZero, kOne, Flat(kRed));
    Place("Quad", distant, Vec3(10), Flat(kRed));

    EXPECT_TRUE(Looks(PixelAt(kZero), kRed));
    EXPECT_TRUE(Looks(PixelAt(distant), sky));
    Atmosphere::Current().Fog = false;
    EXPECT_TRUE(Looks(PixelAt(distant), kRed));
}

TEST_F(RenderTest, TheSkyCoversEveryWayOneLooksWithTheFogsColourFarUnderTheHorizon) {
    Build(R"({"Atmosphere": {"FogColor": "#d08040", "SkyLow": "#40d080", "SkyHigh": "#4080d0", "CloudCount": 0}})");
    const Atmosphere& atmosphere = Atmosphere::Current();
    // Straight down, and from 5 to 35 degrees under the horizon, the sky has the fog's colour; straight up its highest.
    for (const auto& [pitch, color] : {std::pair(90.0f, atmosphere.FogColor), std::pair(-90.0f, atmosphere.SkyHigh),
                                       std::pair(20.0f, atmosphere.FogColor)}) {
        // A positive pitch looks down. With a field of view of 30, a pitch of 20 takes in 5 to 35
        // degrees under the horizon.
        camera->Host().SetEuler({pitch, 0, 0});
        camera->FieldOfView = 30;
        camera->Clear = Backdrop::Color;
        // Fills the picture with the black background first, so a pixel the sky does not cover
        // shows up as black and not as the sky of the pass before.
        Renderer::Screenshot();
        camera->Clear = Backdrop::Sky;
        const Image picture = Renderer::Screenshot();
        int other = 0;
        for (int row = 0; row < picture.Height(); ++row) {
            for (int x = 0; x < picture.Width(); ++x) other += !Looks(picture.At(x, row), color);
        }
        EXPECT_EQ(other, 0) << pitch;
    }
}

TEST_F(RenderTest, OnlyTheSkylineShowsBeyondTheFarClip) {
    Build(R"({"Atmosphere": {"SkylineDistance": 500}})");
    camera->Clear = Backdrop::Sky;
    camera->FarClip = 50;
    const Vec3 distant(0, 0, 200);
    // The tower is 210 m from the camera: beyond the far clip of 50 but within the skyline's 500.
    const Ref<MeshView> tower = Place("Quad", distant, Vec3(40), Flat(kRed));
    EXPECT_FALSE(Looks(PixelAt(distant), kRed));
    tower->Skyline = true;
    EXPECT_TRUE(Looks(PixelAt(distant), kRed));
}

TEST_F(RenderTest, FadedAndPaintedThingsBlendFromFarToNearUnlessOrdered) {
    Material& faded = Flat(kRed);
    Place("Quad", {0, 0, -2}, Vec3(3), faded);
    Place("Quad", {0, 0, 2}, Vec3(3), Flat(kBlue));
    int order = 0;
    *paintWorld = [&](WorldBatches& batches) {
        const Color green = kGreen.WithAlpha(0.5f);
        const std::array<WorldVertex, 3> corners{
            {{{-2, -2, 0}, {}, green}, {{0, 2, 0}, {}, green}, {{2, -2, 0}, {}, green}}};
        // The triangle lies at z = 0, between the red quad in front and the blue one behind. The
        // order is read anew for each picture, so the change below takes effect.
        batches.Add(corners, kTriangle, {.order = order});
    };
    EXPECT_TRUE(Looks(PixelAt(kZero), kRed));

    faded.Color.a = 0.5f;
    // From far to near, half green over blue gives {0, 0.5, 0.5}, and half red over that {0.5,
    // 0.25, 0.25}.
    EXPECT_TRUE(Looks(PixelAt(kZero), {0.5f, 0.25f, 0.25f}));
    order = 1;
    // A higher order goes last whatever its distance: half red over blue gives {0.5, 0, 0.5}, and
    // half green over that {0.25, 0.5, 0.25}.
    EXPECT_TRUE(Looks(PixelAt(kZero), {0.25f, 0.5f, 0.25f}));
}

TEST_F(RenderTest, TexturesStandUprightAndShowLaterWrites) {
    Image picture(2, 2, kBlue);
    // Row 0 of an image is its top, so red must appear at the quad's upper left.
    picture.At(0, 0) = kRed;
    Pack::Provide("corner.png", picture.EncodePng());
    // Without smoothing each of the four pixels keeps a plain colour across its quarter of the
    // quad.
    Pack::Provide("corner.sampling.json", R"({"Smooth": false})");
    Material& material = Flat(kWhite);
    material.Texture = Assets::Load<Texture>("corner");
    Place("Quad", kZero, Vec3(4), material);
    EXPECT_TRUE(Looks(PixelAt({-1, 1, 0}), kRed));

    // Unlike an image, a texture counts rows from the bottom when written, so (1, 0) is the lower
    // right quarter.
    material.Texture->Write(1, 0, Image(1, 1, kGreen));
    EXPECT_TRUE(Looks(PixelAt({1, -1, 0}), kGreen));
    // At {1, 1} the quad reads u = 0.75. The offset makes it 1.25, which wraps round to 0.25, the
    // red quarter.
    material.Offset = {0.5f, 0};
    EXPECT_TRUE(Looks(PixelAt({1, 1, 0}), kRed));
}

TEST_F(RenderTest, ASkinIsDrawnWhereItsBonesAre) {
    const Ref<Object> figure = Assets::Template("render/arm")->Copy();
    figure->FindInChildren<MeshDrawer>()->OwnMaterial().Color = kWhite;
    const Ref<Object> hand = figure->FindDescendant("hand.R");
    // Only the hand bone is moved and not the figure, so its colour can reach this spot only if
    // the corners follow the bone.
    hand->SetPose({-3, 2, -4}, FromEuler(0, 90, 0));
    hand->SetLocalScale(Vec3(5));

    EXPECT_EQ(PixelAt({-3.8f, 2, -4}), Pixel(0x33, 0x99, 0xcc, 255));
}

TEST_F(RenderTest, AVertexGoesToTheWeightedMeanOfItsBones) {
    const Ref<Object> rig =
        Build(R"({"children": {"a": {}, "b": {"position": [8, 0, 0]}, "c": {"position": [0, 8, 0]}}})");
    const Ref<SkinnedMeshView> view = rig->Add<SkinnedMeshView>();
    view->SetMaterial(Flat(kRed));
    MeshData quad = Assets::Load<Mesh>("shapes#Quad")->Data();
    quad.joints = {{"a"}, {"b"}, {"c"}};
    for (const Vec4& weights : {Vec4(0.5f, 0.5f, 0, 0), Vec4(0.25f, 0.25f, 0.5f, 0)}) {
        // Every corner gets the same weights, so the quad moves as a whole and keeps its shape.
        quad.weights.assign(quad.positions.size(), {{0, 1, 2, 0}, weights});
        Mesh mesh(quad);
        view->Mesh = mesh;
        // Bone a is at the origin, b 8 m to the right and c 8 m up. Weights of 0.5 and 0.5 put the
        // quad at {4, 0, 0}, and 0.25, 0.25 and 0.5 at {2, 4, 0}.
        EXPECT_TRUE(Looks(PixelAt({8 * weights.y, 8 * weights.z, 0}), kRed));
    }
}

TEST_F(RenderTest, ALitShaderGivesThePaintAndItsCutOutsLetTheSunThrough) {
    // Alpha is 0 on the left half and 1 on the right, so a cutoff of 0.5 cuts the left half away.
    Pack::Provide("half.glsl", "vec4 Shade(vec2 uv, vec4 tint) { return vec4(0.0, tint.g, 0.0, step(0.5, uv.x)); }");
    Build(R"({"rotation": [45, 0, 0], "Light": {"Kind": "Sun", "Intensity": 0.5}})");
    Atmosphere::Current().AmbientSky = Atmosphere::Current().AmbientGround = kBlack;
    Material& sign = Place("Quad", {0, 2, -2}, Vec3(2))->OwnMaterial();
    sign.Shader = Assets::Load<Shader>("half");
    sign.Cutoff = 0.5f;
    // The sun goes down and forward at 45 degrees, so the sign, 2 m up and 2 m in front, casts its
    // shadow around the wall's origin: dark at x = 0.5 and sunlit through the hole at x = -0.5.
    Place("Quad", kZero, Vec3(10));

    const float sunlit = PixelAt({4, 0, 0}).ToColor().g;
    EXPECT_TRUE(Looks(PixelAt({0.5f, 2, -2}), {0, sunlit, 0}));
    EXPECT_TRUE(Looks(PixelAt({0.5f, 0, 0}), kBlack));
    EXPECT_TRUE(Looks(PixelAt({-0.5f, 0, 0}), {sunlit, sunlit, sunlit}));
}

TEST_F(RenderTest, ACamerasTargetCanBePaintedOnTheScreenWithinAScissor) {
    Texture target(16, 16);
    Build(R"({"Camera": {"Depth": 5, "Clear": "Color", "Background": "#00ff00"}})")->Find<Camera>()->Target = target;
    *paintScreen = [&](ScreenBatches& batches) {
        // The scissor covers 10 to 30 both ways. Both points tested lie inside the triangle, but y
        // = 35 is outside the scissor and keeps the black background.
        const std::array<ScreenVertex, 3> corners{{{{0, 0}}, {{0, 200}}, {{200, 0}}}};
        batches.Add(corners, kTriangle, {.texture = &target, .scissor = Rect{10, 10, 20, 20}});
    };

    EXPECT_TRUE(Looks(ScreenPixel({15, 15}), kGreen));
    EXPECT_TRUE(Looks(ScreenPixel({15, 35}), kBlack));
}

TEST_F(RenderTest, TheScreenIsLeftAsItWasUntilThePicturesThatGoAheadOfItAreDrawn) {
    Texture target(16, 16);
    Build(R"({"Camera": {"Depth": 5, "Clear": "Color", "Background": "#00ff00"}})")->Find<Camera>()->Target = target;
    camera->Background = kRed;
    passes::Pipeline pipeline;
    const gpu::Surface screen{.area = gpu::WholeArea(Screen::Width(), Screen::Height())};
    const gpu::Surface drawn = target.OnDevice().AsSurface();
    // No camera here paints blue, so blue read back inside the callback proves that the screen is
    // still untouched.
    screen.Clear(kBlue);
    int calls = 0;
    // The callback runs once, between the two stages: the target already holds its green picture,
    // and only afterwards does the screen turn red.
    pipeline.DrawScreen(screen, [&] {
        ++calls;
        EXPECT_TRUE(Looks(drawn.Read().At(8, 8), kGreen));
        EXPECT_TRUE(Looks(screen.Read().At(8, 8), kBlue));
    });

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Looks(screen.Read().At(8, 8), kRed));
}

TEST_F(RenderTest, APictureWaitsForTheNextUnlessTheScenesChangeAfterItOrTheWindowBefore) {
    Pack::Provide("scenes/Next.json", R"({"children": {"View": {"Camera": {}}}})");
    const Ref<Object> kept = Build("{}");
    // The listener below hangs on this object, which has to outlive the scene that Load replaces.
    kept->KeepAcrossScenes();
    std::vector<bool> waitedAsScenesCame;
    Scenes::Loaded().Add(kept, "look",
                         [&](const std::string&, LoadMode) { waitedAsScenesCame.push_back(Renderer::PictureWaits()); });
    Renderer::SetDrawsEveryFrame(true);
    RunFrames(2);
    EXPECT_TRUE(Renderer::PictureWaits());

    // What the window showed while the scene opened was the last picture drawn before it; the next waits again.
    Scenes::Load("Next");
    // The picture that was waiting went to the window before the scene opened, so none is left
    // waiting after this frame.
    RunFrames();
    EXPECT_FALSE(Renderer::PictureWaits());
    RunFrames();
    EXPECT_TRUE(Renderer::PictureWaits());
    const auto load = Scenes::LoadGradually("Next", LoadMode::Additive);
    // While held, the load reads no further, and the frames settle back into waiting.
    load->hold = true;
    // Each frame that reads a part of the scene shows its picture before it reads; a held load reads nothing.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_FALSE(Renderer::PictureWaits()) << frame;
    }
    RunFrames(2);
    EXPECT_TRUE(Renderer::PictureWaits());
    load->hold = false;
    RunFrames();
    Scenes::Unload("Next");
    RunFrames();
    EXPECT_FALSE(Renderer::PictureWaits());
    RunFrames();
    EXPECT_TRUE(Renderer::PictureWaits());
    // One entry for each of the two loads: by the time a scene arrives, no picture of the state
    // before it is still waiting.
    EXPECT_EQ(waitedAsScenesCame, (std::vector{false, false}));

    // The picture of the old size is not shown in the resized window; the first of the new size is, at once.
    window.Resize({200, 100});
    RunFrames();
    EXPECT_FALSE(Renderer::PictureWaits());
    RunFrames();
    EXPECT_TRUE(Renderer::PictureWaits());
    // The setting belongs to the renderer and not to this test, so it is put back.
    Renderer::SetDrawsEveryFrame(false);
}

TEST_F(RenderTest, LaterCamerasDrawOverEarlierOnesWithinTheirViewport) {
    Build(R"({"Camera": {"Depth": 1, "Clear": "Color", "Background": "#0000ff", "Viewport": [0.5, 0.5, 0.5, 0.5]}})");
    camera->Background = kRed;
    // Once without multisampling and once with it. The viewport covers x from 160 and y from 90,
    // so {300, 170} is inside and {300, 10} below it.
    for (const int samples : {1, 4}) {
        RenderQuality::Current().Samples = samples;
        EXPECT_TRUE(Looks(ScreenPixel({300, 170}), kBlue));
        EXPECT_TRUE(Looks(ScreenPixel({300, 10}), kRed));
    }
}

TEST_F(RenderTest, AnEffectShadesTheWholePictureButNotTheInterfaceAndABrokenOneIsReported) {
    Pack::Provide("swap.glsl",
                  "uniform float _Gain; vec4 Shade(vec2 uv, vec4 tint) { return texture(Picture, uv).grba * _Gain; }");
    Pack::Provide("broken.glsl", "vec4 Shade(");
    Place("Quad", {3, 2, 0}, kOne, Flat(kRed));
    *paintScreen = [](ScreenBatches& batches) {
        const std::array<ScreenVertex, 3> corners{
            {{{0, 0}, {}, kBluePixel}, {{0, 40}, {}, kBluePixel}, {{40, 0}, {}, kBluePixel}}};
        batches.Add(corners, kTriangle, {});
    };
    camera->Effect = Flat(kWhite);
    camera->Effect->Shader = Assets::Load<Shader>("swap");
    camera->Effect->SetNumber("_Gain", 0.5f);
    EXPECT_TRUE(Looks(PixelAt({3, 2, 0}), {0, 0.5f, 0}));
    // Had the effect touched the interface, this blue would be halved.
    EXPECT_TRUE(Looks(ScreenPixel({5, 5}), kBlue));

    camera->Effect->Shader = Assets::Load<Shader>("broken");
    // With a shader that does not compile, the picture is shown as if there were no effect.
    EXPECT_TRUE(Looks(PixelAt({3, 2, 0}), kRed));
    // A second picture with the same broken shader must not report it again.
    Renderer::DrawFrame();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RenderTest, APhotographIsCutOutWithoutDarkFringes) {
    Place("Sphere", kZero, Vec3(6), Flat(kRed));
    camera->Background = kClear;

    const Image photo = Renderer::Photograph(*camera, 32, 32);

    EXPECT_EQ(photo.At(0, 0).a, 0);
    EXPECT_EQ(photo.At(16, 16), Pixel(kRed));
    // Finds the first pixel whose alpha is neither 0 nor 255, which is one the sphere's rim covers
    // in part.
    const auto edge = std::find_if(photo.Data(), &photo.At(31, 31), [](Pixel pixel) { return pixel.a % 255 != 0; });
    // The rim's colour has to be full red, with the partial cover kept in alpha alone. Blended
    // with the empty background it would be darker.
    EXPECT_TRUE(Looks(*edge, kRed));
}

using UnseenRunTest = RunTest;

TEST_F(UnseenRunTest, RunsWithoutAWindowButGivesNoScreenshot) {
    // The scene has a camera and a cube to show, so the count of 0 comes from the missing window
    // and not from an empty scene.
    Build(R"({"Camera": {}, "MeshView": {"Mesh": "shapes#Cube"}})");
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 0);
    EXPECT_THROW(Renderer::Screenshot(), Error);
}
