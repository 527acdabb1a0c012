#include "engine/effects/world_sprite.hpp"
#include "engine/ui/ui.hpp"
#include "game/ui/effects/circle_highlight.hpp"
#include "game/ui/effects/color_effects.hpp"

using namespace engine;

namespace {

/// Fades the `UIColorBlackWhite` beside it to grey and back.
class BlackWhiteAmimation final : public Component {
public:
    static void Describe(Type<BlackWhiteAmimation>& type);

    void SetBlackWhite(bool grey) { targetFactor = grey ? 1 : 0; }

    float speed = 1;
    float targetFactor = 0;

private:
    void OnEnable() override { m_UIColor = Find<UIColorBlackWhite>(); }
    void OnFrame() override {
        m_UIColor->mixFactor = Lerp(m_UIColor->mixFactor, targetFactor, Time::UnscaledDelta() * speed);
    }

    Ref<UIColorBlackWhite> m_UIColor;
};

DESCRIBE(BlackWhiteAmimation) {
    FIELDS(speed, targetFactor);
    METHODS(SetBlackWhite);
}

/// Follows a curve in real time, over and over, from the moment that it is enabled.
class CurveAnimation : public Component {
public:
    static void Describe(Type<CurveAnimation>& type);

    Curve animCurve;
    float speed = 1;

private:
    virtual void Show(float value) = 0;

    void OnEnable() override { t = 0; }

    void OnFrame() override {
        t = Wrap(t + speed * Time::UnscaledDelta(), animCurve.points.empty() ? 0 : animCurve.points.back().x);
        Show(animCurve.At(t));
    }

    float t = 0;
};

DESCRIBE(CurveAnimation) { FIELDS(animCurve, speed); }

/// Moves the band of the `UIColorShine` beside it.
class ShineAnimation final : public CurveAnimation {
    void Show(float value) override { Find<UIColorShine>()->shinePositon = value; }
};

REGISTER_TYPE(ShineAnimation);

/// Tints the picture or label beside it.
class UIGradient final : public CurveAnimation {
public:
    static void Describe(Type<UIGradient>& type);

    /// Evenly spread from 0 to 1.
    std::vector<Color> m_Gradient;

private:
    void Show(float value) override {
        const int last = Count(m_Gradient) - 1;
        const float place = Clamp01(value) * static_cast<float>(last);
        const int below = FloorToInt(place);
        Find<Visual>()->SetTint(
            Lerp(m_Gradient.at(below), m_Gradient.at(std::min(below + 1, last)), place - static_cast<float>(below)));
    }
};

DESCRIBE(UIGradient) { FIELDS(m_Gradient); }

}  // namespace

DESCRIBE(CircleHighlight) { FIELDS(m_Renderer, m_ControlSpriteRender, m_Speed); }

void CircleHighlight::OnFrame() {
    m_Renderer->OwnMaterial().SetNumber("_Progress", Wrap(Time::UnscaledNow() * m_Speed, 1));
    if (m_ControlSpriteRender) m_Renderer->Color = m_ControlSpriteRender->Color;
}

/// Shows pictures one after another, in real time.
class GifAnimator final : public Component {
public:
    struct GifImage {
        static void Describe(Type<GifImage>& type);

        Ref<Sprite> Frame;
        float Delay = 0;
    };

    static void Describe(Type<GifAnimator>& type);

    Ref<Picture> m_TargetImage;
    std::vector<GifImage> m_Images;

private:
    void OnEnable() override { Start(Play()); }
    void OnDisable() override { StopRoutines(); }

    Routine Play() {
        for (;; co_await NextFrame()) {
            for (const GifImage& image : std::vector(m_Images)) {
                m_TargetImage->SetArt(image.Frame);
                co_await RealSeconds(image.Delay);
            }
        }
    }
};

DESCRIBE(GifAnimator::GifImage) { FIELDS(Frame, Delay); }

DESCRIBE(GifAnimator) { FIELDS(m_TargetImage, m_Images); }
