/*
 * Checks that meshes, materials, textures and sprites read from packed files hold what those files
 * describe, and that damaged bytes end in an Error. The tests put bytes under a name with
 * Pack::Provide and read them back through Assets::Load, or hand them straight to the decoder.
 * Model tests copy a template first and then examine the drawer found in the copy. One helper
 * compares winding with normals for loaded and built-in shapes alike.
 */
#include "engine/render/mesh_view.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

class MeshTest : public RunTest {};

// The cross product of two edges gives the side a triangle faces by its winding, and its dot with
// the first corner's normal must not be negative. The bound lies just below zero because a
// triangle without area gives about 0. Indices must come in threes, or the last corners are read
// past the end.
void ExpectFrontsFollowNormals(const MeshData& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](int index) { return mesh.positions[mesh.indices[first + index]]; };
        ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[first]]), -1e-6f);
    }
}

}  // namespace

TEST_F(MeshTest, AModelComesBackAsItsRecipeWroteIt) {
    const Ref<Object> figure = Assets::Template("render/arm")->Copy();
    const auto view = figure->FindInChildren<SkinnedMeshView>();
    const MeshData& mesh = view->Mesh->Data();

    const Vec3 hand = figure->FindDescendant("hand.R")->Position();
    EXPECT_GT(hand.x, 0);
    EXPECT_TRUE(Near(view->Mesh->LocalBounds().Center(), hand));
    EXPECT_EQ(mesh.colors.front(), Pixel(0x33, 0x99, 0xcc, 255));
    ExpectFrontsFollowNormals(mesh);

    const Ref<Material> material = view->SharedMaterial();
    EXPECT_EQ(material->Name(), "BodyPaint");
    EXPECT_EQ(Pixel(material->Color), Pixel(0x80, 0x40, 0x20, 255));
    EXPECT_FLOAT_EQ(material->Gloss, 0.25f);
    EXPECT_EQ(material->Shading, Shading::Unlit);
}

TEST_F(MeshTest, ASkinFollowsTheBonesOfWhicheverSkeletonItIsGiven) {
    const auto view = Assets::Template("render/arm")->Copy()->FindInChildren<SkinnedMeshView>();
    // Ruling out x = 50 first means that the match below can come only from the new skeleton.
    EXPECT_FALSE(view->WorldBounds().Contains({50, 0, 0}));

    view->Skeleton = Build(R"({"children": {"hand.R": {"position": [50, 0, 0]}}})");
    EXPECT_TRUE(Near(view->WorldBounds().Center(), {50, 0, 0}));

    // The old bone goes at once, so the new hand.R is the only child of that name when Rebind
    // runs.
    view->Skeleton->Child(0)->DestroyNow();
    Build(R"({"name": "hand.R", "position": [0, 70, 0]})", view->Skeleton);
    view->Rebind();
    EXPECT_TRUE(Near(view->WorldBounds().Center(), {0, 70, 0}));
}

TEST_F(MeshTest, BuiltInShapesFaceOutwards) {
    for (const std::string shape : {"Cube", "Sphere", "Cylinder", "Quad", "Plane"}) {
        SCOPED_TRACE(shape);
        ExpectFrontsFollowNormals(Assets::Load<Mesh>("shapes#" + shape)->Data());
    }
}

TEST_F(MeshTest, DamagedMeshesAndPicturesAreRefused) {
    // Three positions allow the indices 0 to 2, so 3 points past them.
    EXPECT_THROW(Mesh({.positions = {kZero, kUp, kRight}, .indices = {0, 1, 3}}), Error);
    EXPECT_THROW(Mesh({.positions = {kZero, kUp, kRight}, .uvs = {{0, 0}}}), Error);
    EXPECT_THROW(Assets::Load<Mesh>("render/arm#Leg"), Error);
    const std::string whole = Pack::Read("render/arm.glb");
    Pack::Provide("cut.glb", whole.substr(0, whole.size() / 2));
    EXPECT_THROW(Assets::Load<Mesh>("cut"), Error);
    Pack::Provide("noise.png", "not a picture");
    EXPECT_THROW(Assets::Load<Texture>("noise"), Error);
    const std::string picture = Pack::Read("ui/sprites/gem.png");
    EXPECT_THROW(Image::Decode(picture.substr(0, picture.size() / 2)), Error);
    // A picture 2 wide placed at 3 would cover 3 and 4, but a side of 4 ends at 3.
    EXPECT_THROW(Texture(4, 4).Write(3, 0, Image(2, 2)), Error);
}

