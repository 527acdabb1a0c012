#pragma once

#include "engine/physics/physics.hpp"
#include "engine/render/mesh.hpp"
#include "tests/support/run_test.hpp"

/// A run with the scenery that physics tests share.
class PhysicsTest : public RunTest {
protected:
    static engine::Ref<engine::Object> Block(engine::Vec3 center, engine::Vec3 size);
    /// A thick slab whose top is at height 0.
    static engine::Ref<engine::Object> Ground() { return Block({0, -1, 0}, {4000, 2, 4000}); }
    /// A square of triangles at height 0, in tiles of `tile` metres.
    engine::Ref<engine::Object> MeshGround(float size, float tile);
    static engine::Ref<engine::Body> BuildBody(std::string_view json) {
        return Build(json)->FindInChildren<engine::Body>();
    }
    static engine::Ref<engine::Body> Spawn(const std::string& path, engine::Vec3 position = {},
                                           engine::Quat rotation = {});

private:
    std::deque<engine::Mesh> meshes_;
};

/// Writes down what it hears: "+", "=" and "-" for a trigger's beginning, going on and end; "[", "|", "]" for a
/// collision's.
class Witness final : public engine::Component, public engine::TriggerListener, public engine::CollisionListener {
public:
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
    std::vector<engine::Collision> impacts;
    std::function<void()> onBegin = [] {};

private:
    void OnTriggerBegin(engine::Collider&) override;
    void OnTriggerContinue(engine::Collider&) override { heard += '='; }
    void OnTriggerEnd(engine::Collider&) override { heard += '-'; }
    void OnCollisionBegin(const engine::Collision& collision) override;
    void OnCollisionContinue(const engine::Collision&) override { heard += '|'; }
    void OnCollisionEnd(const engine::Collision&) override { heard += ']'; }
};
