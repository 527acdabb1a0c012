#include "engine/render/passes/draw_list.hpp"

#include "engine/render/quality.hpp"

namespace engine::passes {

using namespace gpu;

namespace {

/// How far a triangle may seem to be turned away and still be kept, against rounding.
constexpr float kTurnedAwayMargin = 1e-3f;

/// Draws are sorted near to far in bands that begin here and double in depth from one to the next, up to the last,
/// which holds everything beyond it. Far away, a draw costs more than the pixels that a finer order could save.
constexpr float kNearestBand = 8;
constexpr float kFarthestBand = 128;

int DistanceBand(float remoteness) {
    return static_cast<int>(std::log2(std::clamp(remoteness, kNearestBand, kFarthestBand) / kNearestBand));
}

/// Features that only make a draw slower where they are not needed, so that instances with and without them can join.
constexpr unsigned kJoinableFeatures = Feature::kFogged | Feature::kPointLit;

/// The material's shader, which the device compiles with the draw's features, or none for the common one.
const Shader* OwnShader(const DrawState& state) {
    return state.features & Feature::kTextured ? state.material->Shader.Get() : nullptr;
}

bool Instanced(const Draw& draw) { return draw.state.features & Feature::kPlaced; }

auto InstanceKey(const Draw& draw) {
    return std::tuple(draw.mesh, draw.streamed, draw.firstIndex, draw.indexCount, draw.state.material,
                      draw.state.features & ~kJoinableFeatures, draw.state.faces);
}

unsigned JointFeature(int influences) {
    return influences == 1 ? Feature::kOneJoint : influences == 2 ? Feature::kTwoJoints : Feature::kFourJoints;
}

/// Gives a placed draw its look.
void Dress(Draw& draw, DrawState look) {
    look.features |= draw.state.features;
    if (look.faces != Faces::Both) look.faces = draw.state.faces;
    draw.state = look;
}

/// Extends `draw` by `next` if that carries on where it ends, in the same state.
bool Extend(Draw& draw, const Draw& next) {
    const bool follows = draw.mesh == next.mesh && draw.streamed == next.streamed && draw.state == next.state &&
                         draw.firstPlacement == next.firstPlacement &&
                         draw.firstIndex + draw.indexCount == next.firstIndex;
    if (follows) draw.indexCount += next.indexCount;
    return follows;
}

/// The largest that `direction` may be along any of the directions within `box`.
float MostAlong(const Bounds& box, Vec3 direction) {
    const Vec3 most = glm::max(box.min * direction, box.max * direction);
    return most.x + most.y + most.z;
}

/// Whether some triangle of the cluster may show its front to a viewer at `eye`, both in the mesh's space.
bool MayFace(const MeshCluster& cluster, Vec3 eye) {
    const Vec3 near = eye - cluster.bounds.max;
    const Vec3 far = eye - cluster.bounds.min;
    const Vec3 most = glm::max(glm::max(cluster.fronts.min * near, cluster.fronts.min * far),
                               glm::max(cluster.fronts.max * near, cluster.fronts.max * far));
    return most.x + most.y + most.z > -kTurnedAwayMargin;
}

/// Whether the mesh, the drawer's own or one drawn in its stead, is bent by the drawer's joints.
bool BentLike(const Mesh& mesh, const MeshDrawer& drawer) {
    return &mesh == drawer.Mesh.Get() ||
           (drawer.Mesh && mesh.Data().joints.size() == drawer.Mesh->Data().joints.size());
}

/// A far or shadow mesh wears what the drawer gives the part of its own mesh that has the same material.
Ref<Material> MaterialOf(const MeshDrawer& drawer, const Mesh& mesh, int part) {
    if (&mesh == drawer.Mesh.Get()) return drawer.SharedMaterial(part);
    const Ref<Material>& own = mesh.Data().parts[part].material;
    if (drawer.Materials.empty() || !drawer.Mesh) return own;
    const std::vector<MeshPart>& nearParts = drawer.Mesh->Data().parts;
    for (int near = 0; near < Count(nearParts); ++near) {
        if (nearParts[near].material == own) return drawer.SharedMaterial(near);
    }
    return own;
}

}  // namespace

void DrawList::Gather(const View& view) {
    view_ = &view;
    for (std::vector<Draw>* draws : {&casters_, &solid_, &blended_}) draws->clear();
    placements_.clear();
    paintedVertices_.clear();
    paintedIndices_.clear();
    streamedIndices_.clear();
    needsShadows_ = false;
    plainPaint_.Shading = Shading::Transparent;

    WorldPainter::PaintAll(*this);
    const float distanceScale = RenderQuality::Current().DrawDistanceScale;
    candidates_.clear();
    // Shadows fall on nothing below the lowest of what is shown and may be shaded.
    float lowest = kInfinity;
    for (const MeshDrawer* drawer : MeshDrawer::All()) {
        if (!view.camera.Layers.Has(drawer->Host().Layer())) continue;
        const Bounds bounds = drawer->WorldBounds();
        const float limit = drawer->DrawDistance * distanceScale;
        const bool far = limit > 0 && LengthSquared(bounds.Nearest(view.eye) - view.eye) > limit * limit;
        const Mesh* mesh = (far ? drawer->FarMesh : drawer->Mesh).Get();
        if (!mesh) continue;
        const bool shown = (drawer->Skyline ? view.skylineFrustum : view.frustum).Touches(bounds);
        const bool inShadows = view.InShadows(bounds);
        if (shown && inShadows) lowest = std::min(lowest, bounds.min.y);
        if (shown || (inShadows && drawer->CastShadows)) {
            candidates_.push_back({drawer, mesh, bounds, far, shown, inShadows && drawer->CastShadows});
        }
    }
    fall_ = view.shadows ? std::optional(view.FallOfShadows(lowest)) : std::nullopt;

    for (const Candidate& candidate : candidates_) {
        const MeshDrawer& drawer = *candidate.drawer;
        const Mesh* mesh = candidate.mesh;
        const bool shown = candidate.shown;
        const bool casts = candidate.mayCast && fall_->Seen(candidate.bounds);
        const Mesh* caster = drawer.ShadowMesh && (candidate.far || !shown) ? drawer.ShadowMesh.Get() : mesh;
        if (caster == mesh) {
            if (shown || casts) AddDrawer(drawer, *mesh, candidate.bounds, shown, casts);
        } else {
            if (shown) AddDrawer(drawer, *mesh, candidate.bounds, true, false);
            if (casts) AddDrawer(drawer, *caster, candidate.bounds, false, true);
        }
    }

    JoinInstances(casters_);
    JoinInstances(solid_);
    SortBlended();
    JoinStreamed();
    instances_.Upload(placements_);
    if (!streamedIndices_.empty()) streamed_.Upload(streamedIndices_);
}

void DrawList::AddDrawer(const MeshDrawer& drawer, const Mesh& mesh, const Bounds& bounds, bool shown, bool casts) {
    Draw draw = Place(drawer, mesh);
    draw.remoteness = view_->Remoteness(bounds);
    const std::vector<MeshPart>& parts = mesh.Data().parts;
    for (int part = 0; part < Count(parts); ++part) {
        const Ref<Material> shared = MaterialOf(drawer, mesh, part);
        const Material& material = shared ? *shared : plainSolid_;
        if (parts[part].indexCount == 0 || material.Color.a <= 0) continue;
        const std::span<const MeshSquare> squares = draw.mesh->Squares(part);
        if (squares.empty()) {
            draw.firstIndex = parts[part].firstIndex;
            draw.indexCount = parts[part].indexCount;
            if (casts) AddCaster(draw, material);
            if (shown) AddShown(draw, material, bounds, view_->InShadows(bounds));
        } else {
            AddClusters(drawer, draw, squares, material, shown, casts);
        }
    }
}

void DrawList::AddClusters(const MeshDrawer& drawer, Draw draw, std::span<const MeshSquare> squares,
                           const Material& material, bool shown, bool casts) {
    // Clusters are tested in the mesh's space, and only those that are seen are moved into the world's.
    const Mat4 matrix = drawer.Host().Matrix();
    const Frustum frustum = (drawer.Skyline ? view_->skylineFrustum : view_->frustum).Transformed(matrix);
    const std::optional<ShadowRegion> shadows =
        view_->shadows ? std::optional(view_->shadows->Transformed(matrix)) : std::nullopt;
    const std::optional<ShadowFall> fall = casts ? std::optional(fall_->Transformed(matrix)) : std::nullopt;
    const Mat4 toMesh = glm::inverse(matrix);
    const Vec3 eye(toMesh * Vec4(view_->eye, 1));
    // Also what a normal is measured against, since normals turn with the inverse transpose.
    const Vec3 toSun = glm::mat3(toMesh) * Vec3(view_->uniforms.toSun);
    const bool twoSided = StateFor(material).faces == Faces::Both;
    const auto take = [&](const MeshCluster& cluster) {
        const std::span<const std::uint32_t> indices = draw.mesh->Indices(cluster);
        streamedIndices_.insert(streamedIndices_.end(), indices.begin(), indices.end());
    };
    draw.streamed = true;

    draw.firstIndex = Count(streamedIndices_);
    seen_.clear();
    for (const MeshSquare& square : squares) {
        const bool squareSeen = shown && frustum.Touches(square.bounds);
        const bool squareReaches = shadows && shadows->Reaches(square.bounds);
        const bool squareCasts = casts && squareReaches && fall->Seen(square.bounds);
        if (!squareSeen && !squareCasts) continue;
        for (const MeshCluster& cluster : square.clusters) {
            const bool seen = squareSeen && (twoSided || MayFace(cluster, eye)) && frustum.Touches(cluster.bounds);
            const bool reaches = squareReaches && shadows->Reaches(cluster.bounds);
            const bool sunward = twoSided || MostAlong(cluster.fronts, toSun) > -kTurnedAwayMargin;
            if (squareCasts && reaches && sunward && fall->Seen(cluster.bounds)) take(cluster);
            if (!seen) continue;
            // Where the sun adds nothing to any vertex, the shadow map has nothing to take away.
            const bool shaded = reaches && MostAlong(cluster.normals, toSun) > 0;
            const Bounds bounds = cluster.bounds.Transformed(matrix);
            seen_.push_back({view_->Remoteness(bounds), shaded, &cluster, bounds});
        }
    }
    draw.indexCount = Count(streamedIndices_) - draw.firstIndex;
    if (draw.indexCount > 0) AddCaster(draw, material);

    // Near to far within the draw too, and those that take the shadow map apart from those that need not.
    std::sort(seen_.begin(), seen_.end(), [](const SeenCluster& a, const SeenCluster& b) {
        return std::tie(a.shaded, a.remoteness) < std::tie(b.shaded, b.remoteness);
    });
    for (auto first = seen_.begin(); first != seen_.end();) {
        const auto end =
            std::find_if(first, seen_.end(), [&](const SeenCluster& seen) { return seen.shaded != first->shaded; });
        draw.firstIndex = Count(streamedIndices_);
        draw.remoteness = first->remoteness;
        Bounds bounds;
        for (auto seen = first; seen != end; ++seen) {
            take(*seen->cluster);
            bounds.Include(seen->bounds);
        }
        draw.indexCount = Count(streamedIndices_) - draw.firstIndex;
        AddShown(draw, material, bounds, first->shaded);
        first = end;
    }
}

Draw DrawList::Place(const MeshDrawer& drawer, const Mesh& mesh) {
    Draw draw{.mesh = &mesh.OnDevice(), .firstPlacement = Count(placements_)};
    joints_.clear();
    if (draw.mesh->Influences() > 0 && BentLike(mesh, drawer)) drawer.AppendJointMatrices(joints_);
    draw.state.features = joints_.empty() ? +Feature::kPlaced : JointFeature(draw.mesh->Influences());
    if (joints_.empty()) joints_.push_back(drawer.Host().Matrix());
    placements_.insert(placements_.end(), joints_.begin(), joints_.end());
    draw.placementCount = Count(joints_);
    if (glm::determinant(glm::mat3(joints_.front())) < 0) draw.state.faces = Faces::MirroredFront;
    return draw;
}

void DrawList::AddCaster(Draw draw, const Material& material) {
    if (material.Shading != Shading::Lit && material.Shading != Shading::Unlit) return;
    const DrawState own = StateFor(material);
    DrawState look{.features = Feature::kDepthOnly, .material = &plainSolid_, .faces = own.faces};
    if (own.features & Feature::kCutOut) {
        look = {Feature::kDepthOnly | Feature::kTextured | Feature::kCutOut, &material, own.texture, look.depth,
                own.faces};
    }
    Dress(draw, look);
    if (casters_.empty() || !Extend(casters_.back(), draw)) casters_.push_back(draw);
}

void DrawList::AddShown(Draw draw, const Material& material, const Bounds& bounds, bool shaded) {
    Dress(draw, view_->LitState(material, bounds, shaded));
    draw.order = material.Order;
    if (draw.state.features & Feature::kShadowed) needsShadows_ = true;
    if (material.Blended() || material.OnTop) {
        blended_.push_back(draw);
    } else if (solid_.empty() || !Extend(solid_.back(), draw)) {
        solid_.push_back(draw);
    } else {
        solid_.back().remoteness = std::min(solid_.back().remoteness, draw.remoteness);
    }
}

bool DrawList::Wants(int layer, const Bounds& bounds) const {
    return view_->camera.Layers.Has(layer) && view_->frustum.Touches(bounds);
}

void DrawList::Add(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices,
                   const WorldStyle& style) {
    if (indices.empty()) return;
    Bounds bounds;
    for (const WorldVertex& vertex : vertices) bounds.Include(vertex.position);
    const Material& material = style.material ? *style.material : plainPaint_;
    Draw draw{.state = view_->UnlitState(material, style.texture, bounds),
              .mesh = &painted_,
              .firstIndex = Count(paintedIndices_),
              .indexCount = Count(indices),
              .order = material.Order + style.order,
              .remoteness = view_->Remoteness(Bounds::Around(bounds.Center(), kZero))};
    draw.state.faces = Faces::Both;
    blended_.push_back(draw);
    for (const std::uint32_t index : indices) paintedIndices_.push_back(paintedVertices_.size() + index);
    paintedVertices_.insert(paintedVertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::JoinInstances(std::vector<Draw>& draws) {
    std::sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        return std::tuple(InstanceKey(a), a.remoteness, a.firstPlacement) <
               std::tuple(InstanceKey(b), b.remoteness, b.firstPlacement);
    });
    // Each group of equals is gathered into its nearest member. `order` keeps when that was found, to settle ties.
    auto end = draws.begin();
    for (const Draw& each : draws) {
        // A copy, since the gathered draws are written over the ones that are read.
        const Draw draw = each;
        const bool joins = end != draws.begin() && Instanced(draw) && InstanceKey(end[-1]) == InstanceKey(draw);
        if (joins) {
            end[-1].state.features |= draw.state.features;
            ++end[-1].placementCount;
        } else {
            *end = draw;
            end->order = draw.firstPlacement;
            if (Instanced(draw)) end->firstPlacement = Count(placements_);
            ++end;
        }
        if (Instanced(draw)) placements_.push_back(placements_[draw.firstPlacement]);
    }
    draws.erase(end, draws.end());
    // Near to far by bands, and within a band those of one shader together, since a change of shader costs more
    // than the pixels that the order within a band could save.
    std::sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        const int bandA = DistanceBand(a.remoteness);
        const int bandB = DistanceBand(b.remoteness);
        return std::tie(bandA, a.state.features, a.remoteness, a.order, a.firstIndex) <
               std::tie(bandB, b.state.features, b.remoteness, b.order, b.firstIndex);
    });
    // Materials with a shader of their own make a shader for each: those of one go together, nearest first, and
    // within them those of one material, so that large meshes of one look can share a draw.
    for (auto first = draws.begin(); first != draws.end();) {
        const int band = DistanceBand(first->remoteness);
        const unsigned features = first->state.features;
        const auto end = std::find_if(first, draws.end(), [&](const Draw& draw) {
            return draw.state.features != features || DistanceBand(draw.remoteness) != band;
        });
        while (first != end) {
            const Shader* shader = OwnShader(first->state);
            auto groupEnd =
                std::stable_partition(first, end, [&](const Draw& draw) { return OwnShader(draw.state) == shader; });
            while (first != groupEnd) {
                const Material* material = first->state.material;
                first = std::stable_partition(first, groupEnd,
                                              [&](const Draw& draw) { return draw.state.material == material; });
            }
        }
    }
}

