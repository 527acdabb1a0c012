/*
 * Photographs a stripped copy of a template. The constructor copies the meshes and the object
 * tree, applies the pose, and collects the world position of every vertex. Shoot then has Frame
 * place the camera from those points, so they must be measured after posing and are not updated
 * when the subject moves later. FrameOn replaces them by the corners of a box.
 */
#include "tools/packer/pictures/studio.hpp"

#include "engine/render/light.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/renderer.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr float kFieldOfViewDegrees = 20;
/// The share of the picture that the subject takes.
constexpr float kFill = 0.92f;
/// The sun turns with the camera, shining from above its left shoulder.
constexpr Vec3 kSunEuler{32, 35, 0};
constexpr float kSunIntensity = 0.45f;

// Blends the vertex as moved by each of its joints, in proportion to the weights. The fourth
// component is dropped without dividing, so the weights have to add up to 1.
Vec3 Skinned(Vec3 rest, const JointWeights& weights, const std::vector<Mat4>& joints) {
    Vec4 bent;
    for (int i = 0; i < Vec4::length(); ++i) bent += joints.at(weights.joints[i]) * Vec4(rest, 1) * weights.weights[i];
    return bent;
}

}  // namespace

Studio::Studio(const std::string& templatePath, const Json& pose) {
    const Ref<Object> source = Assets::Template(templatePath);
    subject_ = Object::Create(source->Name());
    CopyLooks(*source, subject_);
    if (!pose.IsNull()) {
        for (const auto& [name, angles] : pose.AsObject()) {
            const Ref<Object> bone = subject_->FindDescendant(name);
            if (!bone) throw Error("pose: there is no \"{}\"", name);
            bone->SetLocalEuler(ValueReader().Read<Vec3>(angles));
        }
    }
    // Has to come after the pose, since it stores positions and not the objects they came from.
    Measure();
    if (points_.empty()) throw Error("\"{}\" shows no mesh", templatePath);

    rig_ = Object::Create("Camera");
    camera_ = rig_->Add<Camera>();
    camera_->FieldOfView = kFieldOfViewDegrees;
    camera_->Clear = Backdrop::Color;
    camera_->Shadows = false;
    const Ref<Object> sun = Object::Create("Sun", rig_);
    sun->SetLocalEuler(kSunEuler);
    sun->Add<Light>([](Light& light) {
        light.Kind = LightKind::Sun;
        light.Intensity = kSunIntensity;
    });
}

Studio::~Studio() {
    subject_->DestroyNow();
    rig_->DestroyNow();
}

Image Studio::Shoot(Vec2 view, glm::ivec2 size, Color background) {
    // The camera looks along its own positive z, so the half turn makes a view of 0 face the front
    // of the subject.
    Frame(FromEuler(view.y, 180 + view.x, 0), static_cast<float>(size.x) / static_cast<float>(size.y));
    camera_->Background = background;
    return Renderer::Photograph(*camera_, size.x, size.y);
}

void Studio::FrameOn(const engine::Bounds& box) {
    // Bounds reports the box from now on, while the triangle and part counts stay those of the
    // meshes.
    points_.clear();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose between min and max on x, y and z: 5 is binary 101, so
        // max x, min y, max z.
        points_.push_back(box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
}

Bounds Studio::Bounds() const {
    engine::Bounds bounds;
    for (const Vec3& point : points_) bounds.Include(point);
    return bounds;
}

void Studio::CopyLooks(const Object& source, Ref<Object> copy) {
    copy->SetLocalPose(source.LocalPosition(), source.LocalRotation());
    copy->SetLocalScale(source.LocalScale());
    // A disabled drawer or one without a mesh is skipped, but the object is still copied, as its
    // children may be visible or be bones.
    if (const auto drawer = source.Find<MeshDrawer>(); drawer && drawer->Enabled() && drawer->Mesh) {
        const auto dress = [&](MeshDrawer& view) {
            view.Mesh = drawer->Mesh;
            view.Materials = drawer->Materials;
        };
        if (source.Find<SkinnedMeshView>()) {
            // The root of the copy, not of the source, so that the mesh follows the bones that the
            // pose has turned.
            copy->Add<SkinnedMeshView>(dress)->Skeleton = subject_;
        } else {
            copy->Add<MeshView>(dress);
        }
    }
    for (const auto& child : source.ChildList()) {
        if (child->Active()) CopyLooks(*child, Object::Create(child->Name(), copy));
    }
}

void Studio::Measure() {
    for (const Ref<MeshDrawer>& drawer : subject_->FindAllInChildren<MeshDrawer>()) {
        const MeshData& mesh = drawer->Mesh->Data();
        const Object& owner = drawer->Host();
        std::vector<Mat4> joints;
        // Without weights `joints` stays empty, and the loop below places the vertices by their
        // object instead.
        if (const auto skin = owner.Find<SkinnedMeshView>(); skin && !mesh.weights.empty())
            skin->AppendJointMatrices(joints);
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec3 rest = mesh.positions[i];
            points_.push_back(joints.empty() ? owner.PointToWorld(rest) : Skinned(rest, mesh.weights[i], joints));
        }
        triangles_ += static_cast<int>(mesh.indices.size() / 3);
        parts_ += static_cast<int>(mesh.parts.size());
    }
}

void Studio::Frame(Quat rotation, float aspect) {
    // In the camera's axes, each side of the view is a plane that is pushed in until it touches the subject.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(Radians(kFieldOfViewDegrees / 2)) * kFill;
    Vec2 low(kInfinity), high(-kInfinity);
    engine::Bounds seen;
    for (const Vec3& world : points_) {
        const Vec3 point = Inverse(rotation) * world;
        // Low and high record where the side planes cross depth 0 once they touch the outermost
        // points. With a slope of 0.5, points at x -1 and 1 and depth 0 give -1 and 1.
        low = glm::min(low, Vec2(point) + slope * point.z);
        high = glm::max(high, Vec2(point) - slope * point.z);
        seen.Include(point);
    }
    // The depth at which opposite planes meet: for -1, 1 and a slope of 0.5 it is -2, from where
    // the half width at depth 0 is 0.5 * 2 = 1. The smaller of the two depths is further back, so
    // both width and height fit.
    const Vec2 depths = (low - high) / (2.0f * slope);
    const Vec3 eye((low + high) / 2.0f, std::min(depths.x, depths.y));
    // The eye was found in the camera's axes and is turned back into the world. The rig has no
    // parent, so its local pose is its world pose.
    rig_->SetLocalPose(rotation * eye, rotation);
    // The clip planes leave room on both sides: a subject between 4 and 6 from the eye gets 2 and
    // 12.
    camera_->NearClip = (seen.min.z - eye.z) / 2;
    camera_->FarClip = (seen.max.z - eye.z) * 2;
}

}  // namespace packer
