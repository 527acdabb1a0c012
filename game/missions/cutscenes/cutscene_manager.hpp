#pragma once

#include "engine/engine.hpp"

namespace Game::Character {
class Player;
}

namespace Game::GlobalComponent {

class CutsceneManager;

/// One action of a cutscene frame. The frame's actions play together; an action that ends by itself tells the
/// manager, which may then go on to the next frame.
class Cutscene : public engine::Component {
public:
    static void Describe(engine::Type<Cutscene>& type);

    virtual void Init(engine::Ref<CutsceneManager> manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }
    /// With `check`, the manager looks whether the frame is over.
    virtual void EndScene(bool check);

    std::string Name;
    bool IsMainAction = false;
    bool IsPlaying = false;
    engine::Ref<CutsceneManager> mainManager;
};

/// Runs one short scripted sequence at a time: frames one after another, each a set of actions with a time limit.
/// The end is reported to the normal callback, or to the forced one when a frame runs out of time or the hero dies.
class CutsceneManager final : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// Actions that play together.
    struct Frame {
        static void Describe(engine::Type<Frame>& type);

        std::string Name;
        std::vector<engine::Ref<Cutscene>> Scenes;
        /// Seconds before the whole cutscene is cut short.
        float Time = 10;
        /// The frame ends as soon as its main action does.
        bool EndMainAction = false;
    };

    static void Describe(engine::Type<CutsceneManager>& type);

    void Init(Callback normalCallback, Callback forcedCallback);
    void StartMove();
    void StopFrame();
    void StopScene();
    void StopAllFrame();
    void CheckFrame(engine::Ref<Cutscene> action);
    int CurrentIndex() const { return sceneIndex; }
    bool Inited() const { return init; }
    /// The frame after the current one, or none.
    const Frame* NextFrame() const;

    std::vector<Frame> Scenes;
    bool ForcedStop = false;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnPlayerDied(float time);

    Callback callback;
    Callback fCallback;
    int sceneIndex = 0;
    bool init = false;
    engine::Ref<engine::Object> prevPanel;
    engine::Ref<Character::Player> player;
    float timer = 0;
};

}  // namespace Game::GlobalComponent