void DrawList::JoinStreamed() {
    // The gathered indices are laid out anew in the order of the draws, so that neighbours of one state whose
    // vertices lie together become one draw.
    std::vector<std::uint32_t>& laid = laidIndices_;
    laid.clear();
    for (std::vector<Draw>* draws : {&casters_, &solid_, &blended_}) {
        auto end = draws->begin();
        for (Draw draw : *draws) {
            if (draw.streamed) {
                const auto first = streamedIndices_.begin() + std::exchange(draw.firstIndex, Count(laid));
                laid.insert(laid.end(), first, first + draw.indexCount);
            }
            if (end != draws->begin() && Joins(end[-1], draw)) {
                end[-1].indexCount += draw.indexCount;
                end[-1].remoteness = std::min(end[-1].remoteness, draw.remoteness);
            } else {
                *end++ = draw;
            }
        }
        draws->erase(end, draws->end());
    }
    std::swap(streamedIndices_, laid);
}

bool DrawList::Joins(const Draw& draw, const Draw& next) const {
    return draw.streamed && next.streamed && draw.mesh->SharesVertices(*next.mesh) && draw.state == next.state &&
           draw.placementCount == 1 && next.placementCount == 1 &&
           placements_[draw.firstPlacement].rows == placements_[next.firstPlacement].rows &&
           draw.firstIndex + draw.indexCount == next.firstIndex;
}

