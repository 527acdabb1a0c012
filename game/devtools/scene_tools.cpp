/*
 * Gives scene builders inspector buttons for undoing road points, copying poses between object
 * trees, rebuilding the shop's preview dummy and filling holders with prefabs. The four components
 * don't call each other. Each keeps its inputs in fields, and a button mark ties a field to the
 * method that does the work. The methods check their inputs first and return without touching the
 * scene if something required is not set.
 */
#include "game/devtools/scene_tools.hpp"

#include "engine/animation/animator.hpp"
#include "engine/dev/inspector_marks.hpp"
#include "game/character/body/human.hpp"
#include "game/city/roads/node.hpp"
#include "game/foundation/respawners/object_respawner.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/preview/preview_dummy.hpp"

using namespace engine;

namespace Game::Devtools {

DESCRIBE(TrafficPointClick) {
    FIELDS(CarsNode, PedestrainNode, CarTrafficSelected, PedestrianTrafficSelected, PedestrianNodeNetSelected,
           NodeNetLenth, DistanceBetweenNodes, ConnectNextNode, tmpArray, pedestrianList, DeleteLastPoint,
           ClearLastPoint);
    STATE(SelectCarTraffic, SelectPedestrianTraffic, SelectPedestrianNodeNet, netLenth, distanceBetweenNodes,
          connectNextNode, instance);
    METHODS(CtrlZ, ClearLastLinks);
}

DESCRIBE(TransformTweaker) {
    FIELDS(TargetTransform, ChangeableTransform, recursive, copyLocalValue, howDeep, copyPosition, copyRotation,
           copyScale, tweak);
    STATE(counterDepth);
    METHODS(Tweak);
}

DESCRIBE(ReplaceDummyTools) {
    FIELDS(player, currentDummy, CreateDummy);
    METHODS(ReplaceDummy);
}

DESCRIBE(PrefabsSetuper) {
    FIELDS(Prefab, Holders, lastCreated, SetUp, Clear);
    METHODS(SetMeUp, DeleteLastCreated);
}

namespace {

using DevGui::FieldMarks;

const FieldMarks kUndoButton(typeid(TrafficPointClick), "DeleteLastPoint", {.button = "CtrlZ"});
const FieldMarks kUnlinkButton(typeid(TrafficPointClick), "ClearLastPoint", {.button = "ClearLastLinks"});
const FieldMarks kCurrentState(typeid(TrafficPointClick), "CarTrafficSelected", {.separator = "current state"});
const FieldMarks kTweakButton(typeid(TransformTweaker), "tweak", {.button = "Tweak"});
const FieldMarks kSetUpButton(typeid(PrefabsSetuper), "SetUp", {.button = "SetMeUp"});
const FieldMarks kClearButton(typeid(PrefabsSetuper), "Clear", {.button = "DeleteLastCreated"});
const FieldMarks kDummyButton(typeid(ReplaceDummyTools), "CreateDummy", {.button = "ReplaceDummy"});

constexpr const char* kIkTargets = "IKTargets";
// A path of child names from the model's root down to the right hand, so the figure's skeleton
// must use exactly these names.
constexpr const char* kWeaponPlace =
    "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/WeaponsPlaceholder/Universal";

constexpr const char* kVehicleNet = "VehicleNodes";
constexpr const char* kPedestrianNet = "PedestrianNodes";

}  // namespace

Ref<TrafficPointClick> TrafficPointClick::Instance() {
    // Searches only while no instance is held, and takes inactive objects into account. If nothing
    // is found the result is null, after the error below, so callers must check it.
    if (!*instance) *instance = Scenes::Find<TrafficPointClick>(Inactive::Include);
    if (!*instance) Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return *instance;
}

// Removes the newest point and makes the one before it current again. With A, B and C placed in
// the vehicle net, C is destroyed and CarsNode becomes B.
void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    // An entry whose object is null is still taken off the list.
    if (const Ref<Object> last = tmpArray.back()) last->DestroyNow();
    tmpArray.pop_back();
    if (tmpArray.empty() || !tmpArray.back()) return;
    const Ref<Object> now = tmpArray.back();
    const Ref<Object> net = now->Parent();
    // The parent's name tells which net the point belongs to, so only that net's current node
    // changes.
    if (net && net->Name() == kVehicleNet) CarsNode = now;
    if (net && net->Name() == kPedestrianNet) PedestrainNode = now;
}

