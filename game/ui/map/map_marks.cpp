/*
 * Draws marks for world objects into the mini-map's own space. SetUpMark finds the map, works out
 * the icon's height and the arrow's range, and calls the virtual DrawIcon, which makes the icon
 * once. From then on OnLateFrame keeps the icon over its object, and CheckVisibility, at the end
 * of each frame, decides between icon and arrow. The drawing flag holds back both the icon's moves
 * and the arrow while the mark is hidden. Metro marks add a collider and a MarkButton to their
 * icon, and a click comes back through MarckOnClick.
 */
#include "game/ui/map/map_marks.hpp"

#include "engine/effects/world_sprite.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/sprite.hpp"
#include "game/foundation/metro/metro.hpp"
#include "game/foundation/metro/metro_panel.hpp"
#include "game/ui/effects/circle_highlight.hpp"
#include "game/ui/map/mini_map.hpp"

using namespace engine;

namespace Game::UI {
namespace {

/// Icons lie level, seen from above; headings turn them about the up axis.
constexpr float kLevel = 90;
constexpr Color kSelectedStation{0, 1, 0, 1};
/// Yellow and red added together, as the current station always was.
constexpr Color kCurrentStation{2, 0.922f, 0.016f, 2};
constexpr float kColliderDepth = 0.01f;

}  // namespace

DESCRIBE(MarkMiniMapConfig) {
    FIELDS(icon, arrowIcon, rotateArrow, fullMapArrow, notFullMapVisibleRange, iconColor, iconScale, arrowScale,
           sortLayer, highLight, highLightScale, scaleCounterReduction);
}

DESCRIBE(MarkForMiniMap) {
    FIELDS(IconImage, ArrowImage, RotateArrow, FullMapArrow, NotFullMapVisibleRange, Color, IconScale, ArrowScale,
           SortLayer, highLight, highLightScale, ScaleCounterReduction);
    STATE(drawedIcon, drawedArrow, drawedIconSprite, drawedArrowSprite, drawing, iconY, target, parent, visibleRange,
          miniMap);
    METHODS(ShowIcon, HideIcon, RotateIcon, DrawIcon, MarckOnClick);
}

// Only copies the settings. Sprite and height are read when the icon is made, so an icon already
// drawn keeps them, while a new IconScale takes effect in the next OnLateFrame.
void MarkForMiniMap::Setup(const MarkMiniMapConfig& config) {
    IconImage = config.Icon();
    ArrowImage = config.ArrowIcon();
    RotateArrow = config.RotateArrow();
    FullMapArrow = config.FullMapArrow();
    NotFullMapVisibleRange = config.NotFullMapVisibleRange();
    Color = config.IconColor();
    IconScale = config.IconScale();
    ArrowScale = config.ArrowScale();
    SortLayer = config.SortLayer();
    highLight = config.HighLight();
    highLightScale = config.HighLightScale();
    ScaleCounterReduction = config.ScaleCounterReduction();
}

void MarkForMiniMap::OnCreate() { SetUpMark(); }

void MarkForMiniMap::SetUpMark() {
    miniMap = MiniMap::Instance();
    // Without a map nothing is drawn yet; RotateIcon tries again later.
    if (!miniMap) return;
    parent = miniMap->WorldSpace;
    // A half size of 100 puts the rim at 87.
    visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
    iconY = SortLayer + (parent ? parent->Position().y : 0) + 1;
    DrawIcon();
}

Ref<Object> MarkForMiniMap::MakeSprite(const std::string& name, Ref<Sprite> sprite, float scale, Vec3 euler,
                                       Ref<WorldSprite>& renderer) {
    const Ref<Object> made = Object::Create(name);
    const Vec3 at = Host().Position();
    made->SetPosition({at.x, iconY, at.z});
    made->SetEuler(euler);
    made->SetLocalScale(Vec3(scale));
    made->SetLayer(MMLayer);
    // Keeping the world pose makes the values set above hold whatever the parent's own transform.
    if (parent) made->SetParent(parent, Keep::World);
    renderer = made->Add<WorldSprite>([&](WorldSprite& drawn) {
        drawn.Sprite = sprite;
        drawn.Color = Color;
        drawn.Order = 1;
    });
    if (highLight) AddHighlight(*made, renderer);
    return made;
}

void MarkForMiniMap::AddHighlight(Object& on, Ref<WorldSprite> renderer) const {
    if (!miniMap || !miniMap->m_HighLightPrefab) return;
    const Ref<Object> ring = miniMap->m_HighLightPrefab->Host().Copy(on);
    ring->SetLocalScale(Vec3(highLightScale));
    if (const auto highlight = ring->Find<CircleHighlight>()) highlight->m_ControlSpriteRender = renderer;
}

void MarkForMiniMap::DrawIcon() {
    if (drawedIcon) return;
    drawedIcon = MakeSprite("MapIcon", IconImage, IconScale, {kLevel, 0, 0}, drawedIconSprite);
    drawing = true;
}

void MarkForMiniMap::OnEnable() {
    // Started only if there is an arrow image by now. OnDisable stops it, so enabling again does
    // not leave two loops running.
    if (ArrowImage) Start(CheckVisibility());
    ShowIcon();
}

void MarkForMiniMap::OnDisable() {
    HideIcon();
    StopRoutines();
}

// The sprites hang under the map's WorldSpace and not under this object, so they have to be
// destroyed by hand.
void MarkForMiniMap::OnDestroy() {
    if (drawedIcon) drawedIcon->Destroy();
    if (drawedArrow) drawedArrow->Destroy();
}

// Starts from Color each time, so showing or hiding a metro mark drops its station tint.
void MarkForMiniMap::ColorAll(float alpha) {
    for (const Ref<WorldSprite>& sprite : {drawedIconSprite, drawedArrowSprite}) {
        if (sprite) sprite->Color = Color.WithAlpha(alpha);
    }
}

void MarkForMiniMap::ShowIcon() {
    drawing = true;
    ColorAll(1);
}

// Hides by alpha and leaves the active state alone, which DrawArrow uses to swap icon and arrow.
void MarkForMiniMap::HideIcon() {
    drawing = false;
    ColorAll(0);
}

void MarkForMiniMap::RotateIcon(Vec3 eulerRotation) {
    if (!drawedIcon) SetUpMark();
    if (drawedIcon) drawedIcon->SetEuler({kLevel, eulerRotation.y, 0});
}

void MarkForMiniMap::OnLateFrame() {
    if (!drawedIcon || !miniMap) return;
    const Vec3 at = Host().Position();
    if (drawing) drawedIcon->SetPosition({at.x, iconY, at.z});
    const bool full = miniMap->IsFullScreen && miniMap->MiniMapCamera;
    // With an orthographic size of 160 and a reduction of 8 the icon grows by 20, from 20 to 40.
    // The reduction must not be 0.
    const float growth =
        full ? miniMap->MiniMapCamera->OrthographicSize / static_cast<float>(ScaleCounterReduction) : 0;
    drawedIcon->SetLocalScale(Vec3(IconScale + growth));
}

Routine MarkForMiniMap::CheckVisibility() {
    for (;;) {
        co_await EndOfFrame();
        target = miniMap ? miniMap->Target : nullptr;
        if (!target) continue;
        // Both points share iconY, so only the level distance counts.
        const Vec3 from(target->Position().x, iconY, target->Position().z);
        const Vec3 mark(Host().Position().x, iconY, Host().Position().z);
        const float squared = LengthSquared(from - mark);
        bool shown = squared > visibleRange * visibleRange && !miniMap->IsFullScreen;
        // With a rim of 87 and a limit of 150, an arrow shows for marks between the two; one at
        // 200 gets none.
        if (!FullMapArrow) shown = shown && squared < NotFullMapVisibleRange * NotFullMapVisibleRange;
        if (shown) {
            DrawArrow(from + Normalized(mark - from) * visibleRange, true);
        } else {
            DrawArrow({}, false);
        }
    }
}

void MarkForMiniMap::DrawArrow(Vec3 position, bool show) {
    // While the mark is hidden nothing is swapped, so icon and arrow keep the active state they
    // had.
    if (!drawing) return;
    if (!drawedArrow) drawedArrow = MakeSprite("ArrowIcon", ArrowImage, ArrowScale, {-kLevel, 0, 0}, drawedArrowSprite);
    if (show) {
        drawedArrow->SetPosition({position.x, iconY, position.z});
        if (RotateArrow) drawedArrow->Face({Host().Position().x, iconY, Host().Position().z});
        // Facing the mark sets the angles anew, so the pitch is put back to level and the other
        // two are kept.
        const Vec3 euler = drawedArrow->Euler();
        drawedArrow->SetEuler({kLevel, euler.y, euler.z});
    }
    drawedArrow->SetActive(show);
    if (drawedIcon) drawedIcon->SetActive(!show);
}

DESCRIBE(MetroMarkForMiniMap) {
    FIELDS(MainMetro);
    METHODS(MarckOnClick, Select, SetCurrent, DisableSelected, SetNormalSprite, SetMetroSprite);
}

void MetroMarkForMiniMap::DrawIcon() {
    // Noted before the base call, so the collider and button are added only when that call made
    // the icon.
    const bool made = !drawedIcon;
    MarkForMiniMap::DrawIcon();
    if (!made || !drawedIcon) return;
    drawedIcon->Add<BoxCollider>([](BoxCollider& box) {
        const Vec3 size = box.Size();
        // Twice the width and height give four times the area to tap.
        box.SetSize({size.x * ColliderScaleRate, size.y * ColliderScaleRate, kColliderDepth});
    });
    drawedIcon->Add<MarkButton>([this](MarkButton& button) { button.Init(this); });
}

// Only in the metro: the first tap chooses the station, a second one sets off for it.
void MetroMarkForMiniMap::MarckOnClick() {
    const auto metro = GlobalComponent::MetroManager::Instance();
    if (!metro->InMetro) return;
    // The first test keeps a mark without a station from matching when no terminus is chosen.
    if (metro->TerminusMetro && metro->TerminusMetro == MainMetro) {
        metro->TakeTheSubway();
    } else {
        metro->SetTerminus(MainMetro);
    }
    if (const auto panel = GlobalComponent::MetroPanel::Instance()) panel->CheckSelected();
}

void MetroMarkForMiniMap::Select() {
    if (drawedIconSprite) drawedIconSprite->Color = kSelectedStation;
}

void MetroMarkForMiniMap::SetCurrent() {
    if (drawedIconSprite) drawedIconSprite->Color = kCurrentStation;
}

void MetroMarkForMiniMap::DisableSelected() {
    if (drawedIconSprite) drawedIconSprite->Color = kWhite;
}

// The mark's own icon comes back whatever is passed.
void MetroMarkForMiniMap::SetNormalSprite(Ref<Sprite> /*sprite*/) {
    if (!drawedIconSprite) return;
    drawedIconSprite->Sprite = IconImage;
    drawedIcon->SetLocalScale(Vec3(IconScale));
    drawedIconSprite->Color = kWhite;
}

void MetroMarkForMiniMap::SetMetroSprite(Ref<Sprite> sprite) {
    // IconImage stays untouched, which lets SetNormalSprite bring it back.
    if (drawedIconSprite) drawedIconSprite->Sprite = sprite;
}

DESCRIBE(MarkButton) {
    FIELDS(mark);
    METHODS(OnMarkClick);
}

void MarkButton::OnMarkClick() {
    // MarckOnClick is virtual and empty in the base, so a plain mark ignores the tap.
    if (mark) mark->MarckOnClick();
}

}  // namespace Game::UI