void DrawList::SortBlended() {
    std::stable_sort(blended_.begin(), blended_.end(), [](const Draw& a, const Draw& b) {
        return std::tuple(a.state.material->OnTop, a.order, -a.remoteness) <
               std::tuple(b.state.material->OnTop, b.order, -b.remoteness);
    });
    // Laying the painted triangles out in their new order lets neighbours of one style share a draw.
    std::vector<std::uint32_t> indices;
    indices.reserve(paintedIndices_.size());
    auto end = blended_.begin();
    for (Draw draw : blended_) {
        if (draw.mesh == &painted_) {
            const auto first = paintedIndices_.begin() + std::exchange(draw.firstIndex, Count(indices));
            indices.insert(indices.end(), first, first + draw.indexCount);
        }
        if (end == blended_.begin() || !Extend(end[-1], draw)) *end++ = draw;
    }
    blended_.erase(end, blended_.end());
    if (!indices.empty()) painted_.Stream(paintedVertices_, indices);
}

void DrawList::Issue(Device& device, const std::vector<Draw>& draws, int handOver) const {
    int sent = 0;
    for (const Draw& draw : draws) {
        if (handOver > 0 && sent >= handOver) {
            device.HandOver();
            sent = 0;
        }
        device.SetState(draw.state);
        if (draw.streamed) {
            draw.mesh->BindWith(streamed_);
        } else {
            draw.mesh->Bind();
        }
        if (Instanced(draw)) {
            instances_.StartAt(draw.firstPlacement);
        } else if (draw.placementCount > 0) {
            device.SetJoints(std::span(placements_).subspan(draw.firstPlacement, draw.placementCount));
        }
        const int instances = Instanced(draw) ? draw.placementCount : 1;
        device.Draw(draw.firstIndex, draw.indexCount, instances);
        sent += draw.indexCount / 3 * instances;
    }
}

}  // namespace engine::passes
