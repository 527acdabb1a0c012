#include "game/city/lights/traffic_light.hpp"

using namespace engine;

namespace Game::Traffic {

/// The enabled lights by the time at which each switches next. A city has thousands of lights, and each has nothing to
/// do for seconds between its switches.
struct LightClock {
    /// When it switches, then which was made first, so that lights of the same step keep their order from run to run.
    using Key = std::pair<float, std::uint64_t>;

    static void Step() {
        std::map<Key, TrafficLight*>& filed = *lights;
        const float now = Time::Now();
        due.clear();
        while (!filed.empty() && filed.begin()->first.first <= now) {
            due.emplace_back(filed.begin()->second);
            filed.erase(filed.begin());
            due.back()->filedAt.reset();
        }
        // What one switch does may disable or destroy another light of the same step.
        for (const Ref<TrafficLight>& light : due) {
            if (light && light->Live()) Guarded(light.Get(), [&] { light->Switch(); });
        }
    }

    static inline PerRun<std::map<Key, TrafficLight*>> lights;
    static inline PerRun<std::uint64_t> made;
    static inline std::vector<Ref<TrafficLight>> due;
};

namespace {

const PhaseWork kSwitching(Phase::StepBegin, "traffic lights", LightClock::Step);

}  // namespace

DESCRIBE(TrafficLight::LightObjects) { FIELDS(TrafficLight, ActiveTime, Objects); }

DESCRIBE(TrafficLight) {
    FIELDS(RedFirst, LightAndObjects);
    STATE(currentTrafficLight);
}

void TrafficLight::OnCreate() {
    serial = (*LightClock::made)++;
    // An end colour is shown twice in a row: as the last of one sweep and the first of the next.
    LightAndObjects.at(0).ActiveTime /= 2;
    LightAndObjects.back().ActiveTime /= 2;
    for (const LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (const auto& object : entry.Objects) object->SetActive(false);
    }
}

void TrafficLight::OnEnable() {
    // Switched off, it forgot which lamps it had lit.
    for (const LightObjects& entry : LightAndObjects) SetLightObjectsStatus(entry.TrafficLight, false);
    const bool evenCycle = FloorToInt(Time::Now() / cycleTime) % 2 == 0;
    const Signal signal = CalculateCurrentColor(Wrap(Time::Now(), cycleTime), evenCycle);
    redPhase = signal.upward;
    ActivateLight(signal.color);
    currentSignalLength = signal.secondsLeft;
    Reschedule();
}

// Its lamps go dark and its stop line goes with them, so it shows no colour until it is on again.
void TrafficLight::OnDisable() {
    Unfile();
    currentTrafficLight = TrafficLightColor::None;
}

void TrafficLight::Unfile() {
    if (filedAt) LightClock::lights->erase({*std::exchange(filedAt, std::nullopt), serial});
}

void TrafficLight::Reschedule() {
    Unfile();
    filedAt = DueTime();
    LightClock::lights->emplace(LightClock::Key(*filedAt, serial), this);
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

void TrafficLight::Switch() {
    const float due = DueTime();
    NextSignal();
    // Counting from the step instead would let a light that stays on for long fall behind the others.
    lastSignalChangeTime = due;
    Reschedule();
}

void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < Count(LightAndObjects)) return ActivateLight(static_cast<TrafficLightColor>(next));
    redPhase = !redPhase;
    lastSignalChangeTime = Time::Now();
    currentSignalLength = SetLightObjectsStatus(currentTrafficLight, true);
    if (filedAt) Reschedule();
}

void TrafficLight::ActivateLight(TrafficLightColor trafficLightType) {
    SetLightObjectsStatus(currentTrafficLight, false);
    currentSignalLength = SetLightObjectsStatus(trafficLightType, true);
    currentTrafficLight = trafficLightType;
    lastSignalChangeTime = Time::Now();
    if (filedAt) Reschedule();
}

float TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate) {
    const auto entry = std::ranges::find(LightAndObjects, trafficLightType, &LightObjects::TrafficLight);
    if (entry == LightAndObjects.end()) return 0;
    for (const auto& object : entry->Objects) object->SetActive(activate);
    return entry->ActiveTime;
}

}  // namespace Game::Traffic
