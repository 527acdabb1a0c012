/*
 * Runs each hint from the appearance of its element to the record that it is done. A tracker on a
 * watched element reports to the manager, which queues the hint mapped to that element, and the
 * manager's frame step starts the front of the queue when the pause between hints has run out and
 * no blocking screen is up. A hint is recorded only in TrainingEnd, reached by a tap, by the
 * tested controls or by a skip. The frame step starts nothing while currentTraining is set, and
 * the settings' switch changes both the profile and the running manager.
 */
#include "game/missions/training/training_manager.hpp"

#include "engine/ui/box.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/ui/panels/back_button.hpp"

using namespace engine;

namespace Game::GlobalComponent::Training {
namespace {

/// How long an off-scene hint lets its element settle before it looks whether it is on show, in real seconds.
constexpr float kOffSceneSettleSeconds = 0.5f;

}  // namespace

DESCRIBE(TrainingBase) {
    FIELDS(TrainingName, ObjectForActive, ObjectDescription, AdditionalPointerScalling);
    STATE(timeWasFreezed);
    METHODS(StartTraining, EndTraining, ClickOnPanel);
}

std::string TrainingBase::GetContinueMessage() const {
    return ByLanguage("点击任意处继续。", "Tap anywhere to continue.").value_or("Tap anywhere to continue.");
}

// A game that is already paused is left alone and timeWasFreezed stays false, so that EndTraining
// does not lift a pause that this hint did not make.
void TrainingBase::StartTraining() {
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

// Works on the manager's current hint, whichever it is: TrainingEnd takes no argument and does
// nothing when no hint is on show.
void TrainingBase::EndTraining() {
    if (timeWasFreezed) GameplayUtils::ResumeGame();
    timeWasFreezed = false;
    if (const auto manager = TrainingManager::Instance()) manager->TrainingEnd();
}

DESCRIBE(TrainingInput) { FIELDS(TestableAxis); }

std::string TrainingInput::GetContinueMessage() const {
    return ByLanguage("自己试一试就能继续", "Try it yourself to continue").value_or("Try it yourself to continue");
}

// Only the current hint tests its controls, so use of them before it is shown does not count here.
// It may go straight to TrainingEnd, because its empty StartTraining paused nothing that would
// need resuming.
void TrainingInput::OnFrame() {
    const auto manager = TrainingManager::Instance();
    if (!manager || manager->currentTraining != Ref<TrainingBase>(this)) return;
    if (!Qwest::TestAxis::HoldAll(TestableAxis)) return;
    Qwest::TestAxis::ResetAll(TestableAxis);
    manager->TrainingEnd();
}

REGISTER_TYPE(TrainingOffSceneObject);

void TrainingOffSceneObject::Describe(Type<TrainingOffSceneObject>& /*type*/) {}

// Registers the element first, so that a later appearance is caught by its tracker. An element on
// show after the wait is reported by hand as well; a second report adds no second entry, as the
// queue refuses duplicates.
Routine TrainingOffSceneObject::WatchLater() {
    const auto manager = TrainingManager::Instance();
    if (!manager || !ObjectForActive) co_return;
    manager->WatchedAtObject(ObjectForActive, this);
    co_await RealSeconds(kOffSceneSettleSeconds);
    // The element may have been destroyed or hidden during the wait, so it is looked at afresh.
    if (!ObjectForActive || !ObjectForActive->ActiveInScene()) co_return;
    if (const auto tracker = ObjectForActive->Find<TrainingObjectTracker>()) manager->TrackedObjectActivated(tracker);
}

REGISTER_TYPE(TrainingObjectTracker);

void TrainingObjectTracker::Describe(Type<TrainingObjectTracker>& /*type*/) {}

void TrainingObjectTracker::OnEnable() {
    if (const auto manager = TrainingManager::Instance()) manager->TrackedObjectActivated(this);
}

void TrainingObjectTracker::OnDestroy() {
    if (const auto manager = TrainingManager::Instance()) manager->TrackedObjectDestroyed(this);
}

DESCRIBE(TrainingManager) {
    FIELDS(StartTrainings, OnActiveTrainings, TimeToStartTrainings, TimeBetweenTrainings, TrainingPanel, MessageText,
           ToContinueMessageText, Pointers, RootCanvas, EmptyHelper, m_BlockingUIObjects);
    STATE(trainingsQueue, currentTraining, lastTrainingEndTime, trainingSkipped, completedTrainings);
    METHODS(TrainingEnd, SkipTraining, CompleteThisTraining, SetTrainingStatus, ClickOnBlockerPanel, IsBlockedFromUI,
            ClearCompletedTrainingsInfo, ClearLocalCompletedTrainingsInfo);
}

void TrainingManager::OnCreate() {
    Service<TrainingManager>::Register(this);
    if (!Pointers.empty()) pointerImage = Pointers.front()->Find<Picture>();
    // Each pointer adds one entry, 0 if it has no Picture, so that an index into Pointers also
    // fits pointerRadii in PlacePointers.
    for (const auto& pointer : Pointers) {
        const auto look = pointer->Find<Picture>();
        pointerRadii.push_back(look ? look->Radius() : 0);
    }
    trainingSkipped = BaseProfile::SkipTraining();
    if (auto stored = BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName)) {
        completedTrainings = std::move(*stored);
    }
}

Routine TrainingManager::BeginTrainings() {
    co_await Seconds(TimeToStartTrainings);
    for (const auto& training : StartTrainings) {
        AddTrainingInQueue(training);
        // Watching it as well brings the hint back if its element is hidden when its turn comes,
        // since StartTraining then drops it from the queue.
        if (training->ObjectForActive) WatchedAtObject(training->ObjectForActive, training);
    }
    // These wait for their element to be enabled and are not queued outright.
    for (const auto& training : OnActiveTrainings) {
        if (training->ObjectForActive) WatchedAtObject(training->ObjectForActive, training);
    }
}

bool TrainingManager::IsBlockedFromUI() const {
    return std::ranges::any_of(m_BlockingUIObjects,
                               [](const Ref<Object>& blocker) { return blocker && blocker->ActiveInScene(); });
}

// The spacing is in wall-clock time, so it runs on while the game is paused. With 5 seconds
// between hints and an end at 100, a look at 104 waits and one at 105 may start the next. The
// front hint is not popped here: it stays queued while shown, which is what lets PutOff bring it
// back.
void TrainingManager::OnFrame() {
    if (currentTraining && !currentTraining->timeWasFreezed && IsBlockedFromUI()) PutOff();
    if (trainingSkipped || trainingsQueue.empty() || currentTraining) return;
    if (Time::UnixNow() - lastTrainingEndTime < TimeBetweenTrainings || IsBlockedFromUI()) return;
    StartTraining(trainingsQueue.front());
}

bool TrainingManager::IsCompleted(const TrainingBase& training) const {
    return std::ranges::find(completedTrainings, training.TrainingName) != completedTrainings.end();
}

void TrainingManager::Dequeue(const Ref<TrainingBase>& training) {
    trainingsQueue.erase(std::remove(trainingsQueue.begin(), trainingsQueue.end(), training), trainingsQueue.end());
}

// A hint whose element is missing, hidden or already explained is dropped, and the next frame
// tries the one behind it. If a hidden element is enabled later, its tracker queues the hint
// again.
void TrainingManager::StartTraining(Ref<TrainingBase> training) {
    if (trainingSkipped || !training) return;
    const Ref<Object> element = training->ObjectForActive;
    if (!element || !element->ActiveInScene() || IsCompleted(*training)) return Dequeue(training);
    // Must be set before PlacePointers, which reads the extra scaling from currentTraining.
    currentTraining = training;
    TrainingPanel->SetActive(true);
    training->Host().SetActive(true);
    MessageText->SetText(
        LocalizationManager::GetInstance().GetValue(training->ObjectDescription).value_or(training->ObjectDescription));
    ToContinueMessageText->SetText(training->GetContinueMessage());
    PlacePointers(*element);
    training->StartTraining();
    // Back buttons stay off while the hint is up; TrainingEnd and PutOff are the two ways out and
    // both turn them on again.
    BackButton::ChangeBackButtonsStatus(false);
}

// The frames are laid over the element through a scratch rectangle, which first takes the element's place beside it
// and then keeps that place on the screen under each frame's parent.
void TrainingManager::PlacePointers(const Object& element) {
    const auto elementBox = element.Find<Box>();
    const auto helper = EmptyHelper ? EmptyHelper->Find<Box>() : nullptr;
    if (!elementBox || !helper) return;
    EmptyHelper->SetParent(element.Parent(), Keep::Local);
    helper->Match(*elementBox);
    EmptyHelper->SetLocalScale(Vec3(1));
    Box::PlaceTree(*EmptyHelper);
    // With AdditionalPointerScalling at 0.2 the scale is 1.2: an element of 100 by 50 gets frames
    // of 120 by 60, and a corner radius of 10 becomes 12.
    const float scale = 1 + currentTraining->AdditionalPointerScalling;
    const auto picture = element.Find<Picture>();
    for (std::size_t index = 0; index < Pointers.size(); ++index) {
        const auto& pointer = Pointers[index];
        // The frames take the element's shape, so that a round control is lit and ringed round.
        if (const auto look = pointer->Find<Picture>()) {
            look->SetRadius(picture ? picture->Radius() * scale : pointerRadii.at(index));
            look->SetSlant(picture ? picture->Slant() : 0);
        }
        const auto frame = pointer->Find<Box>();
        if (!frame) continue;
        EmptyHelper->SetParent(pointer->Parent(), Keep::World);
        frame->Match(*helper);
        frame->SetSize(helper->Size() * scale);
        Box::PlaceTree(*pointer);
        // The frames grow about the element's middle, whatever edge it is anchored by.
        const Vec2 shift = Box::ScreenAreaOf(element).Center() - Box::ScreenAreaOf(*pointer).Center();
        pointer->SetPosition(pointer->Position() + Vec3(shift, 0));
    }
    // Only the first pointer's picture copies the element's art; an element without a Picture
    // leaves it with none.
    if (!pointerImage) return;
    pointerImage->SetArt(picture ? picture->Art() : nullptr);
    pointerImage->SetStretch(picture && picture->Stretch());
}

// Writes the name to the profile for later games and to completedTrainings, the list that
// IsCompleted reads in this one. It lifts no pause, so a hint that froze the game has to come here
// through its own EndTraining.
void TrainingManager::TrainingEnd() {
    if (!currentTraining) return;
    BaseProfile::StoreLastElementOfArray(currentTraining->TrainingName, CompletedTrainingsArrayName);
    completedTrainings.push_back(currentTraining->TrainingName);
    Dequeue(currentTraining);
    currentTraining->Host().SetActive(false);
    TrainingPanel->SetActive(false);
    currentTraining = nullptr;
    lastTrainingEndTime = Time::UnixNow();
    BackButton::ChangeBackButtonsStatus(true);
}

// A hint that lets the game run gives way to a screen or a step of the guide that opens over it, and comes again once
// they have gone: the player could not do what it asks meanwhile. One that froze the game is answered by any tap.
void TrainingManager::PutOff() {
    // The name is not stored and the queue is not touched, so the hint still counts as not done.
    // No pause needs lifting, as OnFrame calls this only when timeWasFreezed is false.
    currentTraining->Host().SetActive(false);
    TrainingPanel->SetActive(false);
    currentTraining = nullptr;
    lastTrainingEndTime = Time::UnixNow();
    BackButton::ChangeBackButtonsStatus(true);
}

// The flag goes up first, so no new hint can start or be queued by a tracker from here on. The
// hint on show is then ended in the usual way, which lifts its pause and records it as done, while
// the ones still waiting are dropped unrecorded.
void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    BaseProfile::SetSkipTraining(true);
    CompleteThisTraining();
    trainingsQueue.clear();
}

