#include "game/city/lights/traffic_light.hpp"

using namespace engine;

namespace Game::Traffic {

DESCRIBE(TrafficLight::LightObjects) { FIELDS(TrafficLight, ActiveTime, Objects); }

DESCRIBE(TrafficLight) {
    FIELDS(RedFirst, LightAndObjects);
    STATE(currentTrafficLight);
}

void TrafficLight::OnCreate() {
    // An end colour is shown twice in a row: as the last of one sweep and the first of the next.
    LightAndObjects.at(0).ActiveTime /= 2;
    LightAndObjects.back().ActiveTime /= 2;
    for (const LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (const auto& object : entry.Objects) object->SetActive(false);
    }
}

void TrafficLight::OnEnable() {
    const bool evenCycle = FloorToInt(Time::Now() / cycleTime) % 2 == 0;
    const Signal signal = CalculateCurrentColor(Wrap(Time::Now(), cycleTime), evenCycle);
    redPhase = signal.upward;
    ActivateLight(signal.color);
    currentSignalLength = signal.secondsLeft;
}

TrafficLight::Signal TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle) const {
    Signal signal{.secondsLeft = -phaseTime, .upward = RedFirst == evenCycle};
    const int count = Count(LightAndObjects);
    for (int i = 0; i < count && signal.secondsLeft <= 0; ++i) {
        const LightObjects& entry = LightAndObjects[signal.upward ? i : count - 1 - i];
        signal.color = entry.TrafficLight;
        signal.secondsLeft += entry.ActiveTime;
    }
    return signal;
}

void TrafficLight::OnStep() {
    const float due = lastSignalChangeTime + currentSignalLength;
    if (Time::Now() < due) return;
    NextSignal();
    // Counting from the step instead would let a light that stays on for long fall behind the others.
    lastSignalChangeTime = due;
}

void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < Count(LightAndObjects)) return ActivateLight(static_cast<TrafficLightColor>(next));
    redPhase = !redPhase;
    lastSignalChangeTime = Time::Now();
    currentSignalLength = SetLightObjectsStatus(currentTrafficLight, true);
}

void TrafficLight::ActivateLight(TrafficLightColor trafficLightType) {
    SetLightObjectsStatus(currentTrafficLight, false);
    currentSignalLength = SetLightObjectsStatus(trafficLightType, true);
    currentTrafficLight = trafficLightType;
    lastSignalChangeTime = Time::Now();
}

float TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate) {
    const auto entry = std::ranges::find(LightAndObjects, trafficLightType, &LightObjects::TrafficLight);
    if (entry == LightAndObjects.end()) return 0;
    for (const auto& object : entry->Objects) object->SetActive(activate);
    return entry->ActiveTime;
}

}  // namespace Game::Traffic
