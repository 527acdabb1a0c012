/*
 * Draws a frame's cameras and interface, and can ready the device for their draw states
 * beforehand. DrawScreen serves cameras with a target first, then those on the screen, each
 * through DrawCamera: Prepare gathers and updates shadows, DrawWorld draws, by way of multisampled
 * buffers where asked, and an effect may follow. Warm walks the scenes, collects in rehearsals_
 * the states that drawers and painters could need, and draws each out of sight. The cameras share
 * one draw list and one shadow map, so what Prepare leaves there must be drawn before the next
 * Prepare.
 */
#include "engine/render/passes/pipeline.hpp"

#include "engine/effects/world_drawer.hpp"
#include "engine/render/atmosphere.hpp"
#include "engine/render/gpu/texture_store.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/scenes.hpp"

namespace engine::passes {

using gpu::Surface;

namespace {

// Whether the camera itself overwrites the whole screen, so that no clear is needed before it. One
// that keeps the colours or fills only the left half does not count.
bool CoversScreen(Ref<Camera> camera) {
    return !camera->Target && camera->Clear != Backdrop::Keep && camera->Viewport == Rect{0, 0, 1, 1};
}

/// None where the colours are kept or the sky covers them all.
std::optional<Color> ClearColor(const Camera& camera) {
    if (camera.Clear == Backdrop::Color) return camera.Background;
    // DrawWorld draws no sky for an orthographic camera, so the sky's low colour is cleared to
    // instead. A perspective sky needs no clear.
    if (camera.Clear == Backdrop::Sky && camera.Orthographic) return Atmosphere::Current().SkyLow;
    return {};
}

/// Puts every vertex beyond the far plane, so that a draw shows nothing and still has the device make all that its
/// state needs.
constexpr Mat4 kNowhere{Vec4(0), Vec4(0), Vec4(0), Vec4(0, 0, 2, 1)};

unsigned JointFeature(int influences) {
    using namespace gpu::Feature;
    // Three influences take the four-joint form too. The caller asks only when there is at least
    // one, since 0 would also end up there.
    return influences == 1 ? kOneJoint : influences == 2 ? kTwoJoints : kFourJoints;
}

/// Both answers if the question is `open`, else only no.
std::vector<bool> Either(bool open) { return open ? std::vector{false, true} : std::vector{false}; }

}  // namespace

void Pipeline::Warm() {
    plainPaint_.Shading = Shading::Transparent;
    const int madeBefore = device_.ProgramsMade();
    const RenderQuality& quality = RenderQuality::Current();
    const std::vector<Ref<MeshDrawer>> drawers = Scenes::FindAll<MeshDrawer>(Inactive::Include);
    const std::vector<Ref<WorldDrawer>> painters = Scenes::FindAll<WorldDrawer>(Inactive::Include);
    // A camera's target is made now too, and drawn into as itself.
    std::optional<Surface> cameraTarget;
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>(Inactive::Include)) {
        if (camera->Target) cameraTarget = camera->Target->OnDevice().AsSurface();
        const Target target = quality.Samples > 1 ? Target::Sampled : camera->Target ? Target::Texture : Target::Window;
        for (const Ref<MeshDrawer>& drawer : drawers) {
            if (camera->Layers.Has(drawer->Host().Layer())) AddRehearsals(*camera, *drawer, target);
        }
        for (const Ref<WorldDrawer>& painter : painters) {
            if (camera->Layers.Has(painter->Host().Layer())) AddRehearsals(*camera, *painter, target);
        }
    }
    // Asking the device for anything waits until it has done all that it was given: the programs and all that they
    // ask about, the pictures and the interface's programs come first, so that the driver generates its code for the
    // draws that follow while the game goes on.
    for (const auto& [target, rehearsals] : rehearsals_) {
        for (const Rehearsal& rehearsal : rehearsals) {
            device_.MakeProgram(rehearsal.state);
            if (rehearsal.state.texture) rehearsal.state.texture->OnDevice();
        }
    }
    const Surface window{.area = gpu::WholeArea(1, 1)};
    ScreenPainter::PaintAll(overlay_);
    overlay_.Flush(device_, window, true, &kNowhere);
    // Rehearse points unskinned meshes at place 0 of this buffer, so it has to be filled before
    // the first of them is drawn.
    rehearsalPlacement_.Upload(std::array{gpu::Placement(Mat4(1))});
    if (auto casters = rehearsals_.find(Target::ShadowMap); casters != rehearsals_.end()) {
        shadowMap_.DrawCasters(device_, kNowhere, [&] {
            for (const Rehearsal& rehearsal : casters->second) Rehearse(rehearsal);
        });
    }
    for (const auto& [target, rehearsals] : rehearsals_) {
        if (target == Target::ShadowMap) continue;
        if (target == Target::Window) {
            window.Use();
        } else if (target == Target::Texture && cameraTarget) {
            cameraTarget->Use();
        } else {
            rehearsalTarget_.reset();
            rehearsalTarget_.emplace(1, 1, target == Target::Sampled ? quality.Samples : 1);
            rehearsalTarget_->Whole().Use();
        }
        device_.SetView({.worldToClip = kNowhere});
        sky_.DrawEveryLayer(device_);
        for (const Rehearsal& rehearsal : rehearsals) Rehearse(rehearsal);
    }
    // rehearsed_ keeps its entries, so calling Warm again adds rehearsals only for states that
    // have not come up before.
    rehearsals_.clear();
    rehearsalTarget_.reset();
    madeAhead_ += device_.ProgramsMade() - madeBefore;
}

