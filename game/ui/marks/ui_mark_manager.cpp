/*
 * Keeps icons on the display over objects in the world. Every late frame the manager decides for
 * each mark whether it shows, by the dialog window, the target and the distance to the player,
 * then projects the target through the camera and moves the view there or to the border of the
 * allowed area. Views are hidden by alpha and stay active. Callers share ownership of the
 * containers they get from AddDinamicMark and hand them back to RemoveDinamicMarks, which only
 * empties the slot; the list itself is compacted at the end of the late frame.
 */
#include "game/ui/marks/ui_mark_manager.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/utilities/game_utils.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(UIMarkViewBase) {
    FIELDS(m_Rect, m_Image, m_CanvasGroup);
    PROPERTIES(IconColor);
    METHODS(Hide);
}

// Falls back to the view's own object and remembers it, so m_Rect needs setting only when another
// object is to be moved.
Ref<Object> UIMarkViewBase::Rect() {
    if (!m_Rect) m_Rect = Host();
    return m_Rect;
}

Color UIMarkViewBase::IconColor() const { return m_Image ? m_Image->Tint() : kWhite; }

void UIMarkViewBase::SetIconColor(Color color) {
    if (m_Image) m_Image->SetTint(color);
}

void UIMarkViewBase::SetIconSprite(Ref<Sprite> sprite) {
    if (m_Image) m_Image->SetArt(sprite);
}

void UIMarkViewBase::Hide(bool hidden) {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(hidden ? 0 : 1);
}

DESCRIBE(UIMarkView) {
    FIELDS(m_DistanceLabel, m_ColorA, m_ColorB, m_Curve);
    STATE(lastDistance);
    METHODS(UpdateDistanceLabel);
}

void UIMarkView::UpdateDistanceLabel(float dist) {
    const int metres = static_cast<int>(dist);
    // The fraction is cut off, so 12.9 reads "12 M", and the text is rebuilt only when the whole
    // metre changes.
    if (metres == lastDistance) return;
    lastDistance = metres;
    if (m_DistanceLabel) m_DistanceLabel->SetText(std::to_string(metres) + " M");
}

// Unscaled time keeps the colour changing while the game's time is stopped. It also overwrites,
// each frame, any colour given through SetIconColor.
void UIMarkView::OnFrame() { SetIconColor(Lerp(m_ColorA, m_ColorB, Clamp01(m_Curve.At(Time::UnscaledNow())))); }

DESCRIBE(MarkDetails) { FIELDS(markType, icon, color, scale, offset, hideDistance); }

DESCRIBE(MarkListBase) { DescribeList(type); }

// The first match wins, so a later entry with the same type is not reached.
int MarkListBase::GetIndexByType(const std::string& type) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_Details[i].markType == type) return i;
    }
    return -1;
}

DESCRIBE(MarkContainer) {
    FIELDS(mark, target, MinDistanceView, offset);
    PROPERTIES(Target);
}

MarkContainer::MarkContainer(Ref<UIMarkViewBase> view, Ref<Object> markTarget, const MarkDetails& details)
    : mark(view), target(markTarget) {
    // Without a view the details are not read, and MinDistanceView and offset keep their defaults.
    if (!view) return;
    view->SetIconSprite(details.icon);
    view->SetIconColor(details.color);
    view->Host().SetLocalScale(details.scale);
    MinDistanceView = details.hideDistance;
    offset = Vec3(details.offset.x, details.offset.y, 0);
}

DESCRIBE(UIMarkManager) {
    FIELDS(m_Camera, m_StaticMark, m_RectView, m_DialogWindow, CenterViewPort, m_MarksData, m_MarkParent,
           m_UIMarkSimplePrefab);
    STATE(m_DinamicMarks, viewportPos);
    PROPERTIES(TargetStaticMark);
    GETTERS(IsCanViewMark);
    METHODS(ActivateStaticMark, AddDinamicMark, RemoveDinamicMarks);
}

void UIMarkManager::OnCreate() { Service<UIMarkManager>::Register(this); }

bool UIMarkManager::IsCanViewMark() const { return !m_DialogWindow || !m_DialogWindow->ActiveInScene(); }

void UIMarkManager::ActivateStaticMark(bool active) {
    if (!m_StaticMark->mark) return;
    Object& view = m_StaticMark->mark->Host();
    if (view.Active() != active) view.SetActive(active);
}

