#pragma once

#include "game/foundation/sectors/stash_manager.hpp"

namespace Game::Traffic {

/// Sweeps to and fro through red, yellow and green by the game's clock, so that all lights keep one phase. A light
/// switches in the first physics step at or after its time, once in a step at most, and is not visited in between.
/// It is switched off with the sectors round it, and takes up the phase again when one of them is back.
class TrafficLight final : public engine::Component, public GlobalComponent::Stashable {
public:
    enum class TrafficLightColor { None = -1, Red, Yellow, Green };

    /// What is switched on with one colour, and for how many seconds.
    struct LightObjects {
        static void Describe(engine::Type<LightObjects>& type);

        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0;
        std::vector<engine::Ref<engine::Object>> Objects;
    };

    /// Where a sweep stands.
    struct Signal {
        TrafficLightColor color = TrafficLightColor::None;
        float secondsLeft = 0;
        /// Whether it leads from red to green.
        bool upward = false;
    };

    static void Describe(engine::Type<TrafficLight>& type);

    void ActivateLight(TrafficLightColor trafficLightType);
    /// Gives the colour's seconds; 0 when it has no entry.
    float SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate);
    Signal CalculateCurrentColor(float phaseTime, bool evenCycle) const;
    void NextSignal();
    int CalculateNextLightIndex() const { return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1); }

    /// Cars that are still in view drive on for a while beyond the active sectors, and find its stop line there.
    bool ReachesNeighbours() const override { return true; }

    /// Lights that differ in this show opposite colours.
    bool RedFirst = false;
    /// In the order of the colours.
    std::vector<LightObjects> LightAndObjects;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// What a physics step does once its time has come.
    void Switch();
    float DueTime() const { return lastSignalChangeTime + currentSignalLength; }
    /// Files it under its time of switching, which every change of its signal moves.
    void Reschedule();
    void Unfile();

    friend struct LightClock;

    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float lastSignalChangeTime = 0;
    float currentSignalLength = 0;
    /// The sweep leads from red to green.
    bool redPhase = false;
    /// Seconds for one sweep.
    float cycleTime = 0;
    /// The time under which it is filed while enabled.
    std::optional<float> filedAt;
    /// Its place in the order in which lights were made.
    std::uint64_t serial = 0;
};

}  // namespace Game::Traffic
