/*
 * Keeps the list of enabled drawers, settles which material each part of a mesh gets, and works
 * out joint matrices and world bounds. Materials come from the drawer first, then from the mesh. A
 * plain view's bounds and a skinned view's bones are cached in const methods and refreshed when a
 * compared value has changed; a change those comparisons miss, such as a renamed bone, needs
 * `Rebind`.
 */
#include "engine/render/mesh_view.hpp"

#include <glm/gtx/component_wise.hpp>

namespace engine {

namespace {

PerRun<std::vector<MeshDrawer*>> liveDrawers;

}  // namespace

DESCRIBE(MeshDrawer) {
    FIELDS(Mesh, Materials, CastShadows, DrawDistance, FarMesh, ShadowMesh, Skyline);
    METHODS(SharedMaterial);
}

const std::vector<MeshDrawer*>& MeshDrawer::All() { return *liveDrawers; }

Ref<Material> MeshDrawer::SharedMaterial(int part) const {
    if (part < 0) return {};
    if (part < Count(Materials) && Materials[part]) return Materials[part];
    return Mesh && part < Count(Mesh->Data().parts) ? Mesh->Data().parts[part].material : nullptr;
}

std::vector<Ref<Material>> MeshDrawer::SharedMaterials() const {
    std::vector<Ref<Material>> materials(Mesh ? Mesh->Data().parts.size() : Materials.size());
    for (int part = 0; part < Count(materials); ++part) materials[part] = SharedMaterial(part);
    return materials;
}

void MeshDrawer::SetMaterial(Ref<Material> material, int part) {
    // Gaps made by growing are empty, and `SharedMaterial` falls back to the mesh for them.
    if (part >= Count(Materials)) Materials.resize(part + 1);
    Materials.at(part) = material;
}

Material& MeshDrawer::OwnMaterial(int part) {
    const Material* shared = SharedMaterial(part).Get();
    // Held by pointer, so references handed out earlier stay valid when the list grows.
    if (part >= Count(ownMaterials_)) ownMaterials_.resize(part + 1);
    std::unique_ptr<Material>& own = ownMaterials_.at(part);
    if (!own) own = std::make_unique<Material>();
    // While the own copy is in use its edits are kept; once another material has been set, the
    // copy is overwritten with that one.
    if (own.get() != shared) *own = shared ? *shared : Material();
    SetMaterial(*own, part);
    return *own;
}

void MeshDrawer::OnEnable() {
    liveSlot_ = Count(*liveDrawers);
    liveDrawers->push_back(this);
}

void MeshDrawer::OnDisable() {
    // The last drawer takes the freed slot, so removal needs no search but changes the order: from
    // A, B, C, disabling A leaves C, B.
    MeshDrawer* last = liveDrawers->back();
    last->liveSlot_ = liveSlot_;
    (*liveDrawers)[liveSlot_] = last;
    liveDrawers->pop_back();
}

REGISTER_TYPE(MeshView);

Bounds MeshView::WorldBounds() const {
    if (!Mesh || Mesh->LocalBounds().Empty()) return {};
    const Bounds& local = Mesh->LocalBounds();
    // The local box is compared as well, since a new mesh can change it while the object stands
    // still.
    if (poseVersion_ != Host().PoseVersion() || local.min != localBounds_.min || local.max != localBounds_.max) {
        poseVersion_ = Host().PoseVersion();
        localBounds_ = local;
        worldBounds_ = local.Transformed(Host().Matrix());
    }
    return worldBounds_;
}

DESCRIBE(SkinnedMeshView) {
    FIELDS(Skeleton);
    METHODS(Rebind);
}

void SkinnedMeshView::OnEnable() {
    MeshDrawer::OnEnable();
    Bones();
}

void SkinnedMeshView::Rebind() { boundMesh_ = nullptr; }

const std::vector<Ref<Object>>& SkinnedMeshView::Bones() const {
    const Ref<Object> root = Skeleton ? Skeleton : Host().Parent() ? Host().Parent() : Host();
    const std::size_t jointCount = Mesh ? Mesh->Data().joints.size() : 0;
    // The count catches new data in the same mesh, but not joints renamed in equal number.
    if (boundMesh_ == Mesh && boundSkeleton_ == root && bones_.size() == jointCount) return bones_;
    boundMesh_ = Mesh;
    boundSkeleton_ = root;
    bones_.clear();
    for (std::size_t joint = 0; joint < jointCount; ++joint) {
        const std::string& name = Mesh->Data().joints[joint].name;
        // One entry per joint, found or not, keeps the list in step with the joint numbers in the
        // weights.
        bones_.push_back(root->Name() == name ? root : root->FindDescendant(name));
    }
    return bones_;
}

void SkinnedMeshView::AppendJointMatrices(std::vector<Mat4>& matrices) const {
    const std::vector<Ref<Object>>& bones = Bones();
    for (std::size_t joint = 0; joint < bones.size(); ++joint) {
        const Object* bone = bones[joint].Get();
        // Without a bone the vertices follow the host, as if not skinned.
        matrices.push_back(bone ? bone->Matrix() * Mesh->Data().joints[joint].inverseBind : Host().Matrix());
    }
}

Bounds SkinnedMeshView::WorldBounds() const {
    if (!Mesh || Mesh->LocalBounds().Empty()) return {};
    const std::vector<Ref<Object>>& bones = Bones();
    Bounds bounds;
    bool followsHost = false;
    for (std::size_t joint = 0; joint < bones.size(); ++joint) {
        const float reach = Mesh->JointReaches()[joint];
        if (reach < 0) continue;
        if (const Object* bone = bones[joint].Get()) {
            // The largest scale covers every rotation of the bone: a reach of 0.5 with scales 1,
            // 2, 1 gives 2 x 0.5 x 2 = 2 along each axis.
            bounds.Include(Bounds::Around(bone->Position(), Vec3(2 * reach * glm::compMax(glm::abs(bone->Scale())))));
        } else {
            followsHost = true;
        }
    }
    if (followsHost || bounds.Empty()) bounds.Include(Mesh->LocalBounds().Transformed(Host().Matrix()));
    return bounds;
}

}  // namespace engine
