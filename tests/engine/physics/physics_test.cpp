/*
 * Builds the shared scenery and records the beginnings that a Witness hears.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

Ref<Object> PhysicsTest::Block(Vec3 center, Vec3 size) {
    const Ref<Object> block = Object::Create("Block");
    block->SetPosition(center);
    block->Add<BoxCollider>()->SetSize(size);
    return block;
}

// Rounds to whole tiles, so the edge may miss `size` a little: 20 / 0.7 gives 29 tiles, or 20.3 m.
// The fixture keeps the meshes in a deque, where adding one does not move the others.
Ref<Object> PhysicsTest::MeshGround(float size, float tile) {
    MeshData data;
    const std::uint32_t row = RoundToInt(size / tile) + 1;
    for (std::uint32_t corner = 0; corner < row * row; ++corner) {
        const Vec3 cell(corner % row, 0, corner / row);
        data.positions.push_back(cell * tile - Vec3(size, 0, size) / 2.0f);
        // Each corner beyond the first row and column closes the tile behind it with two
        // triangles.
        if (corner % row == 0 || corner < row) continue;
        data.indices.insert(data.indices.end(),
                            {corner, corner - row, corner - 1, corner - 1, corner - row, corner - row - 1});
    }
    const Ref<Object> ground = Object::Create("Ground");
    ground->Add<MeshCollider>()->SetMesh(meshes_.emplace_back(std::move(data)));
    return ground;
}

Ref<Body> PhysicsTest::Spawn(const std::string& path, Vec3 position, Quat rotation) {
    return Assets::Template(path)->Copy(position, rotation)->FindInChildren<Body>();
}

REGISTER_TYPE(Witness);

void Witness::OnTriggerBegin(Collider&) {
    heard += '+';
    onBegin();
}

// The impact is stored before onBegin, which may throw.
void Witness::OnCollisionBegin(const Collision& collision) {
    heard += '[';
    impacts.push_back(collision);
    onBegin();
}
