/*
 * Packs small recipes for models, textures, sprites and pictures, then loads the results and
 * checks geometry, colours, skin weights and error messages. Model tests go the whole way: the
 * recipe is written as m.model.json, packed, a run is started on that pack and an object that
 * extends "m" is built. Image tests decode the packed PNG directly and need no run. Most expected
 * numbers follow from the sizes and places in the recipe beside them.
 */
#include <ranges>

#include "engine/render/mesh_view.hpp"
#include "tests/support/run_test.hpp"
#include "tests/tools/packer/packer_test.hpp"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Packs recipes and looks at the results as the game would.
class Recipes : public PackerTest {
protected:
    // In the world the hips are at (0, 1, 0), the legs at (-1, 1, 0) and (1, 1, 0), and each foot
    // lies one unit below its leg. The skin tests depend on these places.
    Recipes() {
        Put("bones.json", R"({"children": {"hips": {"position": [0, 1, 0]},
            "hips/leg.L": {"position": [-1, 0, 0]}, "hips/leg.R": {"position": [1, 0, 0]},
            "hips/leg.L/foot.L": {"position": [0, -1, 0]}, "hips/leg.R/foot.R": {"position": [0, -1, 0]}}})");
    }

    // The pack has to exist before a run can open it. On a second call emplace destroys the
    // earlier Run before it makes the new one, so a test should be done with the objects of the
    // first by then.
    void PackAndRun() {
        packer::MakePack(options);
        run.emplace(RunOptions{{options.pack}});
    }

    // Each call overwrites the same m.model.json, so only the latest recipe is in the pack. Other
    // files, such as parts, must be Put before the call.
    Ref<Object> Model(std::string_view recipe) {
        Put("m.model.json", recipe);
        PackAndRun();
        return Scenes::Build(Json::Parse(R"({"extends": "m"})"));
    }

    std::optional<engine::Run> run;
};

TEST_F(Recipes, AModelKeepsItsSidesColoursAndMaterialsThroughTheFile) {
    const auto view = Model(R"({"materials": {"Body": {"Color": "blue", "Gloss": 0.5, "Fogged": false}},
        "box": [1, 2, 4], "at": [3, 0, 1], "color": "grey", "shading": 0, "material": "Body"})")
                          ->Find<MeshView>();
    // Half of [1, 2, 4] taken from the centre [3, 0, 1] gives (2.5, -1, -1).
    EXPECT_TRUE(Near(view->WorldBounds().min, {2.5f, -1, -1}));
    const MeshData& mesh = view->Mesh->Data();
    // Each of the six faces has four vertices of its own, since corners shared between faces could
    // not keep flat normals.
    EXPECT_EQ(mesh.positions.size(), 24u);
    EXPECT_EQ(mesh.colors.front(), Pixel(128, 128, 128, 255));
    const auto corner = [&](int n) { return mesh.positions[mesh.indices[n]]; };
    // The first triangle's corners must wind so that their cross product points away from the
    // centre (3, 0, 1). An axis flipped on the way through the file without reversing the winding
    // would turn the face inwards.
    EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0) - Vec3(3, 0, 1)), 0);
    // The part after # picks the material by its name within the model.
    const Material& body = *Assets::Load<Material>("m#Body");
    EXPECT_EQ(Pixel(body.Color), Pixel(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(body.Gloss, 0.5f);
    EXPECT_FALSE(body.Fogged);
}

TEST_F(Recipes, PartsTakeParametersAndMirroredNodesStayUpright) {
    // The box reaches from x 0 to 1, off-centre on purpose, so that mirroring shows in its bounds.
    // With hub left null the second shape is skipped; its size of 9 would spoil the bounds if it
    // were not.
    Put("wheel.part.json", R"({"params": {"r": 1, "hub": null}, "shapes": [
        {"box": [1, "2 * $r", 1], "at": [0.5, 0, 0]}, {"if": "$hub", "box": 9}]})");
    // Mirroring in x and z turns the one front right wheel into four, with Front, Rear, Left and
    // Right swapped in the names to match. The repeated seat gets numbers from 1 in its name,
    // while $i counts from 0.
    const auto car = Model(R"j({"params": {"track": 3}, "shapes": [
        {"node": "WheelFrontRight", "use": "wheel", "with": {"r": 2}, "at": ["($track + 1) / 2", 0, 5], "mirror": "xz"},
        {"node": "Seat", "at": [0, "$i", 0], "turn": [0, 90, 0], "repeat": {"count": 3, "step": [0, 0, -1]}}]})j");
    const auto wheel = car->FindChild("WheelRearLeft");
    // With track 3 the x is (3 + 1) / 2 = 2, and the rear left copy negates both x and z.
    EXPECT_TRUE(Near(wheel->Position(), {-2, 0, -5}));
    // The shape is mirrored within the node and the node itself is not turned, so code that uses
    // its forward direction works alike for all wheels.
    EXPECT_TRUE(Near(wheel->Forward(), kForward));
    // With r 2 the box is 1 by 4 by 1. Its mirrored x runs from -1 to 0, so the lowest corner is
    // (-2 - 1, -2, -5 - 0.5).
    EXPECT_TRUE(Near(wheel->Find<MeshView>()->WorldBounds().min, {-3, -2, -5.5f}));
    // Seat3 has $i = 2, which gives y 2, and two steps of -1 give z -2.
    EXPECT_TRUE(Near(car->FindChild("Seat3")->Position(), {0, 2, -2}));
    EXPECT_TRUE(Near(car->FindChild("Seat3")->Forward(), kRight));
}

