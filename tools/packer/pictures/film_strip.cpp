/*
 * Draws each clip as a row of ten pictures of the same figure. One Studio and one Animator serve
 * all rows, and each row swaps in a graph that plays just its clip. Shooting and advancing
 * alternate, so every picture shows the pose left by the advance before it.
 */
#include "tools/packer/pictures/film_strip.hpp"

#include "engine/animation/animator.hpp"
#include "tools/packer/pictures/contact_sheet.hpp"
#include "tools/packer/pictures/studio.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr int kMoments = 10;
constexpr glm::ivec2 kCell{196, 220};
constexpr Bounds kStage{{-0.6f, 0, -0.6f}, {0.6f, 2, 0.6f}};
constexpr const char* kFloor =
    R"({"position": [0, -0.01, 0], "scale": [2, 0.02, 2], "MeshView": {"Mesh": "shapes#Cube"}})";

std::unique_ptr<AnimationGraph> GraphOf(const std::string& clip) {
    Json graph;
    graph["clips"] = "animations/humanoid/";
    graph["layers"]["Only"]["states"]["Only"]["play"] = clip;
    return AnimationGraph::FromJson(graph);
}

}  // namespace

Image MakeFilmStrips(const FilmOptions& options) {
    Studio studio(options.figure, {});
    // A fixed box keeps the camera still and the scale equal in all cells, however far a clip
    // moves the limbs.
    studio.FrameOn(kStage.Transformed(studio.Subject().Matrix()));
    Scenes::Build(Json::Parse(kFloor), studio.Subject());
    const Ref<Animator> animator = studio.Subject().Add<Animator>();

    Image sheet(kMoments * kCell.x, Count(options.clips) * kCell.y);
    for (int row = 0; row < Count(options.clips); ++row) {
        // Held for the whole row, as the animator is given a reference to it.
        const std::unique_ptr<AnimationGraph> graph = GraphOf(options.clips[row]);
        animator->SetGraph(*graph);
        // Puts the figure into the opening pose before the first picture.
        animator->Advance(0);
        for (int moment = 0; moment < kMoments; ++moment) {
            const Image cell =
                studio.Shoot({options.view.first, options.view.second}, kCell, SheetBackground(moment, row));
            Paste(sheet, cell, moment * kCell.x, row * kCell.y);
            // Advancing after the shot makes the row start at 0. With `seconds` at 2 the pictures
            // fall at 0, 0.2 and so on up to 1.8.
            animator->Advance(animator->State().seconds / kMoments);
        }
    }
    return sheet;
}

}  // namespace packer