void TrainingManager::CompleteThisTraining() {
    if (currentTraining) currentTraining->EndTraining();
}

// Changes the running manager only; the profile is written by the callers that want the choice to
// last.
void TrainingManager::SetTrainingStatus(bool activate) { trainingSkipped = !activate; }

void TrainingManager::ClickOnBlockerPanel() {
    if (currentTraining) currentTraining->ClickOnPanel();
}

// An element keeps the first hint given for it, and a later one for the same element is ignored.
// BeginTrainings registers StartTrainings first, so those win over OnActiveTrainings.
void TrainingManager::WatchedAtObject(Ref<Object> element, Ref<TrainingBase> training) {
    if (!element || trackedObjects.contains(element)) return;
    // The entry goes in before the tracker is added, because a tracker that is enabled during Add
    // looks its element up here at once.
    trackedObjects[element] = training;
    if (!element->Find<TrainingObjectTracker>()) element->Add<TrainingObjectTracker>();
}

void TrainingManager::InitOffSceneTraining(Ref<TrainingBase> training) {
    if (training && training->ObjectForActive) WatchedAtObject(training->ObjectForActive, training);
}

void TrainingManager::TrackedObjectActivated(Ref<TrainingObjectTracker> tracker) {
    if (trainingSkipped || !tracker) return;
    const auto training = trackedObjects.Find(Ref<Object>(tracker->Host()));
    if (!training) return;
    // Each appearance of a watched element restarts the pause for the whole queue, even if its own
    // hint is already done: one enabled at 200 holds the next hint back until 205 with the default
    // spacing.
    lastTrainingEndTime = Time::UnixNow();
    AddTrainingInQueue(*training);
}

