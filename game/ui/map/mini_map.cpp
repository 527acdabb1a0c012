/*
 * Runs one map camera in two modes and places the user's mark on the map. Each late frame first
 * fits the camera's picture to what shows it, then either follows the target or, in full screen,
 * obeys the scroll and zoom axes. FullMapPage switches the modes through ChangeMapSize. Touches
 * arrive as offsets from the camera and are resolved by rays cast straight down on the map's
 * layer, where MakePlane lays a flat collider under the marks. The layer number is looked up once
 * per run and has to be known before the camera's mask and the plane are set up.
 */
#include "game/ui/map/mini_map.hpp"

#include "engine/input/virtual_controls.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/ui/picture.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/ui/effects/circle_highlight.hpp"
#include "game/ui/gps/gps_manager.hpp"
#include "game/ui/map/map_marks.hpp"

using namespace engine;

namespace Game::UI {
namespace {

/// Metres of the plane primitive at scale 1.
constexpr float kPlaneSide = 10;
constexpr float kHalfTurn = 180;
constexpr int kMapRunOrder = -30;

float Heading(const Object& object) { return object.Euler().y; }

}  // namespace

DESCRIBE(MiniMap) {
    type.RunOrder(kMapRunOrder);
    FIELDS(Target, GameCamera, MiniMapCamera, WorldSpace, PlayerIcon, VisibleAreaImage, MapPlaneShader,
           MiniMapOrthographicSize, FullMapOrthographicSize, FullMapOverWorld, m_HighLightPrefab, ScrollSpeed,
           ZoomSpeed, MinOrthographicSize, UserMark, PlayerMark, MapTexture, tintColor, specularColor, emessiveColor);
    STATE(IsFullScreen);
    METHODS(SetTarget, ResetTarget, ChangeMapSize, LocateUserMark, MarkOnClick, FindClosestTrafficPoint);
}

void MiniMap::OnCreate() {
    if (*miniMapLayerNumber == -1) *miniMapLayerNumber = Layers::Named(MiniMapLayerName);
    Service<MiniMap>::RegisterFirst(this);
    if (MiniMapCamera) {
        MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
        MiniMapCamera->Layers = LayerMask::Only(*miniMapLayerNumber);
        picture = MiniMapCamera->Target;
        // Must be read before the first FitPicture, which may shrink the picture; a size taken
        // later would pass for the full one.
        if (picture) fullPictureSize = picture->Size();
    }
    if (PlayerMark) PlayerMark->Host().SetActive(false);
    MakePlane();
}

void MiniMap::OnDestroy() {
    Service<MiniMap>::Unregister(this);
    // The picture is shared with whatever shows it next.
    ResizePicture(fullPictureSize);
}

// Zero without a WorldSpace, which leaves the plane with no area and the zoom limit at
// AdditionalBorderSize alone.
Vec2 MiniMap::WorldSize() const {
    const auto space = WorldSpace ? WorldSpace->Find<WorldSpaceForMiniMap>() : nullptr;
    return space ? space->Size : Vec2();
}

void MiniMap::MakePlane() {
    const Vec2 size = WorldSize();
    const Ref<Object> plane = Object::Create("MapPlane");
    plane->SetLocalEuler({0, kHalfTurn, 0});
    plane->SetPosition(WorldSpace ? WorldSpace->LocalPosition() : Vec3());
    // The primitive is 10 metres wide, so a world 4000 metres across needs a scale of 400.
    plane->SetLocalScale(Vec3(size.x, 1, size.y) / kPlaneSide);
    plane->SetLayer(*miniMapLayerNumber);
    planeMaterial = std::make_unique<Material>();
    // The picture has its light and shadows drawn in.
    planeMaterial->Shading = Shading::Unlit;
    planeMaterial->Shader = MapPlaneShader;
    planeMaterial->Texture = MapTexture;
    planeMaterial->Color = tintColor;
    planeMaterial->SetVector(ShaderSpecularColorPropertyName,
                             Vec4(specularColor.r, specularColor.g, specularColor.b, specularColor.a));
    planeMaterial->SetVector(ShaderEmissionPropertyName,
                             Vec4(emessiveColor.r, emessiveColor.g, emessiveColor.b, emessiveColor.a));
    plane->Add<MeshView>([&](MeshView& view) {
        view.Mesh = Assets::Load<Mesh>("shapes#Plane");
        // The map keeps ownership of the material and hands the view a bare pointer, so
        // planeMaterial must not be replaced while the plane is in use.
        view.SetMaterial(planeMaterial.get());
        view.CastShadows = false;
    });
    // In the plane's own units, so the object's scale stretches it over the same area as the
    // picture. This is what a long press hits where there is no mark.
    plane->Add<BoxCollider>([](BoxCollider& box) { box.SetSize({kPlaneSide, 0.01f, kPlaneSide}); });
}

void MiniMap::ResetTarget() {
    const auto players = Character::PlayerManager::Instance();
    if (players && players->Player) Target = players->Player->Host();
}

// Climbs from the player arrow through its parents and stops at the first object whose Picture
// shows the camera's texture. With none found, FitPicture keeps the full size.
Ref<Object> MiniMap::Face() const {
    if (!picture) return nullptr;
    for (Ref<Object> at = PlayerIcon; at; at = at->Parent()) {
        if (const auto shown = at->Find<Picture>(); shown && shown->TextureShown() == picture) return at;
    }
    return nullptr;
}

// The small map's face is a fraction of the picture's pixels across, and a camera's picture costs by its pixels: it
// is drawn at the face's size, in the proportions it was made with. The full map and the metro panel show it larger,
// and get its whole size back.
void MiniMap::FitPicture() {
    if (fullPictureSize.x <= 0 || fullPictureSize.y <= 0) return;
    Vec2 wanted = fullPictureSize;
    if (const Ref<Object> face = IsFullScreen ? nullptr : Face()) {
        const Rect shown = Box::ScreenAreaOf(*face);
        // The larger share wins, so that the picture is not coarser than the face on either axis.
        // A 1024 x 1024 picture on a face of 256 x 200 pixels has shares of 0.25 and about 0.2,
        // and is drawn at 256 x 256.
        const float share = std::max(shown.width / fullPictureSize.x, shown.height / fullPictureSize.y);
        if (share > 0 && share < 1) wanted = glm::ceil(fullPictureSize * share);
    }
    ResizePicture(wanted);
}

// Called every frame through FitPicture, so the image is replaced only when the size differs.
void MiniMap::ResizePicture(Vec2 size) {
    if (picture && size != picture->Size()) picture->Replace(Image(ToInt(size.x), ToInt(size.y)));
}

// The picture is fitted even without a target, but neither the following nor the full map's
// controls run until there is one.
void MiniMap::OnLateFrame() {
    FitPicture();
    if (!Target) return;
    if (IsFullScreen) return FullMapControl();
    FollowTarget();
}

void MiniMap::FollowTarget() {
    const Vec3 at = Target->Position();
    Host().SetPosition({at.x, 0, at.z});
    // The map itself does not turn, only the icons do. A heading of 90 degrees becomes a turn of
    // -90 in the plane of the display.
    if (PlayerIcon) PlayerIcon->SetLocalEuler({0, 0, -Heading(*Target)});
    if (VisibleAreaImage && GameCamera) VisibleAreaImage->SetLocalEuler({0, 0, -Heading(*GameCamera)});
}

// Per frame, not per second: the axes come from fingers that move by frames too.
void MiniMap::FullMapControl() {
    if (!MiniMapCamera) return;
    const float current = MiniMapCamera->OrthographicSize;
    // Negated so that the map goes with the finger and the camera against it. Scaling by the
    // current size keeps a drag's effect on the display alike at every zoom.
    const Vec3 move =
        Vec3(-VirtualControls::Axis(HorizontalScrollAxis), 0, -VirtualControls::Axis(VerticalScrollAxis)) *
        ScrollSpeed * current;
    const float zoom = VirtualControls::Axis(ZoomAxis) * ZoomSpeed;
    const Vec3 candidate = Host().Position() + move;
    const Vec3 centre = WorldSpace ? WorldSpace->Position() : Vec3();
    const float limit = WorldSize().x * 0.5f + AdditionalBorderSize;
    const float size = Clamp(current + zoom, MinOrthographicSize, limit);
    const Vec2 offset(candidate.x - centre.x, candidate.z - centre.z);
    // The view's half size and its distance from the world's centre must together stay within the
    // limit. A world 4000 metres wide has a limit of 3000, so at size 550 the camera may stand
    // 2450 metres out. A move beyond that is dropped whole.
    if (Length(offset) > limit - size) {
        if (zoom > 0 && size != limit) {
            const Vec3 at = Host().Position();
            // Zooming out at the border shrinks the room left, so the camera is drawn inward by
            // the same amount: growing from 550 to 600 brings it from 2450 metres out to 2400.
            Host().SetPosition(Approach(Vec3(at.x, 0, at.z), Vec3(centre.x, 0, centre.z), zoom));
        }
    } else {
        Host().SetPosition({candidate.x, 0, candidate.z});
    }
    MiniMapCamera->OrthographicSize = size;
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    // Has to come after IsFullScreen is set, since that decides whether the face's size or the
    // full one is used.
    FitPicture();
    if (MiniMapCamera) MiniMapCamera->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    if (fullScreen && FullMapOverWorld && WorldSpace) {
        const Vec3 middle = WorldSpace->Position();
        Host().SetPosition({middle.x, 0, middle.z});
    }
    // The mark is placed and turned only here, on opening, and before it is made active below.
    if (fullScreen && PlayerMark && Target) {
        PlayerMark->Host().SetPosition(Target->Position());
        PlayerMark->RotateIcon(Target->Euler());
    }
    if (PlayerMark) PlayerMark->Host().SetActive(fullScreen);
}

std::optional<Vec3> MiniMap::GroundUnder(Vec3 point) const {
    if (!MiniMapCamera) return std::nullopt;
    const auto hit = Physics::CastRay({point, -kUp}, MiniMapCamera->FarClip, MiniMapCamera->Layers);
    if (!hit) return std::nullopt;
    return hit->point;
}

void MiniMap::LocateUserMark(Vec3 offset) {
    if (!MiniMapCamera || !UserMark) return;
    // The press is moved to the nearest road or pavement first, and only then dropped onto the
    // map's layer. The removal test below therefore compares the snapped point, not the touched
    // one.
    const auto ground = GroundUnder(FindClosestTrafficPoint(MiniMapCamera->Host().Position() + offset));
    if (!ground) return;
    const Ref<GPSManager> gps = GPSManager::Registered();
    // 4096 is 64 metres squared: a press that snaps 50 metres from an active mark gives 2500 and
    // removes it, one at 70 gives 4900 and moves it.
    if (UserMark->Active() && LengthSquared(*ground - UserMark->Position()) < kUserMarkRemoveDistanceSquared) {
        UserMark->SetActive(false);
        if (gps) gps->DeleteUserMarkPoint();
        return;
    }
    UserMark->SetPosition(*ground);
    UserMark->SetActive(true);
    if (gps) gps->SetUserMarkPointPosition(*ground);
}

// Nothing is snapped here, as the tap has to hit the mark's own collider. A ray that meets only
// the plane finds no MarkButton and does nothing.
void MiniMap::MarkOnClick(Vec3 offset) {
    if (!MiniMapCamera) return;
    const Vec3 from = MiniMapCamera->Host().Position() + offset;
    const auto hit = Physics::CastRay({from, -kUp}, MiniMapCamera->FarClip, MiniMapCamera->Layers);
    if (!hit || !hit->collider) return;
    if (const auto button = hit->collider->Host().Find<MarkButton>()) button->OnMarkClick();
}

Vec3 MiniMap::FindClosestTrafficPoint(Vec3 location) const {
    const auto traffic = Service<Traffic::TrafficManager>::Registered();
    if (!traffic || !traffic->Awaked()) return location;
    const auto road = traffic->FindClosestRoadPointFullSearch(location);
    const auto walk = traffic->FindClosestPedestrianPointFullSearch(location);
    if (road && walk) {
        // An equal distance goes to the pavement.
        return LengthSquared(road->Point - location) < LengthSquared(walk->Point - location) ? road->Point
                                                                                             : walk->Point;
    }
    if (road) return road->Point;
    if (walk) return walk->Point;
    return location;
}

DESCRIBE(WorldSpaceForMiniMap) { FIELDS(Size, GizmoColor); }

DESCRIBE(MapLegendManager) {}

DESCRIBE(FullMapPage) {}

void FullMapPage::OnEnable() {
    if (const auto map = MiniMap::Instance()) map->ChangeMapSize(true);
}

void FullMapPage::OnDisable() {
    // Asks only for a registered map, while Instance would search the scene for one; when the page
    // closes as the scene is torn down, the map may already have unregistered.
    if (const auto map = Service<MiniMap>::Registered()) map->ChangeMapSize(false);
}

}  // namespace Game::UI
