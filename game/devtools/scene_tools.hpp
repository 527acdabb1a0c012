#pragma once

#include "engine/engine.hpp"

// Tools for the people who build scenes and templates, run from the inspector's buttons.

namespace Game::Devtools {

/// Lays nets of road-graph nodes, and takes back the last one laid.
class TrafficPointClick final : public engine::Component {
public:
    static void Describe(engine::Type<TrafficPointClick>& type);

    /// The one in the scene; an error is logged while there is none.
    static engine::Ref<TrafficPointClick> Instance();

    /// Destroys the node laid last, and makes the one before it the last of its net.
    void CtrlZ();
    /// Empties the links of the node laid last.
    void ClearLastLinks();

    /// The last node object of each net.
    engine::Ref<engine::Object> CarsNode;
    engine::Ref<engine::Object> PedestrainNode;
    bool CarTrafficSelected = false;
    bool PedestrianTrafficSelected = false;
    bool PedestrianNodeNetSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;
    bool ConnectNextNode = true;
    /// The node objects in the order they were laid.
    std::vector<engine::Ref<engine::Object>> tmpArray;
    std::vector<engine::Ref<engine::Object>> pedestrianList;
    // The inspector's buttons.
    bool DeleteLastPoint = false;
    bool ClearLastPoint = false;

    /// What the tool lays next, for every copy of it.
    static inline engine::PerRun<bool> SelectCarTraffic;
    static inline engine::PerRun<bool> SelectPedestrianTraffic;
    static inline engine::PerRun<bool> SelectPedestrianNodeNet;
    static inline engine::PerRun<int> netLenth{5};
    static inline engine::PerRun<float> distanceBetweenNodes{10};
    static inline engine::PerRun<bool> connectNextNode{true};
    static inline engine::PerRun<engine::Ref<TrafficPointClick>> instance;
};

/// Copies the pose of one transform, and of its children by name, onto another.
class TransformTweaker final : public engine::Component {
public:
    static void Describe(engine::Type<TransformTweaker>& type);

    void Tweak();

    engine::Ref<engine::Object> TargetTransform;
    engine::Ref<engine::Object> ChangeableTransform;
    bool recursive = false;
    /// Local values rather than world ones.
    bool copyLocalValue = false;
    int howDeep = 0;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;
    /// Copy steps taken below the top, across the whole tree.
    int counterDepth = 0;
    // The inspector's button.
    bool tweak = false;

private:
    void CopyStep(const engine::Object& from, engine::Object& to);
};

/// Fills holders with copies of a template.
class PrefabsSetuper final : public engine::Component {
public:
    static void Describe(engine::Type<PrefabsSetuper>& type);

    /// A copy under every holder, at its pose: of the holder's respawner's template where it has one.
    void SetMeUp();
    void DeleteLastCreated();

    engine::Ref<engine::Object> Prefab;
    std::vector<engine::Ref<engine::Object>> Holders;
    std::vector<engine::Ref<engine::Object>> lastCreated;
    // The inspector's buttons.
    bool SetUp = false;
    bool Clear = false;
};

}  // namespace Game::Devtools

namespace Game::Devtools {

/// Builds the shop's preview dummy anew from the player's model.
class ReplaceDummyTools final : public engine::Component {
public:
    static void Describe(engine::Type<ReplaceDummyTools>& type);

    static constexpr const char* prevDum = "PreviewDummy";

    /// A new "PreviewDummy": the player's model and hand targets, animated as the current dummy is.
    void ReplaceDummy();

    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> currentDummy;
    // The inspector's button.
    bool CreateDummy = false;
};

}  // namespace Game::Devtools
