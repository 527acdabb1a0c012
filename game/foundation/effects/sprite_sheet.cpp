/*
 * Turns the time since the scene loaded into a cell number and moves the material's offset to that
 * cell, touching the material only when the number changes.
 */
#include "game/foundation/effects/sprite_sheet.hpp"

#include "engine/render/mesh_view.hpp"

using namespace engine;

DESCRIBE(sprite_sheet) {
    FIELDS(_uvTieX, _uvTieY, _fps);
    STATE(_lastIndex);
}

void sprite_sheet::OnStart() {
    _myRenderer = Find<MeshDrawer>();
    if (!_myRenderer) SetEnabled(false);
}

void sprite_sheet::OnFrame() {
    const int index = ToInt(Time::SinceSceneLoad() * static_cast<float>(_fps)) % (_uvTieX * _uvTieY);
    if (std::exchange(_lastIndex, index) == index) return;
    const Vec2 size = Vec2(1) / Vec2(_uvTieX, _uvTieY);
    Material& material = _myRenderer->OwnMaterial();
    // With 4 columns and 2 rows, index 5 is column 1 of the bottom row: offset (0.25, 0).
    material.Offset = Vec2(index % _uvTieX, _uvTieY - 1 - index / _uvTieX) * size;
    material.Tiling = size;
}
