#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/services/service.hpp"

namespace Game::UI {

/// One line of the bonus panel.
class BonusInfoPrimitive final : public engine::Component {
public:
    static void Describe(engine::Type<BonusInfoPrimitive>& type);

    engine::Ref<engine::Picture> IconImage;
    engine::Ref<engine::Label> InfoText;
};

/// The panel of bonus information, which can only be emptied.
class BonusInfoPanelManager final : public engine::Component {
public:
    static void Describe(engine::Type<BonusInfoPanelManager>& type);
    static engine::Ref<BonusInfoPanelManager> Instance() { return Service<BonusInfoPanelManager>::Found(); }

    void ShowInfo();

    engine::Ref<BonusInfoPrimitive> InfoPrimitivePrefab;
    engine::Ref<engine::PushButton> GetBonusButton;
    engine::Ref<engine::Object> ContentContainer;
};

}  // namespace Game::UI