void TrafficPointClick::ClearLastLinks() {
    if (tmpArray.empty() || !tmpArray.back()) return;
    // Clears only the links that start at this node; links from other nodes to it remain.
    if (const auto node = tmpArray.back()->Find<Traffic::Node>()) node->NodeLinks.clear();
}

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        Log::Warning("Not set target transform or changable transform");
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        Log::Warning("At least one option should be selected in 'what to copy'");
        return;
    }
    // The count must start from zero on each press, since CopyStep only raises it.
    counterDepth = 0;
    CopyStep(*TargetTransform, *ChangeableTransform);
}

void TransformTweaker::CopyStep(const Object& from, Object& to) {
    // The parent is posed before its children. In world space the reverse order would let the
    // parent's move carry the finished children off their places.
    if (copyPosition) copyLocalValue ? to.SetLocalPosition(from.LocalPosition()) : to.SetPosition(from.Position());
    if (copyRotation) copyLocalValue ? to.SetLocalRotation(from.LocalRotation()) : to.SetRotation(from.Rotation());
    // Scale is copied as a local value whatever copyLocalValue says.
    if (copyScale) to.SetLocalScale(from.LocalScale());
    // With howDeep 0 the root and its direct children are copied. With 1, the first matched child
    // uses up the next step, so the children of its siblings are left out.
    if (!recursive || counterDepth > howDeep) return;
    // The count is of the steps taken, not of the levels: it only grows.
    ++counterDepth;
    for (const Ref<Object>& child : to.Children()) {
        // Children are matched by name. One without a namesake in the model is skipped together
        // with everything below it.
        if (const Ref<Object> model = from.FindChild(child->Name())) CopyStep(*model, *child);
    }
}

void ReplaceDummyTools::ReplaceDummy() {
    const auto human = player ? player->Find<Character::Human>() : nullptr;
    const auto shown = currentDummy ? currentDummy->FindInChildren<Animator>(Inactive::Include) : nullptr;
    // Everything needed is checked before the first object is created, so a failed press leaves no
    // half-built dummy behind.
    if (!human || !human->rootModel || !shown) return;
    const Ref<Object> dummy = Object::Create(prevDum);
    const Ref<Object> model = human->rootModel->Copy(dummy);
    // The animator plays the current dummy's graph on the player's figure, as the current dummy's does.
    dummy
        ->Add<Animator>([&](Animator& animator) {
            animator.Model = model;
            animator.AppliesRootMotion = shown->AppliesRootMotion;
            animator.Clock = shown->Clock;
        })
        ->SetGraph(shown->Graph());
    // The targets are optional: without them the dummy simply gets no IK handler.
    if (const Ref<Object> targets = player->FindChild(kIkTargets)) {
        const Ref<Object> copy = targets->Copy(dummy);
        // The copy goes back to the name of its original.
        copy->SetName(Replaced(copy->Name(), "(Clone)", ""));
        dummy->Add<Shop::PreviewIKHandler>([&](Shop::PreviewIKHandler& ik) {
            ik.ikWeightHand = 1;
            ik.ikWeightElbow = 1;
            ik.DoIKAnimation = false;
            // Crosswise, as the dummies have always had them.
            ik.leftIKHandHint = copy->FindChild("LeftHandTarget");
            ik.leftIKHandTarget = copy->FindChild("LeftHandHint");
        });
    }
    dummy->Add<Shop::PrevewAnimationController>();
    const auto stuff = dummy->Add<Items::PreviewStuffHelper>();
    // Filled from the copied model, so that the dummy refers to its own parts and not to the
    // player's.
    stuff->StuffFillingWithRoot(model);
    // Set after the filling, so this value is the one that stands.
    stuff->PreviewWeaponPlaceholder = model->FindChild(kWeaponPlace);
}

void PrefabsSetuper::SetMeUp() {
    // Only forgets the previous batch. Its objects stay in the scene, and DeleteLastCreated can no
    // longer reach them.
    lastCreated.clear();
    for (const Ref<Object>& holder : Holders) {
        if (!holder) continue;
        const auto respawner = holder->Find<ObjectRespawner>();
        // A respawner's own prefab goes before the shared one. If the respawner has none, the
        // holder is skipped and doesn't fall back to Prefab.
        const Ref<Object> made = respawner ? respawner->ObjectPrefab : Prefab;
        if (!made) continue;
        // The copy takes the holder's position and rotation and becomes its child.
        lastCreated.push_back(made->Copy(holder->Position(), holder->Rotation(), holder));
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    for (const Ref<Object>& made : lastCreated) {
        if (made) made->DestroyNow();
    }
    // Emptied so that a second press finds nothing to destroy.
    lastCreated.clear();
}

}  // namespace Game::Devtools
