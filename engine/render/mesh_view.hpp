#pragma once

#include "engine/render/mesh.hpp"

namespace engine {

/// What plain and skinned meshes have in common. Disabling the component hides the mesh.
class MeshDrawer : public Component {
public:
    static void Describe(Type<MeshDrawer>& type);
    /// The live ones, in no particular order.
    static const std::vector<MeshDrawer*>& All();

    /// The material of one of the mesh's parts: the one in `Materials`, else the mesh's own, else none.
    Ref<Material> SharedMaterial(int part = 0) const;
    /// The same for every part.
    std::vector<Ref<Material>> SharedMaterials() const;
    void SetMaterial(Ref<Material> material, int part = 0);
    /// The part's material, first replaced by a copy that belongs to this component unless it is one already.
    Material& OwnMaterial(int part = 0);

    virtual Bounds WorldBounds() const = 0;
    /// Adds a matrix for each joint that bends it, from the mesh's space to the world.
    virtual void AppendJointMatrices(std::vector<Mat4>& /*matrices*/) const {}

    Ref<engine::Mesh> Mesh;
    /// By part. A missing or empty entry stands for the mesh's own.
    std::vector<Ref<Material>> Materials;
    bool CastShadows = true;
    /// Metres from the camera beyond which it is left out; 0 for no limit.
    float DrawDistance = 0;
    /// Drawn instead of nothing beyond `DrawDistance`. It must fit the bounds of `Mesh`, and a skinned one must have
    /// its joints, to be bent as `Mesh` is. A material that it shares with `Mesh` is the one that this view gives
    /// `Mesh`.
    Ref<engine::Mesh> FarMesh;
    /// Cast into the shadow map instead of what is drawn while that is beyond `DrawDistance` or out of view, where the
    /// shadows that its parts cast on each other do not show. It fits the bounds of `Mesh` as `FarMesh` does.
    Ref<engine::Mesh> ShadowMesh;
    /// Also drawn beyond the camera's far clip, up to `Atmosphere::SkylineDistance`.
    bool Skyline = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<Material>> ownMaterials_;
    int liveSlot_ = -1;
};

/// Draws a mesh at its object's pose.
class MeshView final : public MeshDrawer {
public:
    Bounds WorldBounds() const override;

private:
    mutable Bounds worldBounds_;
    /// What `worldBounds_` was worked out from.
    mutable Bounds localBounds_;
    mutable std::uint32_t poseVersion_ = 0;
};

/// Draws a mesh bent by bones, which are the objects at or below `Skeleton` that bear the names of the mesh's joints.
/// Several meshes can share one skeleton, and `Mesh` and `Skeleton` can be replaced at any time.
class SkinnedMeshView final : public MeshDrawer {
public:
    static void Describe(Type<SkinnedMeshView>& type);

    /// Looks for the bones again, after some were replaced or renamed.
    void Rebind();
    /// By joint. A joint without a bone follows this object.
    const std::vector<Ref<Object>>& Bones() const;
    void AppendJointMatrices(std::vector<Mat4>& matrices) const override;
    Bounds WorldBounds() const override;

    /// Without one, the bones are looked for below this object's parent.
    Ref<Object> Skeleton;

private:
    /// Finds its bones at once, so that it keeps them if they are lent to another parent before it is first drawn.
    void OnEnable() override;

    mutable std::vector<Ref<Object>> bones_;
    mutable Ref<engine::Mesh> boundMesh_;
    mutable Ref<Object> boundSkeleton_;
};

}  // namespace engine
