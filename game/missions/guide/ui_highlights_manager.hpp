#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Picture;
}
namespace Game::Shop {
class ShopCategory;
class ShopItem;
}  // namespace Game::Shop
namespace Game::GlobalComponent::Qwest {
class BaseTask;
}

/// The picture and arrow of a highlight template.
class Highlighter final : public engine::Component {
public:
    static void Describe(engine::Type<Highlighter>& type);

    engine::Ref<engine::Picture> image;
    engine::Ref<engine::Object> arrow;
};

/// A way of drawing the player's eye to what a quest task wants.
class HighlightBase {
public:
    virtual ~HighlightBase() = default;

    virtual void Init(engine::Ref<Game::GlobalComponent::Qwest::BaseTask> /*task*/) {}
    virtual void DeInit() {}
    virtual void HighlightUpdate() {}
    virtual void RequeirdConditionDone() {}
    virtual void PanelChangeRaaction(const std::string& /*panelName*/, bool /*status*/) {}

    bool inited = false;
    bool allConditionDone = false;
};

/// Highlights of the players' statistics; nothing shows them.
class HighlightStats final : public HighlightBase {
public:
    void Init(engine::Ref<Game::GlobalComponent::Qwest::BaseTask> /*task*/) override { inited = true; }
};

/// Leads through the shop to the item that a purchase task asks for: the shop's buttons glow, a moving highlight
/// points at the item's category and then at the item, and the buy button glows once the item is shown.
class HighlightBuyGameItem final : public HighlightBase {
public:
    void Init(engine::Ref<Game::GlobalComponent::Qwest::BaseTask> task) override;
    void DeInit() override;
    void HighlightUpdate() override;
    void RequeirdConditionDone() override;

    engine::Ref<Game::Shop::ShopCategory> targetShopCategory;
    engine::Ref<Game::Shop::ShopItem> targetShopItem;
    std::vector<engine::Ref<engine::Object>> shopButtons;
    engine::Ref<engine::Object> buyShopButton;
    engine::Ref<engine::Object> exitShopButton;
    std::vector<engine::Ref<engine::Object>> shopButtonsHighlights;
    engine::Ref<engine::Object> dinamicHighLights;
    engine::Ref<engine::Object> buyButtonHighlits;
    bool isConditionDone = false;

private:
    void ShowMovingAt(engine::Object& target);
    void SetShopButtonHighlights(bool on);

    engine::Ref<engine::Object> tempHighlighter;
};

/// Runs the one current highlight of a quest task.
class UIHighlightsManager final : public engine::Component {
public:
    static void Describe(engine::Type<UIHighlightsManager>& type);
    static engine::Ref<UIHighlightsManager> Instance() { return Service<UIHighlightsManager>::Registered(); }
    static bool InstanceExist() { return bool(Instance()); }

    void StartHighlightQuest(engine::Ref<Game::GlobalComponent::Qwest::BaseTask> task);
    /// The quest failed: the highlight goes at once.
    void FinishedHighlightQuesst();
    void RequeirdConditionDone();

    const std::vector<engine::Ref<engine::Object>>& ShopButtons() const { return m_ShopButtons; }
    engine::Ref<engine::Object> BuyShopButton() const { return m_BuyShopButton; }
    engine::Ref<engine::Object> ExitShopButton() const { return m_ExitShopButton; }
    engine::Ref<engine::Object> DinamicHighLightsPrefab() const { return dinamicHighLightsPrefab; }
    engine::Ref<engine::Object> ButtonHighlitsPrefab() const { return buttonHighlitsPrefab; }

    std::vector<engine::Ref<engine::Object>> m_ShopButtons;
    engine::Ref<engine::Object> m_BuyShopButton;
    engine::Ref<engine::Object> m_ExitShopButton;
    engine::Ref<engine::Object> dinamicHighLightsPrefab;
    engine::Ref<engine::Object> buttonHighlitsPrefab;
    engine::Ref<Game::Shop::ShopCategory> m_TargetShopCategory;
    engine::Ref<Game::Shop::ShopItem> m_TargetShopItem;
    bool allConditionDone = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Finish();

    HighlightBase* currentHighlight = nullptr;
    std::unique_ptr<HighlightBuyGameItem> hItem = std::make_unique<HighlightBuyGameItem>();
};
