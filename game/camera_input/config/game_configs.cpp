/*
 * Composes the default parameter sets of the gameplay cameras by layering. Following is the common
 * base, Driving extends it, and Flying takes one key away again; OnFoot derives its variants from
 * a single plain set. Each DefaultSets then names the results, and Config::LoadDefault lays the
 * stored text over them. Keys that the default set has must stay in every other set of the same
 * class, or that text is rejected as a whole.
 */
#include "game/camera_input/config/game_configs.hpp"

#include "game/camera_input/config/default_sets.hpp"

namespace Game::Character {

using namespace DefaultParams;

namespace {

/// What all cameras that follow a character or vehicle have.
ParamSet Following() {
    return Join({FieldOfView(),
                 {{"Distance", RangeParam{2, 0, 10}}},
                 RotationSpeeds(),
                 TiltLimits(80, 80),
                 {{"TargetOffset", Vector3Param{}},
                  {"FollowCoef", RangeParam{1, 0, 10}},
                  {"Spring", RangeParam{0, 0, 1}},
                  {"DefaultYRotation", RangeParam{0, -80, 80}},
                  {"AutoYRotation", RangeParam{0, 0, 1}},
                  {"DeadZone", Vector2Param{}}}});
}

ParamSet Driving() {
    return Join({Following(),
                 {{"WhenRotateSpeed", RangeParam{20, 0, 300}},
                  {"SpeedRollback", RangeParam{0.03f, 0.001f, 1}},
                  {"AutoResetTimeout", RangeParam{1, 0, 360}},
                  {"AutoTurnMinSpeed", RangeParam{5, 0.1f, 720}},
                  {"AutoTurnMaxSpeed", RangeParam{180, 1, 720}},
                  {"AutoTurnAcceleration", RangeParam{1.1f, 1, 10}},
                  {"AutoReset", BoolParam{true}}},
                 Perspective()});
}

/// In the air the direction of motion gives the tilt.
ParamSet Flying() {
    ParamSet set = Driving();
    // Erased before any set is derived, so all sets of FlyConfig and SharkConfig lack the key
    // alike. Missing from some sets but not the default one, it would fail Draft::CheckComplete.
    set.erase("DefaultYRotation");
    return set;
}

/// The sets of a third-person camera, which differ only in how far they drift and tilt.
struct OnFoot {
    // Distance replaces the entry from Following: 50 turns {2, 0, 10} into {2, 0, 50}, so the
    // slider grows while the value stays 2.
    explicit OnFoot(float longestDistance)
        : plain(Join({Following(), {{"Distance", RangeParam{2, 0, longestDistance}}}, Perspective()})) {}

    /// The sets that both sizes of character begin with.
    Config::Sets FirstSets() const {
        return {{"Default", plain},    {"Crouch", plain},   {"Aim", aiming},
                {"Sprint", plain},     {"Ragdoll", plain},  {"MeleeAim", aiming},
                {"WallClimb", steady}, {"BigFoot", steady}, {"MechSpider", steady}};
    }

    void AddFlight(Config::Sets& sets) const {
        sets["SuperFly"] = steady;
        sets["SuperFlySprint"] = steady;
        sets["SuperFlyNearWalls"] = confined;
    }