TEST_F(Recipes, NodesOfLikeShapesShareOneMeshInTheirOwnPlaces) {
    Put("tyre.part.json", R"({"params": {"r": 1}, "shapes": [{"cylinder": ["2 * $r", 0.5], "turn": [0, 0, 90]}]})");
    const auto car = Model(R"({"shapes": [
        {"node": "FrontTyre", "use": "tyre", "at": [1, 1, 2]}, {"node": "RearTyre", "use": "tyre", "at": [1, 1, -2]},
        {"node": "SpareTyre", "use": "tyre", "with": {"r": 0.8}, "at": [0, 1, -3]}]})");
    const auto view = [&](const char* node) { return car->FindChild(node)->Find<MeshView>(); };
    // The front and rear tyres differ only in their place, which belongs to the node, so one mesh
    // serves both. The spare has another radius and needs its own.
    EXPECT_EQ(view("FrontTyre")->Mesh, view("RearTyre")->Mesh);
    EXPECT_NE(view("FrontTyre")->Mesh, view("SpareTyre")->Mesh);
    EXPECT_TRUE(Near(view("FrontTyre")->WorldBounds().Center(), {1, 1, 2}));
    EXPECT_TRUE(Near(view("RearTyre")->WorldBounds().Center(), {1, 1, -2}));
}

TEST_F(Recipes, SkinFollowsItsBonesOnBothSidesAndBlendsAtJoints) {
    const auto figure = Model(R"({"skeleton": "bones", "mirror": "x", "bone": ["leg.R", "foot.R"], "at": [1, 0, 0],
        "stack": [[1, 0.2, 0.2], [0, 0.2, 0.2], [-0.5, 0.2, 0.2]]})");
    // The rest place of this foot is (-1, 0, 0), so it moves by exactly 10 forwards while the leg
    // above and the whole right side stay.
    figure->FindChild("hips/leg.L/foot.L")->SetPosition({-1, 0, 10});
    const auto skin = figure->FindChild("Skin")->Find<SkinnedMeshView>();
    std::vector<Mat4> joints;
    skin->AppendJointMatrices(joints);
    const MeshData& mesh = skin->Mesh->Data();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 rest = mesh.positions[i];
        Vec3 bent;
        // Applies the usual skinning sum: the rest position moved by each of up to four joints,
        // weighted and added up.
        for (int n = 0; n < 4; ++n)
            bent += Vec3(joints[mesh.weights[i].joints[n]] * Vec4(rest, 1)) * mesh.weights[i].weights[n];
        // The rings lie at heights 1, 0 and -0.5. The top one follows the leg and stays, the
        // bottom one follows the foot by the full 10, and the one at the joint is shared equally
        // and moves by 5. Vertices with x above 0 belong to the right leg and must not move.
        const float share = rest.x > 0 || rest.y > 0.5f ? 0 : rest.y < -0.25f ? 1 : 0.5f;
        EXPECT_TRUE(Near(bent, rest + kForward * 10.0f * share, 0.05f));
    }
}

