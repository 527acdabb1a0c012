#pragma once

#include "game/foundation/services/service.hpp"
#include "game/missions/tasks/training_tasks.hpp"

namespace engine {
class Checkbox;
class Label;
class Picture;
}  // namespace engine

namespace Game::GlobalComponent::Training {

/// A one-time hint about an element of the interface. Its own object is the hint's picture, shown while it is current.
class TrainingBase : public engine::Component {
public:
    static void Describe(engine::Type<TrainingBase>& type);

    virtual std::string GetContinueMessage() const;
    /// Pauses the game while the hint is shown.
    virtual void StartTraining();
    virtual void EndTraining();
    /// A tap on the blocker panel.
    virtual void ClickOnPanel() { EndTraining(); }

    /// Stored once the hint is done.
    std::string TrainingName;
    /// The element that the hint explains, and whose appearance queues it.
    engine::Ref<engine::Object> ObjectForActive;
    /// The hint's text, or a key of the text table.
    std::string ObjectDescription;
    /// The pointer frames measure (1 + this) times the element.
    float AdditionalPointerScalling = 0;
    bool timeWasFreezed = false;
};

/// A hint that waits until the player has used the named controls, while the game runs on.
class TrainingInput final : public TrainingBase {
public:
    static void Describe(engine::Type<TrainingInput>& type);

    std::string GetContinueMessage() const override;
    void StartTraining() override {}
    void ClickOnPanel() override {}

    std::vector<Qwest::TestAxis> TestableAxis;

private:
    void OnFrame() override;
};

/// A hint about an element that is not on show when the hints begin.
class TrainingOffSceneObject final : public TrainingBase {
public:
    static void Describe(engine::Type<TrainingOffSceneObject>& type);

private:
    void OnStart() override { Start(WatchLater()); }
    engine::Routine WatchLater();
};

/// Tells the hints when a watched element appears or goes.
class TrainingObjectTracker final : public engine::Component {
public:
    static void Describe(engine::Type<TrainingObjectTracker>& type);

private:
    void OnEnable() override;
    void OnDestroy() override;
};

/// Queues the hints as their elements appear, and shows them one at a time over a darkening panel, each once per
/// profile.
class TrainingManager final : public engine::Component {
public:
    static void Describe(engine::Type<TrainingManager>& type);
    static engine::Ref<TrainingManager> Instance() { return Service<TrainingManager>::Registered(); }

    void StartTraining(engine::Ref<TrainingBase> training);
    void TrainingEnd();
    /// Switches every hint off, in this and later games.
    void SkipTraining();
    void CompleteThisTraining();
    /// Hints are skipped while this is false.
    void SetTrainingStatus(bool activate);
    void ClickOnBlockerPanel();
    void WatchedAtObject(engine::Ref<engine::Object> element, engine::Ref<TrainingBase> training);
    void InitOffSceneTraining(engine::Ref<TrainingBase> training);
    void TrackedObjectActivated(engine::Ref<TrainingObjectTracker> tracker);
    void TrackedObjectDestroyed(engine::Ref<TrainingObjectTracker> tracker);
    void AddTrainingInQueue(engine::Ref<TrainingBase> training);
    bool IsBlockedFromUI() const;
    /// Makes every hint count as not done, in the profile.
    static void ClearCompletedTrainingsInfo();
    void ClearLocalCompletedTrainingsInfo() { completedTrainings.clear(); }

    static constexpr const char* CompletedTrainingsArrayName = "CompletedTrainingsArray";

    std::vector<engine::Ref<TrainingBase>> StartTrainings;
    std::vector<engine::Ref<TrainingBase>> OnActiveTrainings;
    float TimeToStartTrainings = 5;
    /// Wall-clock seconds between one hint's end and the next one's start.
    float TimeBetweenTrainings = 5;
    engine::Ref<engine::Object> TrainingPanel;
    engine::Ref<engine::Label> MessageText;
    engine::Ref<engine::Label> ToContinueMessageText;
    std::vector<engine::Ref<engine::Object>> Pointers;
    engine::Ref<engine::Object> RootCanvas;
    engine::Ref<engine::Object> EmptyHelper;
    /// Hints wait while any of these is on show.
    std::vector<engine::Ref<engine::Object>> m_BlockingUIObjects;

    std::vector<engine::Ref<TrainingBase>> trainingsQueue;
    engine::Ref<TrainingBase> currentTraining;
    double lastTrainingEndTime = 0;
    bool trainingSkipped = false;
    std::vector<std::string> completedTrainings;

private:
    void OnCreate() override;
    void OnStart() override { Start(BeginTrainings()); }
    void OnFrame() override;

    engine::Routine BeginTrainings();
    void PlacePointers(const engine::Object& element);
    bool IsCompleted(const TrainingBase& training) const;
    void Dequeue(const engine::Ref<TrainingBase>& training);
    /// Hides the hint on show, which stays first in the queue.
    void PutOff();

    engine::OrderedMap<engine::Ref<engine::Object>, engine::Ref<TrainingBase>> trackedObjects;
    engine::Ref<engine::Picture> pointerImage;
    /// The frames' own rounding, for an element without a picture of its own.
    std::vector<float> pointerRadii;
};

/// The settings' switch for the hints.
class TrainingToggle final : public engine::Component {
public:
    static void Describe(engine::Type<TrainingToggle>& type);

    void ToggleAction(bool on);

    engine::Ref<engine::Checkbox> toggle;

private:
    void OnEnable() override;

    bool syncing = false;
};

}  // namespace Game::GlobalComponent::Training
