#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"

namespace packer {

/// Takes pictures of one template in the current run. Only its meshes are set up, so none of its rules run.
class Studio {
public:
    /// `pose` gives Euler angles by the name of a bone or other object.
    Studio(const std::string& templatePath, const engine::Json& pose);
    ~Studio();

    /// A picture that the subject just fills. `view` is the degrees round from its front towards its right side, and
    /// the degrees above it.
    engine::Image Shoot(engine::Vec2 view, glm::ivec2 size, engine::Color background);

    /// Has later pictures show this box, however the subject moves.
    void FrameOn(const engine::Bounds& box);

    engine::Object& Subject() const { return *subject_; }
    engine::Bounds Bounds() const;
    int TriangleCount() const { return triangles_; }
    int PartCount() const { return parts_; }

private:
    void CopyLooks(const engine::Object& source, engine::Ref<engine::Object> copy);
    void Measure();
    void Frame(engine::Quat rotation, float aspect);

    engine::Ref<engine::Object> subject_;
    engine::Ref<engine::Object> rig_;
    engine::Ref<engine::Camera> camera_;
    /// Every vertex of the subject, in the world.
    std::vector<engine::Vec3> points_;
    int triangles_ = 0;
    int parts_ = 0;
};

}  // namespace packer