TEST_F(Recipes, ASkinCanHaveLighterCopiesForAfarAndForTheShadowsThatBendLikeIt) {
    const auto figure = Model(R"({"skeleton": "bones", "lighterSkins": {"distance": 30}, "shapes": [
        {"stack": [[1, 0.4, 0.4], [0.5, 0.4, 0.4], [0, 0.4, 0.4]], "corner": 0.1, "bone": "leg.R", "at": [1, 0, 0]},
        {"box": [0.3, 0.1, 0.5], "bevel": 0.02, "bone": "foot.R", "at": [1, -0.9, 0.1]},
        {"box": 0.05, "bone": "foot.R", "at": [1, -0.9, 0.4], "far": false}]})");
    const auto skin = figure->FindChild("Skin")->Find<SkinnedMeshView>();
    ASSERT_TRUE(skin->FarMesh && skin->ShadowMesh);
    EXPECT_EQ(skin->DrawDistance, 30);
    const MeshData& near = skin->Mesh->Data();
    const Bounds& nearBounds = skin->Mesh->LocalBounds();
    // From afar without cut corners, bevels and the marked toe; for the shadows a box within each bone's share.
    EXPECT_EQ(skin->FarMesh->Data().indices.size() / 3, 8 * 2 + 2 * 2 + 12u);
    EXPECT_TRUE(Near(skin->FarMesh->LocalBounds().min, nearBounds.min, 1e-4f));
    // The toe reaches z 0.4 + 0.025 = 0.425 and the foot box only 0.1 + 0.25 = 0.35, so leaving
    // out the toe shortens the mesh by 0.075.
    EXPECT_TRUE(Near(skin->FarMesh->LocalBounds().max, nearBounds.max - Vec3(0, 0, 0.075f), 1e-4f));
    const MeshData& shadow = skin->ShadowMesh->Data();
    // One box of 12 triangles for each of the two bones in use, leg.R and foot.R.
    EXPECT_EQ(shadow.indices.size() / 3, 2 * 12u);
    for (const Vec3& corner : shadow.positions) {
        EXPECT_TRUE(glm::all(glm::greaterThan(corner, nearBounds.min)) &&
                    glm::all(glm::lessThan(corner, nearBounds.max)));
        // Within the leg's cut corners, which the whole box of its vertices would overstep.
        if (corner.y > 0) EXPECT_LT(std::abs(corner.x - 1) + std::abs(corner.z), 0.3f) << corner.x << " " << corner.z;
    }
    for (const Ref<Mesh>& lighter : {skin->FarMesh, skin->ShadowMesh}) {
        const MeshData& mesh = lighter->Data();
        ASSERT_EQ(mesh.joints.size(), near.joints.size());
        for (std::size_t joint = 0; joint < near.joints.size(); ++joint) {
            // Weights name joints by index, so an index means the same bone in both meshes only
            // while the lists agree in order. The comparison of joints below relies on this too.
            EXPECT_EQ(mesh.joints[joint].name, near.joints[joint].name);
            EXPECT_EQ(mesh.joints[joint].inverseBind, near.joints[joint].inverseBind);
        }
        // Each vertex follows the bone of the full skin's nearest vertex, and only that one.
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const auto nearest =
                std::ranges::min(std::views::iota(std::size_t(), near.positions.size()), {},
                                 [&](std::size_t n) { return Length(near.positions[n] - mesh.positions[i]); });
            EXPECT_EQ(mesh.weights[i].joints[0], near.weights[nearest].joints[0]) << i;
            EXPECT_EQ(mesh.weights[i].weights, Vec4(1, 0, 0, 0)) << i;
        }
    }
    // A recipe without "lighterSkins" gets no shadow mesh.
    const auto plain = Model(R"({"skeleton": "bones", "box": 1, "bone": "hips"})");
    EXPECT_FALSE(plain->FindChild("Skin")->Find<SkinnedMeshView>()->ShadowMesh);
}