UIMarkManager::Container UIMarkManager::AddDinamicMark(Ref<Object> target, const std::string& typeMark) {
    // Looked up before the view is copied, so an unknown type throws without leaving a stray view
    // in the scene.
    const MarkDetails& details = m_MarksData->GetMarkByType(typeMark);
    Ref<UIMarkViewBase> view;
    if (m_UIMarkSimplePrefab) view = m_UIMarkSimplePrefab->Host().Copy(m_MarkParent)->Find<UIMarkViewBase>();
    auto container = std::make_shared<MarkContainer>(view, target, details);
    m_DinamicMarks.push_back(container);
    return container;
}

void UIMarkManager::RemoveDinamicMarks(const Container& container) {
    if (!container || m_DinamicMarks.empty()) return;
    const auto slot = std::find(m_DinamicMarks.begin(), m_DinamicMarks.end(), container);
    if (slot == m_DinamicMarks.end()) return;
    // Whoever still holds the container sees that it has no target any more.
    container->target = nullptr;
    if (container->mark) container->mark->Host().Destroy();
    // Emptied rather than erased, so that a removal during the late frame's loop does not shift
    // the marks after it. It comes last because the argument may refer to this very slot.
    slot->reset();
}

void UIMarkManager::OnLateFrame() {
    UpdateStaticMark();
    // Marks added while the loop runs wait for the next frame.
    const std::size_t present = m_DinamicMarks.size();
    for (std::size_t i = 0; i < present && i < m_DinamicMarks.size(); ++i) {
        // The copy keeps the container alive if its slot is emptied during the update.
        if (const Container container = m_DinamicMarks[i]) UpdateDinamicMark(*container);
    }
    std::erase(m_DinamicMarks, nullptr);
}

void UIMarkManager::UpdateStaticMark() {
    MarkContainer& mark = *m_StaticMark;
    if (!mark.mark) return;
    if (!IsCanViewMark()) return mark.mark->Hide(true);
    const float distance = DistanceTo(mark);
    // A missing target counts as distance 0, so the mark hides then too, provided MinDistanceView
    // is above 0.
    if (mark.MinDistanceView > 0 && distance < mark.MinDistanceView) return mark.mark->Hide(true);
    mark.mark->Hide(false);
    Place(mark);
    if (const auto labelled = mark.mark.As<UIMarkView>()) labelled->UpdateDistanceLabel(distance);
}

void UIMarkManager::UpdateDinamicMark(MarkContainer& container) {
    if (!container.mark) return;
    // An inactive target only hides its mark; the mark returns when the target is active again.
    if (!IsCanViewMark() || !container.target || !container.target->ActiveInScene()) return container.mark->Hide(true);
    const float distance = DistanceTo(container);
    if (container.MinDistanceView > 0 && distance < container.MinDistanceView) return container.mark->Hide(true);
    container.mark->Hide(false);
    Place(container);
}

float UIMarkManager::DistanceTo(const MarkContainer& container) const {
    if (!container.target) return 0;
    const Vec3 target = container.target->Position();
    if (const auto interactions = Character::PlayerInteractionsManager::Instance())
        return Distance(interactions->GetPlayerPosition(), target);
    // Without the player's interactions the distance is taken from a point in the middle of the
    // camera's view, and without a camera it is 0.
    return m_Camera ? Distance(m_Camera->ViewportToWorld({0.5f, 0.5f, 0.5f}), target) : 0;
}

void UIMarkManager::Place(MarkContainer& container) {
    if (!container.target || !m_Camera) return;
    const Vec3 target = container.target->Position();
    // Projected both with and without the offset: the first places a target in front of the
    // camera, the second gives the direction of one behind it.
    viewportPos = m_Camera->WorldToViewport(target + container.offset);
    const Vec3 place = Placement(viewportPos, m_Camera->WorldToViewport(target));
    const Vec2 screen = m_Camera->ViewportToScreen({place.x, place.y});
    container.mark->Rect()->SetPosition({screen.x, screen.y, 0});
}

Vec3 UIMarkManager::Placement(Vec3 viewport, Vec3 withoutOffset) const {
    // The depth matters, as a target behind the camera can also project into the area.
    if (FastMath::PointInRect(Vec2(viewport), m_RectView) && viewport.z >= 0) return viewport;
    Vec3 toward = viewport;
    if (viewport.z < 0) {
        // Behind the camera the projection is flipped, so the direction is mirrored through the
        // centre. A target at (0.7, 0.5) gives (-0.2, 0), which is drawn out to (-19.5, 0.5), well
        // outside the area, and the line from the centre meets the default area's left border at
        // (0.1, 0.5).
        const Vec3 mirrored = CenterViewPort - Vec3(withoutOffset.x, withoutOffset.y, 0);
        toward = CenterViewPort + Normalized(mirrored) * kBehindLength;
    }
    return {FastMath::LineIntersectionRect(Vec2(CenterViewPort), Vec2(toward), m_RectView), 0};
}

}  // namespace Game::UI
