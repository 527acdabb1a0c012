#pragma once

#include "engine/engine.hpp"

namespace engine {
class Picture;
class Sprite;
}  // namespace engine

class UIColorBlackWhite;

/// Fades the `UIColorBlackWhite` beside it to grey and back.
class BlackWhiteAmimation final : public engine::Component {
public:
    static void Describe(engine::Type<BlackWhiteAmimation>& type);

    void SetBlackWhite(bool grey) { targetFactor = grey ? 1 : 0; }

    float speed = 1;
    float targetFactor = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<UIColorBlackWhite> m_UIColor;
};

/// Follows a curve in real time, over and over, from the moment that it is enabled.
class CurveAnimation : public engine::Component {
public:
    static void Describe(engine::Type<CurveAnimation>& type);

    engine::Curve animCurve;
    float speed = 1;

private:
    virtual void Show(float value) = 0;

    void OnEnable() override { t = 0; }
    void OnFrame() override;

    float t = 0;
};

/// Moves the band of the `UIColorShine` beside it.
class ShineAnimation final : public CurveAnimation {
    void Show(float value) override;
};

/// Tints the picture or label beside it.
class UIGradient final : public CurveAnimation {
public:
    static void Describe(engine::Type<UIGradient>& type);

    /// Evenly spread from 0 to 1.
    std::vector<engine::Color> m_Gradient;

private:
    void Show(float value) override;
};

/// Shows pictures one after another, in real time.
class GifAnimator final : public engine::Component {
public:
    struct GifImage {
        static void Describe(engine::Type<GifImage>& type);

        engine::Ref<engine::Sprite> Frame;
        float Delay = 0;
    };

    static void Describe(engine::Type<GifAnimator>& type);

    engine::Ref<engine::Picture> m_TargetImage;
    std::vector<GifImage> m_Images;

private:
    void OnEnable() override { Start(Play()); }
    void OnDisable() override { StopRoutines(); }

    engine::Routine Play();
};
