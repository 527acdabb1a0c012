#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Camera;
class Material;
class Picture;
class Shader;
class Texture;
}  // namespace engine

class CircleHighlight;

namespace Game::UI {

class MarkForMiniMap;

/// The mini-map in the corner of the display and the full map: one top-down camera that sees only the layer
/// "MiniMap", where a picture of the city lies flat under the ground, with the map marks above it.
class MiniMap final : public engine::Component {
public:
    static void Describe(engine::Type<MiniMap>& type);
    /// Searches the scene while none is registered.
    static engine::Ref<MiniMap> Instance() { return Service<MiniMap>::Found(); }

    static constexpr float AdditionalBorderSize = 1000;
    static constexpr const char* MiniMapLayerName = "MiniMap";
    static constexpr const char* ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr const char* ShaderEmissionPropertyName = "_Emission";
    static constexpr const char* HorizontalScrollAxis = "Horizontal_Map";
    static constexpr const char* VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";
    /// Squared metres within which a long press takes the user's mark away instead of moving it.
    static constexpr float kUserMarkRemoveDistanceSquared = 4096;

    static inline engine::PerRun<int> miniMapLayerNumber{-1};

    void SetTarget(engine::Ref<engine::Object> target) { Target = target; }
    /// Follows the current hero again.
    void ResetTarget();
    void ChangeMapSize(bool fullScreen);
    /// Offsets in metres from the map camera.
    void LocateUserMark(engine::Vec3 offset);
    void MarkOnClick(engine::Vec3 offset);
    /// The nearest road or pavement point; the location itself before the traffic has started.
    engine::Vec3 FindClosestTrafficPoint(engine::Vec3 location) const;

    engine::Ref<engine::Object> Target;
    engine::Ref<engine::Object> GameCamera;
    engine::Ref<engine::Camera> MiniMapCamera;
    /// Its size is the width and depth of the world that the picture covers, its local position the plane's.
    engine::Ref<engine::Object> WorldSpace;
    engine::Ref<engine::Object> PlayerIcon;
    engine::Ref<engine::Object> VisibleAreaImage;
    engine::Ref<engine::Shader> MapPlaneShader;
    float MiniMapOrthographicSize = 120;
    float FullMapOrthographicSize = 550;
    /// Whether the full map opens over the middle of the world, so that its first size frames the whole of it, rather
    /// than over the target, whose mark shows where that is.
    bool FullMapOverWorld = false;
    engine::Ref<CircleHighlight> m_HighLightPrefab;
    float ScrollSpeed = 2;
    float ZoomSpeed = 10;
    float MinOrthographicSize = 250;
    engine::Ref<engine::Object> UserMark;
    engine::Ref<MarkForMiniMap> PlayerMark;
    engine::Ref<engine::Texture> MapTexture;
    bool IsFullScreen = false;
    engine::Color tintColor{1, 1, 1, 0.9f};
    engine::Color specularColor{1, 1, 1, 0.9f};
    engine::Color emessiveColor{0, 0, 0, 0.9f};

    /// Metres across and deep of the world that the picture covers.
    engine::Vec2 WorldSize() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void MakePlane();
    /// The display's round face that shows the map camera's picture: the nearest one over the player arrow.
    engine::Ref<engine::Object> Face() const;
    /// Sizes the camera's picture to what shows it.
    void FitPicture();
    void ResizePicture(engine::Vec2 size);
    void FollowTarget();
    void FullMapControl();
    std::optional<engine::Vec3> GroundUnder(engine::Vec3 point) const;

    std::unique_ptr<engine::Material> planeMaterial;
    /// The camera's picture, and the size it was made with: the full map's.
    engine::Ref<engine::Texture> picture;
    engine::Vec2 fullPictureSize;
};

/// The rectangle of the world that the map picture covers. Only the editor draws it.
class WorldSpaceForMiniMap final : public engine::Component {
public:
    static void Describe(engine::Type<WorldSpaceForMiniMap>& type);

    /// Metres across (x) and deep (z).
    engine::Vec2 Size{1000, 1000};
    engine::Color GizmoColor{1, 1, 1, 0.75f};
};

/// Opens the full map on the map camera while its page is shown, and gives the camera back to the mini-map after.
class FullMapPage final : public engine::Component {
public:
    static void Describe(engine::Type<FullMapPage>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The legend beside the full map.
class MapLegendManager final : public engine::Component {
public:
    static void Describe(engine::Type<MapLegendManager>& type);
};

}  // namespace Game::UI