void Pipeline::AddRehearsals(const Camera& camera, const MeshDrawer& drawer, Target target) {
    using namespace gpu;
    const RenderQuality& quality = RenderQuality::Current();
    const bool flat = camera.Orthographic;
    for (const Mesh* mesh : {drawer.Mesh.Get(), drawer.FarMesh.Get(), drawer.ShadowMesh.Get()}) {
        if (!mesh || mesh->Data().indices.size() < 3) continue;
        const bool shown = mesh != drawer.ShadowMesh.Get();
        const int influences = mesh->OnDevice().Influences();
        // A far or shadow mesh is bent only if it has as many joints as the main mesh: with 12
        // against 20 it is placed as a rigid whole.
        const bool bent =
            influences > 0 && (mesh == drawer.Mesh.Get() ||
                               (drawer.Mesh && mesh->Data().joints.size() == drawer.Mesh->Data().joints.size()));
        const unsigned placing = bent ? JointFeature(influences) : +Feature::kPlaced;
        // At least one, because Rehearse takes 0 to mean a mesh that is placed rather than bent.
        const int joints = bent ? std::max<int>(1, Count(mesh->Data().joints)) : 0;
        for (int part = 0; part < Count(mesh->Data().parts); ++part) {
            Ref<Material> material = mesh->Data().parts[part].material;
            // The drawer's own choice of materials goes by the parts of its main mesh; the other
            // meshes bring theirs.
            if (mesh == drawer.Mesh.Get()) material = drawer.SharedMaterial(part);
            if (!material) continue;
            if (drawer.CastShadows && quality.ShadowSize > 0 && camera.Shadows && !flat &&
                (material->Shading == Shading::Lit || material->Shading == Shading::Unlit)) {
                const DrawState own = StateFor(*material);
                DrawState look{
                    .features = Feature::kDepthOnly | placing, .material = material.Get(), .faces = own.faces};
                // Without cut-outs a caster's look has no texture, so many materials fall together
                // into one rehearsal in Add. A cut-out needs its texture to know where the holes
                // are.
                if (own.features & Feature::kCutOut) {
                    look.features |= Feature::kTextured | Feature::kCutOut;
                    look.texture = own.texture;
                }
                Add(Target::ShadowMap, {look, mesh, joints});
            }
            if (!shown) continue;
            const bool lit = material->Shading == Shading::Lit;
            // Each open question doubles the states: a lit, fogged material under a camera with
            // fog and shadows, with point lights allowed, gives 2 * 2 * 2 = 8, while an unlit one
            // without fog gives 1.
            for (const bool fogged : Either(!flat && camera.Fog && material->Fogged)) {
                for (const bool shaded : Either(lit && !flat && camera.Shadows && quality.ShadowSize > 0)) {
                    for (const bool pointLit : Either(lit && quality.PointLights > 0)) {
                        DrawState state =
                            View::LitState(*material, {.fogged = fogged, .shaded = shaded, .pointLit = pointLit});
                        state.features |= placing;
                        Add(target, {state, mesh, joints});
                    }
                }
            }
        }
    }
}

