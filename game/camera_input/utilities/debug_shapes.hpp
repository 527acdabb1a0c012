#pragma once

#include "engine/render/mesh.hpp"

namespace Game::Character::Utils {

/// A few coloured spheres that mark points for some frames.
class DebugDraw final : public engine::Component {
public:
    static void Describe(engine::Type<DebugDraw>& type);
    static engine::Ref<DebugDraw> Instance();
    /// Whether the spheres are shown.
    static inline engine::PerRun<bool> Enabled{true};

    /// When all are in use, this takes the one with the fewest frames left.
    void Sphere(engine::Vec3 position, float scale, engine::Color color, int frames);

private:
    struct DbgObject {
        bool Showing() const { return obj && timer >= 0; }

        engine::Ref<engine::Object> obj;
        /// Frames left.
        int timer = 0;
    };
    static constexpr int kSpheres = 20;

    void OnCreate() override;
    void OnFrame() override;

    DbgObject& FreeSlot();

    std::array<DbgObject, kSpheres> dbgObjects;
};

/// A flat elliptic ring that owns its mesh.
class RingPrimitive final : public engine::Component {
public:
    /// Its radii lie along x and z, in metres.
    static engine::Ref<engine::Object> Create(float radiusA, float radiusB, float thickness, int segments,
                                              engine::Color color);
    /// Reshapes a ring that `Create` made.
    static void Generate(engine::Object& ring, float radiusA, float radiusB, float thickness, int segments);
    static void GenerateGeometry(engine::Mesh& mesh, float radiusA, float radiusB, float thickness, int segments);

private:
    engine::Mesh mesh;
    engine::Material material;
};

}  // namespace Game::Character::Utils
