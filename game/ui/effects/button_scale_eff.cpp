#include "engine/animation/animator.hpp"

using namespace engine;

namespace {

/// Makes a button pulse. Once the game is paused an animator takes over, until the button is next enabled.
class ButtonScaleEff final : public Component {
public:
    static void Describe(Type<ButtonScaleEff>& type);

    float scaleStartValue = kSmallest;
    float scaleEndValue = kLargest;
    /// Seconds between two changes.
    float scaleCD = 0.015f;

private:
    static constexpr float kSmallest = 1;
    static constexpr float kLargest = 1.4f;
    static constexpr float kChange = 0.01f;
    static constexpr const char* kGraph = "My/Animations/Controller/ButtonScale";

    void OnEnable() override {
        animator = Host().FindOrAdd<Animator>();
        animator->Clock = AnimatorClock::Unscaled;
        const auto graph = Assets::TryLoad<AnimationGraph>(kGraph);
        if (!graph) Log::Error("Resources 未找到指定 AnimatorController ");
        animator->SetGraph(graph);
        animator->SetEnabled(false);
        if (scaleEndValue <= scaleStartValue) {
            Log::Error("缩放参数错误，请重新设置");
            scaleStartValue = kSmallest;
            scaleEndValue = kLargest;
        }
        StopRoutines();
        Start(Pulse());
    }

    void OnStep() override {
        const float scale = Host().LocalScale().x;
        isAdd = isAdd ? scale < scaleEndValue : scale <= scaleStartValue;
    }

    // A scaled wait would never end in a pause, so the time scale is watched on every frame.
    Routine Pulse() {
        while (Time::Scale() == 1) {
            Host().SetLocalScale(Host().LocalScale() + (isAdd ? kChange : -kChange));
            const float due = Time::Now() + scaleCD;
            co_await Until([due] { return Time::Now() >= due || Time::Scale() != 1; });
        }
        animator->SetEnabled(true);
    }

    Ref<Animator> animator;
    bool isAdd = true;
};

DESCRIBE(ButtonScaleEff) { FIELDS(scaleStartValue, scaleEndValue, scaleCD); }

}  // namespace