TEST_F(Recipes, AnArtistsFileGetsTheSameTemplate) {
    Put("m.model.json", R"({"node": "Door", "box": 1, "at": [1, 2, 3], "turn": [0, 30, 0]})");
    packer::MakePack(options);
    const std::string fromRecipe = Packed("m.json");
    // The packed model becomes a source in its turn. The recipe has to go before the next packing,
    // or two sources would both make m.glb.
    Put("m.glb", Packed("m.glb"));
    std::filesystem::remove(options.content / "m.model.json");
    packer::MakePack(options);
    EXPECT_EQ(Packed("m.json"), fromRecipe);
}

TEST_F(Recipes, TextureLayersPaintFromTheTopLeftAndLeaveNoDarkFringe) {
    // The grid splits the 32 by 16 image into two cells 16 wide, so the red square centred on (4,
    // 4) appears again at (20, 4), where the circle then erases its middle. The strip on the right
    // fades from red at the top to blue at the bottom.
    Put("t.texture.json", R"({"size": [32, 16], "layers": [
        {"rect": [8, 8], "at": [4, 4], "grid": [2, 1], "color": "red"},
        {"circle": 2, "at": [20, 4], "erase": true},
        {"rect": [2, 16], "at": [31, 8], "gradient": ["red", "blue"]}]})");
    packer::MakePack(options);
    const Image image = Image::Decode(Packed("t.png"));
    EXPECT_EQ(image.At(4, 4), Pixel(255, 0, 0, 255));
    EXPECT_EQ(image.At(17, 1), Pixel(255, 0, 0, 255));
    EXPECT_EQ(image.At(20, 4).a, 0);
    EXPECT_EQ(image.At(4, 12).a, 0);
    // This pixel is fully transparent but must still carry colour. Black there would show as a
    // dark edge when the texture is filtered.
    EXPECT_GT(image.At(4, 12).r + image.At(4, 12).b, 250);
    EXPECT_GT(image.At(31, 15).b, 240);
}

TEST_F(Recipes, ASpriteLaysSmoothShapesOverEachOtherFromTheTopDown) {
    Put("badge.sprite.json", R"({"size": [20, 10], "rim": 3, "layers": [
        {"radius": 5, "color": "red", "bottom": "blue"},
        {"circle": [15, 5, 2], "erase": true},
        {"rect": [2, 2, 6, 6], "stroke": 1, "color": "grey"}]})");
    packer::MakePack(options);
    const Image image = Image::Decode(Packed("badge.png"));
    ASSERT_EQ(image.Width(), 60);
    ASSERT_EQ(image.Height(), 30);
    // In units from the top left; a unit is three pixels.
    const auto at = [&](float x, float y) { return image.At(FloorToInt(x * 3), FloorToInt(y * 3)); };
    EXPECT_EQ(at(0.2f, 0.2f).a, 0) << "the ends are round";
    // The first and last rows, a sixtieth of the way from either colour.
    EXPECT_EQ(at(10, 0), Pixel(251, 0, 4, 255));
    // 9.9 units is row 29, the last of 30. Its centre is at 29.5 / 30, so red has faded to 255 /
    // 60, about 4, and blue has reached 251.
    EXPECT_EQ(at(10, 9.9f), Pixel(4, 0, 251, 255));
    EXPECT_EQ(at(15, 5).a, 0);
    // The stroke is one unit wide and starts at x 2, so 2.5 is in the middle of the band.
    EXPECT_EQ(at(2.5f, 5), Pixel(128, 128, 128, 255));
    // Grey would bring 128 of green, while the red and blue fill has none.
    EXPECT_EQ(at(5, 5).g, 0) << "a stroke leaves the inside alone";

    // Counts partly transparent pixels in the right half, which holds both the erased circle and
    // the rounded end. Hard edges would leave the count at 0.
    int soft = 0;
    for (int row = 0; row < 30; ++row) {
        for (int x = 30; x < 60; ++x) soft += image.At(x, row).a > 25 && image.At(x, row).a < 230;
    }
    EXPECT_GT(soft, 20) << "the hole's rim and the round end are smoothed";
    EXPECT_EQ(Packed("badge.measures"), R"({"size": [20, 10], "rim": 3})");
}

