#pragma once

#include "engine/engine.hpp"

namespace engine {
class MeshDrawer;
}

/// Plays the texture of the mesh beside it as a sheet of frames: left to right, the top row first.
class sprite_sheet final : public engine::Component {
public:
    static void Describe(engine::Type<sprite_sheet>& type);

    /// Columns and rows.
    int _uvTieX = 1;
    int _uvTieY = 1;
    int _fps = 10;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::MeshDrawer> _myRenderer;
    int _lastIndex = -1;
};
