#pragma once

#include "engine/engine.hpp"

namespace engine {
class Sprite;
class WorldSprite;
}  // namespace engine

namespace Game::GlobalComponent {
class Metro;
}

namespace Game::UI {

class MiniMap;

/// The settings of a map mark, to give many marks alike.
class MarkMiniMapConfig final : public engine::Asset {
public:
    static void Describe(engine::Type<MarkMiniMapConfig>& type);

    engine::Ref<engine::Sprite> Icon() const { return icon; }
    engine::Ref<engine::Sprite> ArrowIcon() const { return arrowIcon; }
    bool RotateArrow() const { return rotateArrow; }
    bool FullMapArrow() const { return fullMapArrow; }
    float NotFullMapVisibleRange() const { return notFullMapVisibleRange; }
    engine::Color IconColor() const { return iconColor; }
    float IconScale() const { return iconScale; }
    float ArrowScale() const { return arrowScale; }
    float SortLayer() const { return sortLayer; }
    bool HighLight() const { return highLight; }
    int ScaleCounterReduction() const { return scaleCounterReduction; }
    float HighLightScale() const { return highLightScale; }

    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> arrowIcon;
    bool rotateArrow = true;
    bool fullMapArrow = true;
    float notFullMapVisibleRange = 0;
    engine::Color iconColor = engine::kWhite;
    float iconScale = 20;
    float arrowScale = 90;
    float sortLayer = 0;
    bool highLight = false;
    float highLightScale = 1;
    int scaleCounterReduction = 8;
};

/// Shows its object on the map: an icon over it, or, beyond the mini-map's range, an arrow on the mini-map's rim.
class MarkForMiniMap : public engine::Component {
public:
    static void Describe(engine::Type<MarkForMiniMap>& type);
    /// The render layer of every icon.
    static constexpr int MMLayer = 21;
    /// Metres inside the mini-map's half size at which the rim lies.
    static constexpr float MarkVisibleOffset = 13;

    void ShowIcon();
    void HideIcon();
    void RotateIcon(engine::Vec3 eulerRotation);
    void Setup(const MarkMiniMapConfig& config);
    virtual void DrawIcon();
    virtual void MarckOnClick() {}

    engine::Ref<engine::Sprite> IconImage;
    /// None: never an arrow.
    engine::Ref<engine::Sprite> ArrowImage;
    bool RotateArrow = true;
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0;
    engine::Color Color = engine::kWhite;
    float IconScale = 20;
    float ArrowScale = 90;
    /// Metres above the map plane, over the first one.
    float SortLayer = 0;
    bool highLight = false;
    float highLightScale = 1;
    int ScaleCounterReduction = 8;

    engine::Ref<engine::Object> drawedIcon;
    engine::Ref<engine::Object> drawedArrow;
    engine::Ref<engine::WorldSprite> drawedIconSprite;
    engine::Ref<engine::WorldSprite> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> parent;
    float visibleRange = 0;
    engine::Ref<MiniMap> miniMap;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void SetUpMark();
    engine::Ref<engine::Object> MakeSprite(const std::string& name, engine::Ref<engine::Sprite> sprite, float scale,
                                           engine::Vec3 euler, engine::Ref<engine::WorldSprite>& renderer);
    void ColorAll(float alpha);

private:
    engine::Routine CheckVisibility();
    void DrawArrow(engine::Vec3 position, bool show);
    void AddHighlight(engine::Object& on, engine::Ref<engine::WorldSprite> renderer) const;
};

/// The map mark of a metro station: a tap on it in the metro chooses the station, and a second one sets off.
class MetroMarkForMiniMap final : public MarkForMiniMap {
public:
    static void Describe(engine::Type<MetroMarkForMiniMap>& type);
    static constexpr float ColliderScaleRate = 2.0f;

    void DrawIcon() override;
    void MarckOnClick() override;
    void Select();
    void SetCurrent();
    void DisableSelected();
    void SetNormalSprite(engine::Ref<engine::Sprite> sprite);
    void SetMetroSprite(engine::Ref<engine::Sprite> sprite);

    /// Its station.
    engine::Ref<GlobalComponent::Metro> MainMetro;
};

/// Makes a map icon tappable.
class MarkButton final : public engine::Component {
public:
    static void Describe(engine::Type<MarkButton>& type);

    void Init(engine::Ref<MarkForMiniMap> markForMap) { mark = markForMap; }
    void OnMarkClick();

    engine::Ref<MarkForMiniMap> mark;
};

}  // namespace Game::UI
