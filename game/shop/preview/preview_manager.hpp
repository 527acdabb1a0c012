#pragma once

#include "game/foundation/services/service.hpp"
#include "game/shop/loadout/loadout.hpp"
#include "game/shop/panels/shop_elements.hpp"

class GameItemSkin;
namespace engine {
class Camera;
}
namespace Game::Items {
class PreviewStuffHelper;
}

namespace Game::Shop {

class DummyShopController;
class PrevewAnimationController;
class PreviewRotator;

/// The room's stations: where the camera, the dummy and an item's model go.
struct CamPositionToTransform {
    static void Describe(engine::Type<CamPositionToTransform>& type);

    PreviewCameraPositions CamPosition = PreviewCameraPositions::Counter;
    engine::Ref<engine::Object> CamTransform;
};

struct DummyPositionToTransform {
    static void Describe(engine::Type<DummyPositionToTransform>& type);

    PreviewDummyPositions DummyPosition = PreviewDummyPositions::None;
    engine::Ref<engine::Object> DummyTransform;
};

struct ItemPositionToTransform {
    static void Describe(engine::Type<ItemPositionToTransform>& type);

    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    engine::Ref<engine::Object> ItemTransform;
};

/// Runs the room behind the shop's screen, where the selected item is tried on a dummy or put on show.
class PreviewManager final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<PreviewManager>& type);
    /// None until the room has loaded.
    static engine::Ref<PreviewManager> Instance() { return Service<PreviewManager>::Registered(); }

    /// `showOrigin` leaves the item out, and shows the hero's own look.
    void ShowItem(const ShopItem& button, bool showOrigin);
    void AnimateDummy(const Items::GameItem& item);
    /// Takes up `PreviewDummy`.
    void DummyInit();
    void RefreshDummyInShop() const;
    void ResetRotators() const;

    void OnShopOpening();
    void OnShopClosed();

    /// Shown only while the shop is open.
    ObjectRef ShopObject;
    ObjectRef PreviewDummy;
    engine::Ref<engine::Camera> PreviewCamera;
    float CameraLerpMult = 0;
    int FadeOutSpeedMultipler = 0;
    /// The shop's background hides the room while the camera moves.
    bool UseFadeOut = false;
    std::vector<CamPositionToTransform> CamPositionsToTransforms;
    std::vector<DummyPositionToTransform> DummyPositionsToTransforms;
    std::vector<ItemPositionToTransform> ItemPositionsToTransforms;

private:
    using Item = engine::Ref<Items::GameItem>;

    void OnCreate() override;
    void OnFrame() override;

    ObjectRef GetTransform(PreviewCameraPositions position) const;
    ObjectRef GetTransform(PreviewDummyPositions position) const;
    ObjectRef GetTransform(PreviewItemPositions position) const;
    void MoveDummyTo(PreviewDummyPositions position, engine::Vec3 offset) const;
    void MoveCameraTo(PreviewCameraPositions position, float additionalDistance);
    void GlideCamera();
    void FadeBackground();

    void ResetPreviewLoadout();
    void SetNewItem(Item item);
    void SetNewWeapon(Item item);
    void SetNewAbility(Item item);
    void TryOn(engine::Ref<GameItemSkin> skin);
    void ShowDefaultPreview(const Items::PreviewVariables& preview);
    void ShowModel(const engine::Object& model, ObjectRef parent, engine::Vec3 offset);

    engine::Ref<DummyShopController> dummyShopController;
    engine::Ref<PreviewRotator> rotator;
    engine::Ref<PrevewAnimationController> animController;
    engine::Ref<Items::PreviewStuffHelper> previewHelper;
    engine::Ref<engine::Picture> background;

    /// The look on the dummy.
    Loadout PreviewLoadout;
    ObjectRef currentPreviewObject;
    PreviewAnimType currentPreviewAnim = PreviewAnimType::Idle;

    ObjectRef cameraTargetTransform;
    float currentAddCameraDistance = 0;
    bool needToMove = false;
    bool faded = false;
};

}  // namespace Game::Shop
