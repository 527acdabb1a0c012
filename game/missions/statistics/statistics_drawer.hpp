#pragma once

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/missions/statistics/statistics_manager.hpp"

namespace Game::Character {
enum class TransformerType;
}

/// One row of a table of kills.
class StatisticsElement final : public engine::Component {
public:
    static void Describe(engine::Type<StatisticsElement>& type);

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Value;
    engine::Ref<engine::Picture> Image;
};

/// One slice of the chart of forms. Its label moves to the legend, but still ends with it.
class PieChartStatisticsElement final : public engine::Component {
public:
    static void Describe(engine::Type<PieChartStatisticsElement>& type);

    engine::Ref<engine::Object> PiePartGameObject;
    engine::Ref<engine::Object> Name;

private:
    void OnDestroy() override;
};

/// The colours of the forms, which it copies into the profile when it is loaded.
class TransformerStatColor final : public engine::Asset {
public:
    struct ColorList {
        static void Describe(engine::Type<ColorList>& type);

        Game::Character::TransformerType type{};
        engine::Color color;
    };

    static void Describe(engine::Type<TransformerStatColor>& type);

    void StoreColors() const;
    /// The inspector's button for `StoreColors`.
    void SaveColors() const { StoreColors(); }

    std::vector<ColorList> Transformers;
    bool saveColors = true;

private:
    void OnEnable() override { StoreColors(); }
};

/// Where the drawer beside it puts the chart of forms and its legend.
class TransformerStatiscticPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TransformerStatiscticPanel>& type);

    engine::Ref<TransformerStatColor> Color;
    engine::Ref<engine::Object> NamesPanel;
    engine::Ref<engine::Object> Diagramma;
};

/// Fills its panel, while that is shown, with the best weapons or factions, or with the chart of forms.
class StatisticsDrawer final : public engine::Component {
public:
    static void Describe(engine::Type<StatisticsDrawer>& type);

    StatisticsManager::StatisticsType StatisticsType = StatisticsManager::StatisticsType::None;
    engine::Ref<engine::Object> StatisticsElementPrefab;

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class Subject>
    int CountOf(Subject subject) const;
    template <class Subject>
    void DrawBest();
    void DrawChart();
    void DrawSlice(const std::string& form, int percent, float degrees);

    std::vector<engine::Ref<engine::Object>> UIElements;
};
