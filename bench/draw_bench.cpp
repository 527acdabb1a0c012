/*
 * Times the drawing of a city made in code, at three quality presets. The scene is filled by
 * building one Downtown: its constructor lays out blocks, trees, cars and figures, and the object
 * then only has to stay alive while the frames are drawn. The window comes first, then the run,
 * then the town, and leaving the function takes them down in the opposite order. All of this setup
 * happens before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include "bench/drawing.hpp"
#include "engine/os/window.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/quality.hpp"

using namespace engine;

namespace {

constexpr float kBlockMetres = 70;
constexpr int kBlocksToEachSide = 5;
constexpr float kFloorMetres = 4;

/// A made-up downtown: merged blocks of towers, repeated trees and cars, and skinned figures in the nearest street.
class Downtown {
public:
    Downtown() {
        Scenes::Build(Json::Parse(R"({"extends": "scenes/game/environment"})"));
        Place(*Assets::Load<Mesh>("shapes#Plane"), kZero, Vec3(100))->CastShadows = false;
        paint_.Gloss = 0.6f;
        // Block indices run from -5 to 4, and the added half puts the centres at -315 to 315 m in
        // steps of 70. That makes 100 blocks and leaves open streets along x = 0 and z = 0, where
        // the camera and the figures stand.
        for (int x = -kBlocksToEachSide; x < kBlocksToEachSide; ++x) {
            for (int z = -kBlocksToEachSide; z < kBlocksToEachSide; ++z)
                AddBlock(Vec3(x + 0.5f, 0, z + 0.5f) * kBlockMetres);
        }
        for (int index = 0; index < 20; ++index) AddFigure({index % 2 ? 8 : -8, 1, 6 + 3 * index});
    }

private:
    static Ref<MeshView> Place(Mesh& mesh, Vec3 position, Vec3 scale = kOne) {
        const Ref<Object> object = Object::Create("Thing");
        object->SetPosition(position);
        object->SetLocalScale(scale);
        return object->Add<MeshView>([&](MeshView& view) { view.Mesh = mesh; });
    }

    static void Append(MeshData& to, const std::string& shape, Vec3 center, Vec3 size, Color color) {
        const MeshData& from = Assets::Load<Mesh>(shape)->Data();
        // Indices are shifted by the number of vertices already present, so this must come before
        // the positions are appended: with 24 there, index 3 becomes 27.
        for (const std::uint32_t index : from.indices) to.indices.push_back(to.positions.size() + index);
        for (const Vec3& position : from.positions) to.positions.push_back(center + position * size);
        to.normals.insert(to.normals.end(), from.normals.begin(), from.normals.end());
        // Only the newly added entries take this colour; earlier parts keep theirs.
        to.colors.resize(to.positions.size(), color);
    }

    void AddBlock(Vec3 center) {
        MeshData block;
        for (const Vec3& lot : {Vec3(-13, 0, -13), Vec3(13, 0, -13), Vec3(-13, 0, 13), Vec3(13, 0, 13)}) {
            const int floors = random_.Between(5, 24);
            const float height = floors * kFloorMetres;
            Append(block, "shapes#Cube", WithY(lot, height / 2), {22, height, 22},
                   {0.9f, random_.Between(0.5f, 0.9f), 0.6f});
            // Ledges go round every fourth floor: a tower of 10 floors gets them at 4, 20 and 36
            // m. They stick out half a metre on each side.
            for (int floor = 1; floor < floors; floor += 4) {
                Append(block, "shapes#Cube", WithY(lot, floor * kFloorMetres), {23, 0.6f, 23}, kWhite);
            }
            const Ref<MeshView> tree =
                Place(*Assets::Load<Mesh>("shapes#Sphere"), center + WithY(lot * 2.1f, 4), Vec3(3));
            const Ref<MeshView> car =
                Place(*Assets::Load<Mesh>("shapes#Cylinder"), center + lot * Vec3(2.45f, 0, 1), {2, 2, 4});
            car->SetMaterial(paint_);
            tree->DrawDistance = car->DrawDistance = 120;
        }
        Place(meshes_.emplace_back(std::move(block)), center);
    }

    void AddFigure(Vec3 position) {
        MeshData figure;
        const Ref<Object> root = Object::Create("Figure");
        root->SetPosition(position);
        for (std::uint8_t joint = 0; joint < 12; ++joint) {
            figure.joints.push_back({Object::Create(std::to_string(joint), root)->Name()});
            Append(figure, joint % 2 ? "shapes#Cube" : "shapes#Cylinder", {0, joint * 0.15f - 0.9f, 0},
                   {0.5f, 0.12f, 0.3f}, kWhite);
            // The growth covers just the vertices appended for this joint, so each segment follows
            // its own joint.
            figure.weights.resize(figure.positions.size(), {{joint}});
        }
        const Ref<SkinnedMeshView> view = root->Add<SkinnedMeshView>();
        view->Mesh = meshes_.emplace_back(std::move(figure));
        view->Skeleton = root;
    }

    RandomStream random_;
    // A deque, because adding a mesh leaves references to the earlier ones valid.
    std::deque<Mesh> meshes_;
    Material paint_;
};

/// One 1280x720 frame from the street at a quality preset, until the last pixel is drawn.
void DrawDowntown(benchmark::State& state) {
    const Window window({.offscreen = true});
    const Run run({.packs = {Pack::ProgramFolder() + "/pack"}});
    const Downtown downtown;
    Scenes::Build(Json::Parse(R"({"position": [2, 3, 0], "rotation": [5, 12, 0], "Camera": {"FarClip": 250}})"));
    RenderQuality::UsePreset(state.range(0));
    MeasureDrawing(state);
}
BENCHMARK(DrawDowntown)->ArgName("preset")->DenseRange(6, 8)->Apply(InWallMilliseconds);

}  // namespace
