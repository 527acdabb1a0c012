#pragma once

#include "game/foundation/services/service.hpp"

class MenuPanelManager;

namespace engine {
class Label;
}

namespace Game::Items {
class GameItem;
}

namespace Game::UI {

class UIGame;

/// The medicine button: heals the hero with a kit or for a video, or else leads to the kits in the shop.
class UseMedic final : public engine::Component {
public:
    static void Describe(engine::Type<UseMedic>& type);
    static engine::Ref<UseMedic> Instance() { return Service<UseMedic>::Registered(); }

    void Use();
    /// The kits that the player owns.
    int MedicCount() const;
    void SetMedicCount(int count) const;
    void UpdateValueText() const;

    /// Health packs give a kit instead of healing at once.
    bool useMedicine = true;
    engine::Ref<engine::Label> t_MedicCount;
    engine::Ref<Items::GameItem> MedicineGameItem;
    engine::Ref<::MenuPanelManager> MenuPanelManager;
    engine::Ref<UIGame> UI;
    /// Has a panel manager of its own, which opens the shop.
    engine::Ref<engine::Object> PausePanel;
    /// Hidden when the shop opens.
    engine::Ref<engine::Object> Buttons;

private:
    void OnStart() override;
    void OpenShop() const;
};

}  // namespace Game::UI
