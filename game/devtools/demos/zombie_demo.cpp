/*
 * Runs the zombie demo by copying enemies from template objects, counting kills and drawing a
 * health bar. Each of the three components registers itself as a service in OnCreate, and its
 * Instance() returns the registered one, so callers need no scene search. Kill counts and health
 * are only stored when they are reported. They reach the screen at the next DrawGui, which the
 * demo controls panel calls for every component found in the scene.
 */
#include "game/devtools/demos/zombie_demo.hpp"

#include "engine/dev/dev_gui.hpp"
#include "engine/os/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/label.hpp"
#include "game/foundation/services/service.hpp"

using namespace engine;

namespace Game::Demo {
namespace {

constexpr int kHellCount = 10;
/// Pixels.
constexpr Vec2 kBarSize{50, 200};
/// Pixels of the full bar for each point of health.
constexpr float kPixelsPerHealth = 2;
/// Pixels that an almost empty bar loses at its top.
constexpr float kEmptyingGap = 5;
// At or below this health the gap is left out. With it, 0.2 pixels of bar less almost 5 would give
// a negative height.
constexpr float kLeastHealth = 0.1f;

}  // namespace

DESCRIBE(ZombieSpawner) {
    FIELDS(Zombie, Worm);
    STATE(spawnHell);
    METHODS(SpawnZombie, SpawnWorm, SpawnZombieAt, SpawnWormAt, SpawnHell, SpawnHellOnce);
}

Ref<ZombieSpawner> ZombieSpawner::Instance() { return Service<ZombieSpawner>::Registered(); }

void ZombieSpawner::OnCreate() { Service<ZombieSpawner>::Register(this); }

void ZombieSpawner::SpawnZombieAt(Vec3 position) {
    if (Zombie) Zombie->Copy(position, Quat());
}

void ZombieSpawner::SpawnWormAt(Vec3 position) {
    if (Worm) Worm->Copy(position, Quat());
}

void ZombieSpawner::SpawnHell() {
    for (int i = 0; i < kHellCount; ++i) {
        SpawnZombie();
        SpawnWorm();
    }
}

void ZombieSpawner::SpawnHellOnce() {
    // The exchange raises the flag and returns its old value, so a second call leaves here.
    if (std::exchange(spawnHell, true)) return;
    SpawnHell();
}

DESCRIBE(ZombieHUD) {
    FIELDS(HUD, Position, Size, Size2, Text);
    STATE(zombies, worms);
    METHODS(ZombieKilled, WormKilled);
}

Ref<ZombieHUD> ZombieHUD::Instance() { return Service<ZombieHUD>::Registered(); }

void ZombieHUD::OnCreate() {
    Service<ZombieHUD>::Register(this);
    // A label assigned in the scene wins over the one found here.
    if (!Text) Text = Find<Label>();
}

void ZombieHUD::DrawGui() {
    const Vec2 screen = Screen::Size();
    if (HUD) {
        // Scaled to fit: the picture keeps its shape inside the spot.
        const Vec2 room = Size * screen;
        // The smaller ratio fits both sides: a 400x100 picture in a 200x100 room gets 0.5, is
        // drawn 200x50 and sits 25 pixels down.
        const float scale =
            std::min(room.x / static_cast<float>(HUD->Width()), room.y / static_cast<float>(HUD->Height()));
        const Vec2 drawn = HUD->Size() * scale;
        DevGui::DrawTexture(DevGui::FromTop(Position * screen + (room - drawn) / 2.0f, drawn), *HUD);
    }
    if (!Text) return;
    // Cut to whole pixels: 0.05 of a 1080-pixel screen gives 54.
    Text->SetTextSize(std::trunc(Size2 * screen.y));
    Text->SetText(fmt::format("{}\n\n{}", worms, zombies));
}

DESCRIBE(HealthBar) {
    FIELDS(PosX, PosY, HealthBarFull, HealthBarEmpty);
    STATE(health);
    METHODS(SetHealth);
}

Ref<HealthBar> HealthBar::Instance() { return Service<HealthBar>::Registered(); }

void HealthBar::OnCreate() { Service<HealthBar>::Register(this); }

void HealthBar::SetHealth(float value) { health = value < 0 ? kLeastHealth : value; }

void HealthBar::DrawGui() {
    const Vec2 corner = Vec2(PosX, PosY) * Screen::Size();
    if (HealthBarEmpty) DevGui::DrawTexture(DevGui::FromTop(corner, kBarSize), *HealthBarEmpty);
    // Health 50 gives a gap of 2.5 and a height of 97.5.
    const float gap = health > kLeastHealth ? Clamp01(1 - health / 100) * kEmptyingGap : 0;
    const float height = kPixelsPerHealth * health - gap;
    if (!HealthBarFull || height <= 0) return;
    DevGui::DrawTexture(DevGui::FromTop(corner + Vec2(0, kBarSize.y - kPixelsPerHealth * health), {kBarSize.x, height}),
                        *HealthBarFull);
}

}  // namespace Game::Demo