// Removes the waiting hint along with the map entry, so the queue holds no hint for an element
// that is gone.
void TrainingManager::TrackedObjectDestroyed(Ref<TrainingObjectTracker> tracker) {
    if (!tracker) return;
    const Ref<Object> element(tracker->Host());
    if (const auto training = trackedObjects.Find(element)) Dequeue(*training);
    trackedObjects.erase(element);
}

// Null and duplicates are refused, so an element that is shown and hidden repeatedly queues its
// hint once.
void TrainingManager::AddTrainingInQueue(Ref<TrainingBase> training) {
    if (training && std::ranges::find(trainingsQueue, training) == trainingsQueue.end())
        trainingsQueue.push_back(training);
}

// Empties the profile's list only; a running manager keeps its own copy until
// ClearLocalCompletedTrainingsInfo.
void TrainingManager::ClearCompletedTrainingsInfo() { BaseProfile::ClearArray(CompletedTrainingsArrayName); }

DESCRIBE(TrainingToggle) {
    FIELDS(toggle);
    METHODS(ToggleAction);
}

// Showing the stored state is no change of it.
void TrainingToggle::OnEnable() {
    // SetOn may report back through ToggleAction. Without the flag, opening the settings with
    // hints on would then wipe the list of finished ones.
    syncing = true;
    if (toggle) toggle->SetOn(!BaseProfile::SkipTraining());
    syncing = false;
}

// Turning the hints on also forgets which were done, so they all come again. With no manager
// about, the profile carries the choice to the next one's OnCreate.
void TrainingToggle::ToggleAction(bool on) {
    if (syncing) return;
    BaseProfile::SetSkipTraining(!on);
    if (on) TrainingManager::ClearCompletedTrainingsInfo();
    if (const auto manager = TrainingManager::Instance()) {
        manager->SetTrainingStatus(on);
        manager->ClearLocalCompletedTrainingsInfo();
    }
}

}  // namespace Game::GlobalComponent::Training
