/*
 * Moves the pieces of a vehicle form between a robot's bones and their finished places, driven by
 * Progress alone. OnCreate records the finished places, and each late frame works out every
 * piece's pose afresh, so progress may run either way or jump.
 */
#include "game/character/transformation/folding_rig.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/mesh_view.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// Shares of a piece's time: it begins to grow on its bone before it leaves, and is full-grown before it arrives.
constexpr float kLeavesAt = 0.15f;
constexpr float kGrownAt = 0.8f;

}  // namespace

DESCRIBE(FoldingPiece) { FIELDS(Part, Bone, At, Turn, Size, During, Swing, Hinge); }

DESCRIBE(FoldingRig) { FIELDS(Pieces, Progress); }

void FoldingRig::OnCreate() {
    for (FoldingPiece& piece : Pieces) {
        // Must be read before the first Place, which overwrites the part's local pose.
        piece.homePosition = piece.Part->LocalPosition();
        piece.homeRotation = piece.Part->LocalRotation();
    }
}

void FoldingRig::OnLateFrame() {
    for (const FoldingPiece& piece : Pieces) {
        // A piece with During 0.2 to 0.6 has a share of 0.25 at progress 0.3. At a share of zero
        // it is hidden.
        const float share = Fraction(piece.During.x, piece.During.y, Progress);
        piece.Part->SetActive(share > 0);
        if (share > 0) Place(piece, share);
    }
}

void FoldingRig::Place(const FoldingPiece& piece, float share) const {
    const Object& form = *piece.Part->Parent();
    const Vec3 middle = piece.Part->Find<MeshView>()->Mesh->LocalBounds().Center();
    const float way = SmoothStep(0, 1, Fraction(kLeavesAt, 1, share));
    // Zero at both ends and one midway, so the swing and the hinge are gone when the piece locks
    // into place.
    const float arc = std::sin(way * kPi);
    const float size = SmoothStep(piece.Size, 1, Fraction(0, kGrownAt, share));

    // Brings the bone's world rotation into the form's space, where the home rotation is given.
    const Quat onBone = Inverse(form.Rotation()) * piece.Bone->Rotation() * FromEuler(piece.Turn);
    const Quat rotation = FromEuler(piece.Hinge * arc) * Slerp(onBone, piece.homeRotation, way);
    const Vec3 from = form.PointToLocal(piece.Bone->PointToWorld(piece.At));
    const Vec3 to = piece.homePosition + piece.homeRotation * middle;
    piece.Part->SetLocalScale(kOne * size);
    // The path is that of the mesh's middle, so the scaled and turned middle is taken off to get
    // the origin. At the end this leaves exactly the home position.
    piece.Part->SetLocalPose(Lerp(from, to, way) + piece.Swing * arc - rotation * (middle * size), rotation);
}

}  // namespace Game::Character
