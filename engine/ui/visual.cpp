/*
 * Gathers the triangles of the visuals on all canvases and hands them to the screen's batches in
 * drawing order. Each visual keeps its mesh and paints it again only when it is stale or its
 * conditions differ, so an unchanged interface costs little more than the walk and the
 * comparisons.
 */
#include "engine/ui/visual.hpp"

#include "engine/ui/drawing/atlas.hpp"
#include "engine/ui/element_walk.hpp"

namespace engine {
namespace {

/// How far a visual's shadow or overflowing text is taken to reach beyond its rectangle.
constexpr float kOverhangUnits = 48;

// Compares circles, so that rotation does not matter: 60 by 80 pixels at a canvas scale of 1 reach
// 50 + 48 = 98 from the middle.
bool MayBeSeen(const ShownVisual& shown) {
    if (shown.surroundings.tint.a <= 0) return false;
    const Object& host = shown.visual->Host();
    const Vec2 middle = host.PointToWorld({shown.area.Center(), 0});
    const float reach = Length(shown.area.Size() * Vec2(host.Scale())) / 2 + kOverhangUnits * shown.canvasScale;
    const Rect clip = shown.surroundings.clip;
    return Distance(middle, glm::clamp(middle, clip.Min(), clip.Max())) <= reach;
}

// The pointers lead to meshes inside the visuals, and painting a visual again changes its mesh in
// place.
std::vector<const FlatMesh*> PaintAll() {
    std::vector<const FlatMesh*> meshes;
    for (const ShownVisual& shown : ShownVisuals()) {
        if (!MayBeSeen(shown)) continue;
        meshes.push_back(&shown.visual->Triangles(shown.area, shown.surroundings, shown.canvasScale));
    }
    return meshes;
}

void DrawCanvases(ScreenBatches& batches) {
    const int edition = Atlas::Edition();
    std::vector<const FlatMesh*> meshes = PaintAll();
    // An atlas that ran full has started afresh, and what was painted before that points at nothing.
    if (Atlas::Edition() != edition) meshes = PaintAll();
    for (const FlatMesh* mesh : meshes) {
        if (mesh->indices.empty()) continue;
        batches.Add(
            mesh->vertices, mesh->indices,
            {.texture = mesh->texture ? mesh->texture.Get() : &Atlas::Sheet(), .material = mesh->material.Get()});
    }
}

const ScreenPainter kCanvasPainter(DrawCanvases);

}  // namespace

DESCRIBE(Visual) {
    type.Field("color", &Visual::tint_).Field("solid", &Visual::Solid);
    PROPERTIES(Tint);
}

void Visual::SetMaterial(Ref<Material> material) { Change(material_, material); }

const FlatMesh& Visual::Triangles(Rect area, const Surroundings& surroundings, float canvasScale) {
    // The edition is noted before painting. If the atlas starts afresh meanwhile, the mesh counts
    // as outdated and the second pass paints it again.
    const Conditions conditions{area, surroundings, Host().PoseVersion(), Atlas::Edition()};
    if (!stale_ && conditions == paintedUnder_) return mesh_;
    // Cleared first, so that a `Repaint` called from within `Paint` still counts for the next
    // time.
    stale_ = false;
    paintedUnder_ = conditions;

    mesh_.Clear();
    Painter painter(mesh_, Host(), area, canvasScale, surroundings.tint.a);
    Guarded(this, [&] { Paint(painter); });
    const Mat4 toScreen = Host().Matrix();
    for (ScreenVertex& vertex : mesh_.vertices) {
        // From the object's space to the world, then zoomed and shifted: 100 with a zoom of 2 and
        // a shift of 10 lands on 210.
        vertex.position = Vec2(toScreen * Vec4(vertex.position, 0, 1)) * surroundings.zoom + surroundings.shift;
        if (surroundings.tint != kWhite) vertex.color = vertex.color.ToColor() * surroundings.tint;
    }
    // The clip is in screen pixels, so cutting has to wait until the vertices are too.
    mesh_.KeepInside(surroundings.clip);
    mesh_.material = material_;
    return mesh_;
}

}  // namespace engine
