#pragma once

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"

// Pictures of colliders in the developer overlay, for those who shape them.

namespace Game::Devtools {

/// Draws a mesh over a collider while its object is chosen in the inspector: stretched to a box collider's size.
class ColliderValueGizmo final : public engine::Component {
public:
    static void Describe(engine::Type<ColliderValueGizmo>& type);

    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Collider> collider;
    engine::Color Color{1, 1, 1};
};

/// Fills in every box collider below it while `m_Draw` is on.
class DrawAllBoxColliders final : public engine::Component {
public:
    static void Describe(engine::Type<DrawAllBoxColliders>& type);

    engine::Color m_Color{1, 1, 1};
    bool m_Draw = false;
};

}  // namespace Game::Devtools
