#pragma once

#include "engine/render/passes/overlay.hpp"
#include "engine/render/passes/shadow_map.hpp"
#include "engine/render/passes/sky.hpp"

namespace engine {
class WorldDrawer;
}

namespace engine::passes {

/// Runs the passes that make a picture, and holds what they keep on the device.
class Pipeline {
public:
    /// All cameras, then the screen painters. Those that draw into a texture come first, and the first camera on the
    /// screen gathers what it sees and draws its shadows next; only then is `beforeScreen` called, and the screen
    /// drawn.
    void DrawScreen(const gpu::Surface& screen, const std::function<void()>& beforeScreen = {});
    /// Fills `surface` with one camera's picture; with what `Prepare` made of it for the same surface, if given.
    void DrawCamera(const Camera& camera, const gpu::Surface& surface, int samples, const View* prepared = nullptr);

    /// Has the device make, ahead of time, what it needs to draw what the loaded scenes hold, in every state that the
    /// quality in force lets them take: the shader variants, their code for each draw state and target, and the
    /// meshes and the cameras' targets on the device; pictures go there when first seen. Nothing is drawn. States
    /// that were warmed before are passed over.
    void Warm();
    /// How many programs the device made other than in `Warm`.
    int ProgramsMadeOnSight() const { return device_.ProgramsMade() - madeAhead_; }

    const Renderer::Statistics& LastFrame() const { return device_.statistics; }

private:
    /// Where a picture is drawn with several samples per pixel, and where those are merged.
    struct SmoothingBuffers {
        SmoothingBuffers(int width, int height, int samples)
            : sampled(width, height, samples), merged(width, height, 1) {}

        gpu::Framebuffer sampled;
        gpu::Framebuffer merged;
        bool used = false;
    };

    /// Gathers what the camera sees on a surface of this size and draws the shadow map that it needs.
    View Prepare(const Camera& camera, const gpu::Surface& surface);
    void DrawWorld(const View& view, const gpu::Surface& surface);
    void DrawWorldSmoothly(const Camera& camera, const gpu::Surface& surface, int samples, const View* prepared);
    void ApplyEffect(const Material& effect, const gpu::Surface& surface);

    /// What the target of a draw is made of, which the device's code for the draw depends on.
    enum class Target { Window, Sampled, Texture, ShadowMap };
    /// A draw of one triangle of a mesh, or of painted triangles, in a state.
    struct Rehearsal {
        gpu::DrawState state;
        /// None for painted triangles.
        const Mesh* mesh = nullptr;
        /// Its joints, or 0 if it is placed.
        int joints = 0;
    };

    void AddRehearsals(const Camera& camera, const MeshDrawer& drawer, Target target);
    void AddRehearsals(const Camera& camera, const WorldDrawer& painter, Target target);
    /// Unless one of the same kind was added before. Its picture is replaced by a small one that the driver samples in
    /// the same way, so that pictures go on the device when they are first seen, as without rehearsals.
    void Add(Target target, Rehearsal rehearsal);
    const Texture* StandIn(const Texture& picture);
    void Rehearse(const Rehearsal& rehearsal);

    gpu::Device device_;
    DrawList list_;
    ShadowMap shadowMap_;
    Sky sky_;
    /// The interface, which is painted before the cameras draw.
    Overlay overlay_;
    /// A camera's effect, which is drawn before the interface.
    Overlay effect_;
    /// By width, height and samples. Those that a frame did not use are dropped.
    std::map<std::array<int, 3>, SmoothingBuffers> smoothing_;
    Texture effectSource_{1, 1};
    /// What `Warm` draws, by target, and what it drew before.
    std::map<Target, std::vector<Rehearsal>> rehearsals_;
    std::set<std::tuple<Target, unsigned, const Shader*, const Texture*, gpu::DepthUse, gpu::Faces>> rehearsed_;
    std::optional<gpu::Framebuffer> rehearsalTarget_;
    gpu::InstanceBuffer rehearsalPlacement_;
    std::optional<gpu::MeshStore> paintedTriangle_;
    /// Stand for the pictures that painters bring, of sides that are powers of two and that are not, which the driver
    /// samples in different ways. The smaller copies of each are made on the device by a shader of the driver's own,
    /// which is so compiled while loading rather than for the first such picture in play.
    /// By sampling, and by whether the width and the height are powers of two.
    std::map<std::tuple<bool, bool, bool, bool, bool>, Texture> standIns_;
    std::array<Texture, 2> paintersPictures_{Texture(Image(2, 2, kWhite), Sampling{}),
                                             Texture(Image(3, 3, kWhite), Sampling{})};
    int madeAhead_ = 0;
    /// What a painter without a material paints with.
    Material plainPaint_;
};

}  // namespace engine::passes