    // Members are initialised in the order of declaration, and the later ones read those above:
    // steady needs plain, aiming and confined need steady. Moving one up would build it from a set
    // that does not exist yet.
    ParamSet plain;
    ParamSet steady = With(plain, {{"FollowCoef", RangeParam{0, 0, 10}}});
    // The changes add up: aiming has FollowCoef 0 from steady and a FOV of 40 instead of 60.
    ParamSet aiming = With(steady, {{"FOV", RangeParam{40, 20, 100}}});
    // The limits tighten to 50 and -50, while the sliders still reach 80 and -80.
    ParamSet confined = With(steady, TiltLimits(50, 80));
};

}  // namespace

REGISTER_TYPE(ThirdPersonConfig);
REGISTER_TYPE(ThirdPersonConfigBIG);
REGISTER_TYPE(CarConfig);
REGISTER_TYPE(FlyConfig);
REGISTER_TYPE(SharkConfig);
REGISTER_TYPE(DeadConfig);
REGISTER_TYPE(CollisionConfig);

Config::Sets ThirdPersonConfig::DefaultSets() const {
    const OnFoot onFoot(10);
    Sets sets = onFoot.FirstSets();
    sets["Transformer"] = onFoot.confined;
    onFoot.AddFlight(sets);
    return sets;
}

Config::Sets ThirdPersonConfigBIG::DefaultSets() const {
    const OnFoot onFoot(50);
    Sets sets = onFoot.FirstSets();
    onFoot.AddFlight(sets);
    sets["TransformerBig"] = onFoot.confined;
    sets["Transformer"] = onFoot.confined;
    return sets;
}

Config::Sets CarConfig::DefaultSets() const {
    const ParamSet set = Driving();
    // Five names for equal values: a stored text can then tune each vehicle by itself.
    return {{"Default", set}, {"Bike", set}, {"Tank", set}, {"Helicopter", set}, {"Truck", set}};
}

Config::Sets FlyConfig::DefaultSets() const {
    const ParamSet set = Flying();
    // FixingCameraInBack is missing from the default set, which the completeness check allows, as
    // it looks only for the default set's keys in the others.
    const ParamSet aircraft = With(set, {{"FixingCameraInBack", BoolParam{false}}});
    const ParamSet shark =
        With(aircraft, {{"Distance", RangeParam{5, 0, 10}}, {"WhenRotateSpeed", RangeParam{100, 0, 300}}});
    return {{"Default", set}, {"Glide", set}, {"Aircraft", aircraft}, {"Shark", shark}};
}

Config::Sets SharkConfig::DefaultSets() const {
    const ParamSet set = With(Flying(), {{"TargetOffset", Vector3Param{{0, 5, -15}}},
                                         {"OffsetCameraFollow", RangeParam{-10, 4, 10}},
                                         {"SphereCastRadius", RangeParam{0.5f, 0, 5}}});
    // Every key here already exists in set, so these entries replace values and bounds and add
    // none. RotationYMin has equal bounds, which leaves its slider no travel.
    const ParamSet shark = With(set, {{"Distance", RangeParam{5, 2, 15}},
                                      {"RotationYMax", RangeParam{20, 0, 50}},
                                      {"RotationYMin", RangeParam{0, 0, 0}},
                                      {"TargetOffset", Vector3Param{{0, 0, -1}}},
                                      {"Spring", RangeParam{0, 0, 3}},
                                      {"WhenRotateSpeed", RangeParam{100, 0, 300}},
                                      {"OffsetCameraFollow", RangeParam{4, 0, 10}}});
    return {{"Default", set}, {"Shark", shark}};
}

Config::Sets DeadConfig::DefaultSets() const {
    // A single Angle takes the place of the tilt limits, and the slider of RotationSpeed runs
    // through 0 to negative speeds.
    return {{"Default", Join({FieldOfView(),
                              {{"Distance", RangeParam{2, 0, 10}},
                               {"RotationSpeed", RangeParam{0.5f, -10, 10}},
                               {"Angle", RangeParam{50, 0, 80}},
                               {"TargetOffset", Vector3Param{}},
                               {"Collision", BoolParam{true}}},
                              Perspective()})}};
}

Config::Sets CollisionConfig::DefaultSets() const {
    // Index 0 of CollisionAlgorithm selects "Simple". A stored text replaces the entry together
    // with its list of names, not the index alone.
    const ParamSet set{
        {"MinDistance", RangeParam{0.5f, 0, 10}},
        {"ReturnSpeed", RangeParam{0.4f, 0, 1}},
        {"ClipSpeed", RangeParam{0.05f, 0, 1}},
        {"IgnoreCollisionTag", StringParam{"Player"}},
        {"TransparentCollisionTag", StringParam{"CameraTransparent"}},
        {"TargetSphereRadius", RangeParam{0.5f, 0, 1}},
        {"RaycastTolerance", RangeParam{0.5f, 0, 1}},
        {"TargetClipSpeed", RangeParam{0.1f, 0, 1}},
        {"ReturnTargetSpeed", RangeParam{0.1f, 0, 1}},
        {"SphereCastRadius", RangeParam{0.1f, 0, 1}},
        {"SphereCastTolerance", RangeParam{0.5f, 0, 1}},
        {"CollisionAlgorithm", SelectionParam{0, {"Simple", "Spherical", "Volumetric"}}},
        {"ConeRadius", Vector2Param{{0.5f, 1}}},
        {"ConeSegments", RangeParam{3, 3, 10}},
        {"HeadOffset", RangeParam{1.6f, 0, 10}},
        {"NearClipPlane", RangeParam{0.01f, 0, 1}},
    };
    // For the shark HeadOffset falls from 1.6 to 0, and its slider ends at 1 instead of 10.
    const ParamSet shark = With(set, {{"HeadOffset", RangeParam{0, 0, 1}}});
    return {{"Default", set}, {"Transformer", set}, {"Shark", shark}, {"TransformerBIG", set}};
}

}  // namespace Game::Character