void Pipeline::AddRehearsals(const Camera& camera, const WorldDrawer& painter, Target target) {
    const Material& material = painter.Material ? *painter.Material : plainPaint_;
    // What it paints may bring a picture of its own.
    std::vector<const Texture*> textures{material.Texture.Get()};
    // A material with a texture settles the matter; without one, each of the painters' pictures is
    // rehearsed besides the case of no picture.
    if (!material.Texture) {
        for (const Texture& picture : paintersPictures_) textures.push_back(&picture);
    }
    for (const Texture* texture : textures) {
        for (const bool fogged : Either(!camera.Orthographic && camera.Fog)) {
            gpu::DrawState state = View::UnlitState(material, texture, fogged);
            state.faces = gpu::Faces::Both;
            Add(target, {state});
        }
    }
}

const Texture* Pipeline::StandIn(const Texture& picture) {
    const auto powerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    const Sampling& sampling = picture.Sampled();
    const bool wide = powerOfTwo(picture.Width());
    const bool high = powerOfTwo(picture.Height());
    const auto key = std::tuple(sampling.Repeat, sampling.Smooth, sampling.Mipmaps, wide, high);
    auto found = standIns_.find(key);
    if (found == standIns_.end()) {
        found = standIns_.try_emplace(key, Image(wide ? 2 : 3, high ? 2 : 3, kWhite), sampling).first;
    }
    return &found->second;
}

void Pipeline::Add(Target target, Rehearsal rehearsal) {
    gpu::DrawState& state = rehearsal.state;
    // Swapped before the key is formed, so that states which differ only in comparable pictures
    // count as one.
    if (state.texture) state.texture = StandIn(*state.texture);
    const bool own = state.material && state.features & gpu::Feature::kTextured;
    const Shader* shader = own ? state.material->Shader.Get() : nullptr;
    // The mesh and its joints are not part of the key: the first mesh to arrive with a state
    // stands for all later ones. The shader counts only where the state is textured.
    if (rehearsed_.emplace(target, state.features, shader, state.texture, state.depth, state.faces).second) {
        rehearsals_[target].push_back(rehearsal);
    }
}

void Pipeline::Rehearse(const Rehearsal& rehearsal) {
    device_.SetState(rehearsal.state);
    if (!rehearsal.mesh) {
        if (!paintedTriangle_) {
            paintedTriangle_.emplace();
            paintedTriangle_->Stream(std::array<WorldVertex, 3>{}, std::array<std::uint32_t, 3>{0, 1, 2});
        }
        paintedTriangle_->Bind();
    } else {
        rehearsal.mesh->OnDevice().Bind();
        if (rehearsal.joints > 0) {
            device_.SetJoints(std::vector<gpu::Placement>(rehearsal.joints, gpu::Placement(Mat4(1))));
        } else {
            rehearsalPlacement_.StartAt(0);
        }
    }
    // One triangle is enough to use the state; AddRehearsals has left out meshes with fewer than
    // three indices.
    device_.Draw(0, 3);
}

