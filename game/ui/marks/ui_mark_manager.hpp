#pragma once

#include "game/foundation/services/service.hpp"
#include "game/foundation/utilities/base_list_scriptable.hpp"

namespace engine {
class Camera;
class Label;
class Opacity;
class Picture;
class Sprite;
}  // namespace engine

namespace Game::UI {

/// The view of a world mark on the display.
class UIMarkViewBase : public engine::Component {
public:
    static void Describe(engine::Type<UIMarkViewBase>& type);

    engine::Ref<engine::Object> Rect();
    engine::Color IconColor() const;
    void SetIconColor(engine::Color color);
    void SetIconSprite(engine::Ref<engine::Sprite> sprite);
    /// Only its alpha changes.
    void Hide(bool hidden);

    engine::Ref<engine::Object> m_Rect;
    engine::Ref<engine::Picture> m_Image;
    engine::Ref<engine::Opacity> m_CanvasGroup;
};

/// A mark's view with a distance label and a pulsing colour.
class UIMarkView final : public UIMarkViewBase {
public:
    static void Describe(engine::Type<UIMarkView>& type);

    void UpdateDistanceLabel(float dist);

    engine::Ref<engine::Label> m_DistanceLabel;
    engine::Color m_ColorA;
    engine::Color m_ColorB;
    engine::Curve m_Curve;
    int lastDistance = 0;

private:
    void OnFrame() override;
};

/// One mark type: how its view looks and when it hides.
struct MarkDetails {
    static void Describe(engine::Type<MarkDetails>& type);

    std::string markType;
    engine::Ref<engine::Sprite> icon;
    engine::Color color;
    engine::Vec3 scale = engine::kOne;
    engine::Vec2 offset;
    float hideDistance = 3;
};

/// The mark types.
class MarkListBase final : public BaseListScriptable<MarkDetails> {
public:
    static void Describe(engine::Type<MarkListBase>& type);

    MarkDetails& operator[](int index) { return Item(index); }
    /// -1 when no entry has the type.
    int GetIndexByType(const std::string& type) const;
    /// Throws for an unknown type.
    MarkDetails& GetMarkByType(const std::string& type) { return Item(GetIndexByType(type)); }
};

/// A world mark: its view, its target and when it hides.
struct MarkContainer {
    static void Describe(engine::Type<MarkContainer>& type);

    MarkContainer() = default;
    MarkContainer(engine::Ref<UIMarkViewBase> view, engine::Ref<engine::Object> markTarget, const MarkDetails& details);

    engine::Ref<engine::Object> Target() const { return target; }
    void SetTarget(engine::Ref<engine::Object> newTarget) { target = newTarget; }

    engine::Ref<UIMarkViewBase> mark;
    engine::Ref<engine::Object> target;
    /// Metres from the player within which it hides; 0 or less never.
    float MinDistanceView = 3;
    /// Added to the target's position.
    engine::Vec3 offset;
};

/// Icons on the display over targets in the city: the quest's static mark with its distance, and any number of
/// marks made from named types for the objects that a search found.
class UIMarkManager final : public engine::Component {
public:
    using Container = std::shared_ptr<MarkContainer>;

    static void Describe(engine::Type<UIMarkManager>& type);
    static engine::Ref<UIMarkManager> Instance() { return Service<UIMarkManager>::Registered(); }
    static bool InstanceExist() { return static_cast<bool>(Instance()); }

    engine::Ref<engine::Object> TargetStaticMark() const { return m_StaticMark->target; }
    void SetTargetStaticMark(engine::Ref<engine::Object> target) { m_StaticMark->target = target; }
    void ActivateStaticMark(bool active);
    Container AddDinamicMark(engine::Ref<engine::Object> target, const std::string& typeMark);
    void RemoveDinamicMarks(const Container& container);
    bool IsCanViewMark() const;

    std::vector<Container> m_DinamicMarks;
    engine::Ref<engine::Camera> m_Camera;
    Container m_StaticMark = std::make_shared<MarkContainer>();
    /// In viewport units.
    engine::Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f};
    engine::Ref<engine::Object> m_DialogWindow;
    engine::Vec3 viewportPos;
    engine::Vec3 CenterViewPort{0.5f, 0.5f, 0};
    engine::Ref<MarkListBase> m_MarksData;
    engine::Ref<engine::Object> m_MarkParent;
    engine::Ref<UIMarkViewBase> m_UIMarkSimplePrefab;

    /// Where a viewport point outside the area is put: on the area's border toward it.
    engine::Vec3 Placement(engine::Vec3 viewport, engine::Vec3 withoutOffset) const;

private:
    /// Metres the mirrored direction of a target behind the camera is drawn out to.
    static constexpr float kBehindLength = 20;

    void OnCreate() override;
    void OnLateFrame() override;

    void UpdateStaticMark();
    void UpdateDinamicMark(MarkContainer& container);
    float DistanceTo(const MarkContainer& container) const;
    void Place(MarkContainer& container);
};

}  // namespace Game::UI
