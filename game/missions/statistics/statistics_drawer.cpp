/*
 * Builds rows or slices when the panel is enabled and destroys them when it is disabled, so the
 * figures date from the last opening. `OnEnable` chooses by `StatisticsType`: `DrawBest` copies
 * the prefab for the leading weapons or factions, `DrawChart` for the forms with a visible share.
 * The counts come from `StatisticsManager`, which must be there by then. What is created goes into
 * `UIElements`, the list that `OnDisable` empties.
 */
#include "game/missions/statistics/statistics_drawer.hpp"

#include "game/character/damage/faction.hpp"
#include "game/character/damage/weapon_name_list.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;
using Game::Character::TransformerType;

namespace {

constexpr int kMostRows = 5;
constexpr float kDegreesPerPercent = 3.6f;

void ShowPicture(Picture& image, WeaponNameList weapon) {
    image.SetArt(Game::Weapons::WeaponManager::Instance()->GetWeaponByNameInList(weapon)->image);
}
// Factions get no picture; this overload lets `DrawBest` treat both kinds of subject alike.
void ShowPicture(Picture& image, Faction /*faction*/) { image.SetEnabled(false); }

// The share is what the others leave: 1 of 3 is 100 - 66.7, rounded to 33. A total of 0 cannot be
// divided by, so it gives 0, which `DrawChart` skips.
int Percent(int part, int total) {
    if (total == 0) return 0;
    return RoundToInt(100 - static_cast<float>(total - part) / static_cast<float>(total) * 100);
}

}  // namespace

DESCRIBE(StatisticsElement) { FIELDS(Name, Value, Image); }

DESCRIBE(PieChartStatisticsElement) { FIELDS(PiePartGameObject, Name); }

void PieChartStatisticsElement::OnDestroy() {
    // Destroying the slice would not reach the label, which `DrawSlice` has given another parent.
    if (Name) Name->Destroy();
}

DESCRIBE(TransformerStatColor::ColorList) { FIELDS(type, color); }

DESCRIBE(TransformerStatColor) {
    FIELDS(Transformers, saveColors);
    METHODS(SaveColors);
}

void TransformerStatColor::StoreColors() const {
    for (const auto& [form, color] : Transformers) {
        // `StatisticsManager::GetColor` reads these same keys, the form's name with r, g or b at
        // its end, so both must change together.
        BaseProfile::StoreValue(color.r, EnumName(form) + "r");
        BaseProfile::StoreValue(color.g, EnumName(form) + "g");
        BaseProfile::StoreValue(color.b, EnumName(form) + "b");
    }
}

DESCRIBE(TransformerStatiscticPanel) { FIELDS(Color, NamesPanel, Diagramma); }

DESCRIBE(StatisticsDrawer) { FIELDS(StatisticsType, StatisticsElementPrefab); }

void StatisticsDrawer::OnEnable() {
    using enum StatisticsManager::StatisticsType;
    switch (StatisticsType) {
        case WeaponHumanKills:
        case WeaponCarsKills: return DrawBest<WeaponNameList>();
        case FactionsKills: return DrawBest<Faction>();
        case Transformer: return DrawChart();
        case None: return;
    }
}

void StatisticsDrawer::OnDisable() {
    for (const Ref<Object>& element : std::exchange(UIElements, {})) {
        if (element) element->Destroy();
    }
}

template <class Subject>
int StatisticsDrawer::CountOf(Subject subject) const {
    return StatisticsManager::Instance()->GetStatistics(StatisticsManager::NameOf(subject, StatisticsType));
}

template <class Subject>
void StatisticsDrawer::DrawBest() {
    std::vector<Subject> subjects = EnumValues<Subject>();
    // Sorted upwards and then reversed, so equal counts stand in the reverse of their order in the
    // enum.
    std::ranges::stable_sort(subjects, {}, [this](Subject subject) { return CountOf(subject); });
    std::ranges::reverse(subjects);
    // `first` needs at least `kMostRows` subjects. Those without kills are passed over, so fewer
    // rows may appear.
    for (const Subject subject : std::span(subjects).first(kMostRows)) {
        if (CountOf(subject) == 0) continue;
        const auto row = UIElements.emplace_back(StatisticsElementPrefab->Copy(Host()))->Find<StatisticsElement>();
        row->Name->SetText(EnumName(subject));
        row->Value->SetText(fmt::format("Kills: {}", CountOf(subject)));
        ShowPicture(*row->Image, subject);
    }
}

void StatisticsDrawer::DrawChart() {
    // Uses that the transformer has counted since the last update must be added before the counts
    // are read.
    StatisticsManager::Instance()->UpdateLovelyTransformers();
    // Logging off wipes the stored colours, and the asset is not loaded a second time.
    if (const auto colors = Find<TransformerStatiscticPanel>()->Color) colors->StoreColors();

    std::vector<TransformerType> forms = EnumValues<TransformerType>();
    std::ranges::reverse(forms);
    int total = 0;
    for (const TransformerType form : forms) total += CountOf(form);

    float degrees = 0;
    for (const TransformerType form : forms) {
        const int percent = Percent(CountOf(form), total);
        if (percent == 0) continue;
        DrawSlice(EnumName(form), percent, degrees);
        // The angle goes back by the slice's own size, written as a positive turn: 25 percent adds
        // 270 degrees, the same as -90.
        degrees += 360 - kDegreesPerPercent * static_cast<float>(percent);
    }
}

void StatisticsDrawer::DrawSlice(const std::string& form, int percent, float degrees) {
    const auto panel = Find<TransformerStatiscticPanel>();
    const auto slice =
        UIElements.emplace_back(StatisticsElementPrefab->Copy(panel->Diagramma))->Find<PieChartStatisticsElement>();
    const Color color = StatisticsManager::GetColor(form);

    const auto image = slice->PiePartGameObject->Find<Picture>();
    image->Host().SetLocalEuler({0, 0, degrees});
    image->SetFill(static_cast<float>(percent) / 100);
    image->SetTint(color);

    const auto label = slice->Name->Find<Label>();
    label->SetText(fmt::format("{} : {}%", form, percent));
    label->SetTint(color);
    slice->Name->SetParent(panel->NamesPanel, Keep::Local);
}