void Pipeline::DrawScreen(const Surface& screen, const std::function<void()>& beforeScreen) {
    device_.statistics = {};
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Pictures that are shown by others come first, so that what shows them this frame finds them drawn.
    const int samples = RenderQuality::Current().Samples;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->Target) continue;
        const Surface whole = camera->Target->OnDevice().AsSurface();
        DrawCamera(*camera, whole.Part(camera->PixelRect(whole.area.Size())), samples);
    }
    // The rasterizer starts on them while the rest of the frame is sent.
    device_.HandOver();
    std::vector<Ref<Camera>> onScreen;
    std::ranges::copy_if(cameras, std::back_inserter(onScreen),
                         [](const Ref<Camera>& camera) { return !camera->Target; });
    // What the first camera on the screen draws elsewhere, and the interface's triangles, go ahead of the screen's own
    // picture too.
    std::optional<View> ahead;
    // Gathers into list_ and updates the shadow map before the screen is touched. Both must stay
    // as they are until this camera is drawn, which is why the cameras with targets are finished
    // by now and this one goes first in the loop below.
    if (!onScreen.empty())
        ahead.emplace(Prepare(*onScreen.front(), screen.Part(onScreen.front()->PixelRect(screen.area.Size()))));
    ScreenPainter::PaintAll(overlay_);
    overlay_.Send();
    if (beforeScreen) beforeScreen();
    // Where no single camera fills the screen, the parts between them would otherwise show
    // whatever it held before.
    if (std::none_of(cameras.begin(), cameras.end(), CoversScreen)) screen.Clear(kBlack);
    for (const Ref<Camera>& camera : onScreen) {
        const Surface surface = screen.Part(camera->PixelRect(screen.area.Size()));
        DrawCamera(*camera, surface, samples, camera == onScreen.front() ? &*ahead : nullptr);
    }
    overlay_.Flush(device_, screen, true);

    // Buffers that no camera used in this frame go, such as those of the former size after a
    // resize. The marks are cleared only afterwards, ready for the next frame.
    std::erase_if(smoothing_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [size, buffers] : smoothing_) buffers.used = false;
}

void Pipeline::DrawCamera(const Camera& camera, const Surface& surface, int samples, const View* prepared) {
    // A camera that keeps the colours must draw straight onto the surface: the multisampled
    // buffers do not hold what is there, and copying them back would overwrite it.
    if (samples > 1 && camera.Clear != Backdrop::Keep) {
        DrawWorldSmoothly(camera, surface, samples, prepared);
    } else if (prepared) {
        DrawWorld(*prepared, surface);
    } else {
        DrawWorld(Prepare(camera, surface), surface);
    }
    if (camera.Effect) ApplyEffect(*camera.Effect, surface);
}

View Pipeline::Prepare(const Camera& camera, const Surface& surface) {
    View view(camera, surface.area.width / surface.area.height);
    list_.Gather(view);
    // The shadow map is drawn from the casters just gathered, so this must follow Gather. It is
    // skipped if nothing shown reads the map.
    if (list_.NeedsShadows()) shadowMap_.Update(device_, *view.shadows, list_);
    return view;
}

void Pipeline::DrawWorld(const View& view, const Surface& surface) {
    const Camera& camera = view.camera;
    surface.Clear(ClearColor(camera));
    device_.SetView(view.uniforms);
    list_.DrawSolid(device_);
    // The sky comes after the solid draws and before the blended ones, which mix with the colours
    // already behind them.
    if (camera.Clear == Backdrop::Sky && !camera.Orthographic) sky_.Draw(device_, view);
    list_.DrawBlended(device_);
}

void Pipeline::DrawWorldSmoothly(const Camera& camera, const Surface& surface, int samples, const View* prepared) {
    const glm::ivec2 size(surface.area.Size());
    SmoothingBuffers& buffers =
        smoothing_.try_emplace({size.x, size.y, samples}, size.x, size.y, samples).first->second;
    buffers.used = true;
    const Surface sampled = buffers.sampled.Whole();
    if (prepared) {
        DrawWorld(*prepared, sampled);
    } else {
        DrawWorld(Prepare(camera, sampled), sampled);
    }
    // Samples can only be merged into the same place and format, which the window need not have.
    buffers.sampled.Whole().CopyTo(buffers.merged.Whole());
    buffers.merged.Whole().CopyTo(surface);
}

void Pipeline::ApplyEffect(const Material& effect, const Surface& surface) {
    // A texture cannot reliably be read while it is being drawn into, so the effect reads a copy
    // of the surface. The copy's texture is replaced only when the size changes.
    if (effectSource_.Size() != surface.area.Size())
        effectSource_.Replace(Image(surface.area.width, surface.area.height));
    surface.CopyTo(effectSource_.OnDevice().AsSurface());
    effect_.AddPicture(surface.area.Size(), {.texture = &effectSource_, .material = &effect});
    effect_.Flush(device_, surface, false);
}

}  // namespace engine::passes
