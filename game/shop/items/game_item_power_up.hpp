#pragma once

#include "game/shop/items/game_item.hpp"

namespace Game::Items {

/// An effect that is switched on and off, with a cooldown after each use.
class GameItemPowerUp : public GameItem {
public:
    static void Describe(engine::Type<GameItemPowerUp>& type);

    bool CanBeEquiped() const override;
    void UpdateItem() override;
    /// The cooldown counts as over.
    void OnBuy() override;
    virtual void Activate();
    /// Starts the cooldown.
    virtual void Deactivate();
    void ResetDuration();

    /// Seconds of use for each owned unit.
    int Duration = 60;
    /// Seconds.
    int Cooldawn = 600;
    /// It ignores the cooldown.
    bool OffCD = false;

    /// Seconds of use left, counted down while it is active. One that ignores its cooldown has no end.
    int RemainingDuration = 0;
    int RemainingCooldawn = 0;
    bool isActive = false;

private:
    /// Uses up its time, and switches it off at the end.
    void OnStep() override;

    std::string CooldownKey() const { return fmt::format("cdStart{}", ID); }
    std::string DurationKey() const { return fmt::format("duration{}", ID); }
    bool CooldownIsOver() const;

    /// A file time.
    std::int64_t cdStartTime = 0;
    /// Of the second that is being used.
    float usedSeconds = 0;
};

/// Another hero, who takes the default one's place while it is active.
class GameItemPlayerChanger final : public GameItemPowerUp {
public:
    static void Describe(engine::Type<GameItemPlayerChanger>& type);

    bool CanBeEquiped() const override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
    void Activate() override;
    void Deactivate() override;

    engine::Ref<engine::Object> NewPlayerPrefab;
    /// The metres that must be free sideways, upwards and forwards.
    engine::Vec3 ModelSizeVector{1, 2, 1};

private:
    bool HasRoom() const;
};

}  // namespace Game::Items
