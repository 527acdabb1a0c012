/*
 * Runs the siren from the seating of a driver until he leaves. Init waits, then InitDummyDriver
 * looks for the driver, ties DeInit to his exit and starts sound, lights and marks. The lights
 * swap in the physics steps while working is set; the marks swap in a routine that counts frames.
 */
#include "game/vehicles/parts/police_siren.hpp"

#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

constexpr int ChangeMarkerWaitingFrame = 15;
/// The driver is seated only after the vehicle has left its pool.
constexpr float kSeatingSeconds = 0.2f;

void Show(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

DESCRIBE(PoliceSiren) {
    FIELDS(BlueLight, RedLight, BlueMark, RedMark, ChangeLightTime, SirenAudioSource, SirenSound);
    STATE(working);
}

void PoliceSiren::OnCreate() {
    // The member was built with the default interval, so the field's present value is handed over
    // here.
    slowUpdateProc.SetUpdateTime(ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    if (SirenSound) SirenAudioSource->SetClip(SirenSound);
    After(kSeatingSeconds, &PoliceSiren::InitDummyDriver);
}

void PoliceSiren::InitDummyDriver() {
    const auto driver = FindInChildren<DummyDriver>();
    // Without a driver nothing starts, and the siren stays dark and silent.
    if (!driver) return;
    driver->DummyExitEvent.Add(this, &PoliceSiren::DeInit);
    if (SirenAudioSource) SirenAudioSource->Play();
    Start(BlinkMarks());
    working = true;
}

void PoliceSiren::DeInit() {
    if (SirenAudioSource) SirenAudioSource->SetClip(nullptr);
    for (const auto& object : {BlueLight, RedLight, BlueMark, RedMark}) Show(object, false);
    working = false;
    StopRoutines();
    // Drops a seating call still waiting, which would otherwise start the siren after it was shut
    // down.
    CancelCalls();
}

void PoliceSiren::OnStep() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::SwitchLights() {
    activeRedLight = !activeRedLight;
    Show(RedLight, activeRedLight);
    Show(BlueLight, !activeRedLight);
}

Routine PoliceSiren::BlinkMarks() {
    for (;;) {
        activeRedMark = !activeRedMark;
        Show(RedMark, activeRedMark);
        Show(BlueMark, !activeRedMark);
        co_await Frames(ChangeMarkerWaitingFrame);
    }
}

}  // namespace Game::Vehicle