TEST_F(MeshTest, APictureThatIsDamagedAnywhereIsRefusedWhenItIsLoaded) {
    const std::string picture = Pack::Read("ui/sprites/gem.png");
    // The untouched bytes must load, or the refusals below would prove nothing about the damage.
    ASSERT_NO_THROW(PictureFile{picture});
    std::string flipped = picture;
    // Flipping one bit keeps the length, so the change has to show in the content; PNG chunks
    // carry a checksum that makes this possible.
    flipped[flipped.size() / 2] ^= 0x10;
    // A PNG opens with an 8-byte signature and closes with an empty chunk of 12 bytes: length,
    // type and checksum, 4 each. Cutting off that chunk leaves the pixel data whole, yet the file
    // must still be refused.
    const std::pair<std::string, std::string> damaged[] = {
        {"cut in half", picture.substr(0, picture.size() / 2)},
        {"a byte of its pixels changed", flipped},
        {"without its end", picture.substr(0, picture.size() - 12)},
        {"only its signature", picture.substr(0, 8)},
    };
    for (const auto& [how, bytes] : damaged) {
        SCOPED_TRACE(how);
        EXPECT_THROW(PictureFile{bytes}, Error);
        Pack::Provide(how + ".png", bytes);
        EXPECT_THROW(Assets::Load<Texture>(how), Error);
        EXPECT_THROW(Assets::Load<Sprite>(how), Error);
    }
}

TEST_F(MeshTest, ASpriteGivesItsFilesSizeAndPixels) {
    const Pixel blue(0, 0, 255, 255);
    const Pixel red(255, 0, 0, 255);
    Image picture(8, 2, blue);
    for (int x = 0; x < 4; ++x) picture.At(x, 0) = picture.At(x, 1) = red;
    Pack::Provide("checked.png", picture.EncodePng());
    const Ref<Sprite> sprite = Assets::Load<Sprite>("checked");
    EXPECT_EQ(sprite->Size(), Vec2(8, 2));
    // Drawn at its own size, the sprite maps pixel to pixel, so opposite corners show that neither
    // axis is flipped.
    const Image drawn = sprite->Rasterize(8, 2);
    EXPECT_EQ(drawn.At(0, 0), red);
    EXPECT_EQ(drawn.At(7, 1), blue);
    EXPECT_EQ(sprite->WholeTexture()->Size(), Vec2(8, 2));
}

// Each read renews the stay of the parse: the third load comes 40 frames after the first and still
// succeeds, because the second came halfway. Only 40 frames without a read bring the shortened
// file into use.
TEST_F(MeshTest, AModelFileIsParsedOnceWhileItIsReadAndLetGoAfterwards) {
    const std::string whole = Pack::Read("render/arm.glb");
    Pack::Provide("swap.glb", whole);
    Assets::Load<Mesh>("swap");
    // Reads that follow each other take the parse that is kept, not the file as it is now.
    Pack::Provide("swap.glb", whole.substr(0, whole.size() / 2));
    RunFrames(20);
    EXPECT_NO_THROW(Assets::Load<Mesh>("swap#Skin"));
    RunFrames(20);
    EXPECT_NO_THROW(Assets::Load<Mesh>("swap#"));
    RunFrames(40);
    EXPECT_THROW(Assets::Load<Material>("swap#"), Error);
}

TEST_F(MeshTest, APictureComesBackFromItsOwnFile) {
    Image picture(3, 2);
    picture.At(0, 0) = Pixel(255, 0, 0, 255);
    picture.At(2, 0) = Pixel(0, 0, 255, 128);
    picture.At(1, 1) = Pixel(10, 200, 30, 7);
    const Image read = Image::Decode(picture.EncodePng());
    // These sizes are asserted, not just expected, because the loops below index the decoded
    // picture by them.
    ASSERT_EQ(read.Width(), 3);
    ASSERT_EQ(read.Height(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(read.At(x, row), picture.At(x, row)) << x << ", " << row;
    }
}

TEST_F(MeshTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const auto view = Assets::Template("render/arm")->Copy()->FindInChildren<MeshDrawer>();
    const Ref<Material> shared = view->SharedMaterial();

    view->OwnMaterial().SetNumber("_Progress", 0.5f);

    // A second call must return the same copy; a fresh one would have lost the 0.5.
    EXPECT_EQ(view->OwnMaterial().Number("_Progress"), 0.5f);
    EXPECT_EQ(view->SharedMaterial()->Name(), shared->Name());
    EXPECT_EQ(shared->Number("_Progress"), 0);
}
