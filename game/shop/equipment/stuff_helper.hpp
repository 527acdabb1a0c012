#pragma once

#include "engine/engine.hpp"
#include "game/shop/items/skin_slot.hpp"

class GameItemClothes;
namespace engine {
class SkinnedMeshView;
}

namespace Game::Items {

/// The views that show the parts of a figure's body.
struct SlotRenderer {
    using View = engine::Ref<engine::SkinnedMeshView>;

    static void Describe(engine::Type<SlotRenderer>& type);

    /// None for the outer forearms and for accessories.
    View GetRenderer(SkinSlot slot) const;

    View HeadRenderer;
    View FaceRenderer;
    View BodyRenderer;
    View ArmsRenderer;
    View ForearmsRenderer;
    View HandsRenderer;
    View ThighsRenderer;
    View ShinsRenderer;
    View FootsRenderer;
    View ExternalBodyRenderer;
    View ExternalFootsRenderer;
};

/// Knows where on a figure the accessories hang and the clothes show.
class StuffHelper : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<StuffHelper>& type);

    /// None for a slot of the body.
    ObjectRef GetPlaceholder(SkinSlot slot) const;

    /// Authoring aids. The first two find the bones, and find or make the placeholders on them.
    void StuffFilling();
    void StuffFillingWithRoot(ObjectRef rootModel);
    void CreatePreviewStuffHelper();

    /// The inspector's button.
    bool AutoFindObj = false;
    ObjectRef HatPlaceholder;
    ObjectRef GlassPlaceholder;
    ObjectRef MaskPlaceholder;
    ObjectRef LeftBraceletPlaceholder;
    ObjectRef RightBraceletPlaceholder;
    ObjectRef LeftHucklePlaceholder;
    ObjectRef RightHucklePlaceholder;
    ObjectRef LeftPalmPlaceholder;
    ObjectRef RightPalmPlaceholder;
    ObjectRef LeftToePlaceholder;
    ObjectRef RightToePlaceholder;
    SlotRenderer SlotRenderers;
    /// Worn wherever no equipped item is.
    std::vector<engine::Ref<GameItemClothes>> DefaultClotheses;
    ObjectRef LeftUpperArm;
    ObjectRef LeftForeArm;
    ObjectRef RightUpperArm;
    ObjectRef RightForeArm;
    ObjectRef Spine;
    ObjectRef Chest;

protected:
    void CopyInto(StuffHelper& other) const;

private:
    ObjectRef ChekMod() const;
    void Filling();
    ObjectRef FindOrCreate(const std::string& name, const std::string& path) const;

    /// What the paths of the bones begin with.
    std::string modPath;
};

/// The helper of a dummy in the shop, which also has a place for the weapon on show.
class PreviewStuffHelper final : public StuffHelper {
public:
    static void Describe(engine::Type<PreviewStuffHelper>& type);

    void CreateStuffHelper();

    ObjectRef PreviewWeaponPlaceholder;
};

}  // namespace Game::Items