TEST_F(Recipes, APictureIsACutOutThatFillsItsFrameAndFollowsItsModel) {
    Put("items.pictures.json", R"({"size": 32, "view": [0, 0], "pictures": {"rod": "rod"}})");
    // The offset of 50 would put the rod out of view if the picture were not framed around the
    // model.
    Put("rod.json", R"({"extends": "m", "position": [50, 0, 0]})");
    for (const std::string color : {"red", "blue"}) {
        // Only the model changes in the second pass, so the picture is right only if packing
        // follows rod.json to the model it extends. Glow with no shading lets the paint colour
        // come through exactly.
        Put("m.model.json", R"({"box": [1, 8, 1], "material": "Glow", "shading": 0, "color": ")" + color + "\"}");
        packer::MakePack(options);
        const Image image = Image::Decode(Packed("items/rod.png"));
        const Pixel paint = color == "red" ? Pixel(255, 0, 0, 255) : Pixel(0, 0, 255, 255);
        EXPECT_EQ(image.At(16, 3), paint);
        EXPECT_EQ(image.At(16, 28), paint);
        // The rod fills the height but leaves a margin above, and being eight times as tall as
        // wide it leaves the sides clear.
        EXPECT_EQ(image.At(16, 0).a + image.At(8, 16).a, 0);
    }
    EXPECT_EQ(packer::MakePack(options).built, 0);
}

TEST_F(Recipes, AFaultNamesItsPlace) {
    // Places count from 0, so the empty first shape or layer passes and the faulty one is reported
    // as number 1.
    const std::array<std::string, 3> faults[] = {
        {"a.model.json", R"({"shapes": [{}, {"box": 1, "colour": "red"}]})", R"(shapes[1]: unknown key "colour")"},
        {"a.model.json", R"({"box": [1, 2]})", "box: expected 3 numbers"},
        {"a.model.json", R"({"box": 1, "color": "rde"})", R"(unknown colour "rde")"},
        {"a.model.json", R"({"box": 1, "material": "Gold"})", R"(unknown material "Gold")"},
        {"a.model.json", R"({"params": {"w": 1}, "box": "$w +"})", "cannot work out"},
        {"a.model.json", R"({"parts": {"p": {}}, "use": "p", "with": {"w": 1}})", R"(unknown parameter "$w")"},
        {"a.model.json", R"({"use": "a"})", "uses itself"},
        {"a.model.json", R"({"skeleton": "bones", "box": 1, "bone": "tail"})", R"(unknown bone "tail")"},
        {"a.model.json", R"({"skeleton": "bones", "box": 1, "shapes": [{"box": 1, "on": "hips"}]})",
         "others have none"},
        {"a.glb", "not a model", "not a glTF binary"},
        {"a.texture.json", R"({"size": 4, "layers": [{"line": [[0, 0], [1, 1]]}]})",
         R"(layers[0]: "width" is missing)"},
        {"a.sprite.json", R"({"size": [4, 4], "layers": [{}, {"colour": "red"}]})",
         R"(layers[1]: unknown key "colour")"},
        {"a.sprite.json", R"({"size": [4, 0], "layers": []})", "size: must be above 0"},
        {"a.sprite.json", R"({"size": 4, "layers": [{"rect": [1, 2]}]})", "layers[0]: expected 4 numbers"},
    };
    for (const auto& [file, text, message] : faults) {
        Put(file, text);
        EXPECT_THAT(Fault(), AllOf(StartsWith(file), HasSubstr(message)));
        // Several cases use the same kind of file, so each is removed before the next one is
        // packed.
        std::filesystem::remove(options.content / file);
    }
}

}  // namespace
