/*
 * Scales a bar to the share of current in max, writes it as a percentage and turns the bar like
 * the camera. OnStart fills in links left unset, then draws once.
 */
#include "game/ui/hud/world_stat_bar.hpp"

#include "engine/render/camera.hpp"

using namespace engine;

DESCRIBE(WorldStatBar) { FIELDS(CamTrf, SpriteFrontTrf, TextMesh, Children); }

void WorldStatBar::OnStart() {
    if (!CamTrf && Camera::Main()) CamTrf = Camera::Main()->Host();
    if (!TextMesh) TextMesh = FindInChildren<WorldText>(Inactive::Include);
    if (Children.empty()) Children = Host().Children();
    // The value is usually set up before the children are known.
    isSetActive.reset();
    UpdateDisplayValue();
}

void WorldStatBar::UpdateDisplayValue() {
    // Also keeps the division below from meeting a max of 0.
    const bool shown = current > 0 && current < max;
    ShowChildren(shown);
    if (!shown) return;

    const float percentage = current / max;
    const Vec3 scale = SpriteFrontTrf->LocalScale();
    SpriteFrontTrf->SetLocalScale({percentage, scale.y, scale.z});
    // 50 of 200 reads 25/100.
    if (TextMesh) TextMesh->Text = fmt::format("{}/100", std::lround(percentage * 100));
    if (CamTrf) Host().SetRotation(CamTrf->Rotation());
}

void WorldStatBar::ShowChildren(bool shown) {
    // An empty optional equals neither true nor false, so the first call after a reset switches
    // the children.
    if (std::exchange(isSetActive, shown) == shown) return;
    for (const Ref<Object> child : Children) child->SetActive(shown);
}
