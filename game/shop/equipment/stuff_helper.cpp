/*
 * Ties the skin slots to the parts of a figure, namely the placeholders that carry accessories and
 * the mesh views that show clothes. Two tables pair members with bone paths, and Filling walks
 * them to set the references from the object hierarchy, creating the placeholders that are not
 * there yet. The same tables drive CopyInto, through which a plain helper and a preview helper are
 * made from each other on one object. Lookups by slot then give null where a figure has no such
 * part.
 */
#include "game/shop/equipment/stuff_helper.hpp"

#include "engine/render/mesh_view.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/shop/items/game_item_skin.hpp"

using namespace engine;

namespace Game::Items {
namespace {

using Point = Ref<Object> StuffHelper::*;

// A row names the member that holds a slot's placeholder. Through the pointer to member one loop
// can fill or copy all of them, so a new accessory slot needs only its member and a row here.
struct Placeholder {
    SkinSlot slot;
    Point field;
    /// Below the hips.
    const char* bone;
};

// Glass and mask share the head bone and are told apart there by the names of their placeholders,
// which Filling builds from the slot's name.
constexpr Placeholder kPlaceholders[] = {
    {SkinSlot::Hat, &StuffHelper::HatPlaceholder, "spine/chest/neck/head/head_end"},
    {SkinSlot::Glass, &StuffHelper::GlassPlaceholder, "spine/chest/neck/head"},
    {SkinSlot::Mask, &StuffHelper::MaskPlaceholder, "spine/chest/neck/head"},
    {SkinSlot::LeftBracelet, &StuffHelper::LeftBraceletPlaceholder, "spine/chest/shoulder.L/upper_arm.L/forearm.L"},
    {SkinSlot::RightBracelet, &StuffHelper::RightBraceletPlaceholder, "spine/chest/shoulder.R/upper_arm.R/forearm.R"},
    {SkinSlot::LeftHuckle, &StuffHelper::LeftHucklePlaceholder, "thigh.L/shin.L"},
    {SkinSlot::RightHuckle, &StuffHelper::RightHucklePlaceholder, "thigh.R/shin.R"},
    {SkinSlot::LeftPalm, &StuffHelper::LeftPalmPlaceholder, "spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L"},
    {SkinSlot::RightPalm, &StuffHelper::RightPalmPlaceholder, "spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R"},
    {SkinSlot::LeftToe, &StuffHelper::LeftToePlaceholder, "thigh.L/shin.L/foot.L"},
    {SkinSlot::RightToe, &StuffHelper::RightToePlaceholder, "thigh.R/shin.R/foot.R"},
};

constexpr std::pair<Point, const char*> kArmBones[] = {
    {&StuffHelper::LeftUpperArm, "spine/chest/shoulder.L/upper_arm.L"},
    {&StuffHelper::LeftForeArm, "spine/chest/shoulder.L/upper_arm.L/forearm.L"},
    {&StuffHelper::RightUpperArm, "spine/chest/shoulder.R/upper_arm.R"},
    {&StuffHelper::RightForeArm, "spine/chest/shoulder.R/upper_arm.R/forearm.R"},
};

}  // namespace

DESCRIBE(SlotRenderer) {
    FIELDS(HeadRenderer, FaceRenderer, BodyRenderer, ArmsRenderer, ForearmsRenderer, HandsRenderer, ThighsRenderer,
           ShinsRenderer, FootsRenderer, ExternalBodyRenderer, ExternalFootsRenderer);
}

// The slot's number is the index, so the array has to keep the order of SkinSlot. Number 0 gives
// HeadRenderer, 10 gives ExternalFootsRenderer, and anything from 11 up gives null.
SlotRenderer::View SlotRenderer::GetRenderer(SkinSlot slot) const {
    const std::array bySlot{HeadRenderer,     FaceRenderer,         BodyRenderer,         ArmsRenderer,
                            ForearmsRenderer, HandsRenderer,        ThighsRenderer,       ShinsRenderer,
                            FootsRenderer,    ExternalBodyRenderer, ExternalFootsRenderer};
    const auto index = static_cast<std::size_t>(slot);
    return index < bySlot.size() ? bySlot[index] : nullptr;
}

DESCRIBE(StuffHelper) {
    FIELDS(AutoFindObj, HatPlaceholder, GlassPlaceholder, MaskPlaceholder, LeftBraceletPlaceholder,
           RightBraceletPlaceholder, LeftHucklePlaceholder, RightHucklePlaceholder, LeftPalmPlaceholder,
           RightPalmPlaceholder, LeftToePlaceholder, RightToePlaceholder);
    FIELDS(SlotRenderers, DefaultClotheses, LeftUpperArm, LeftForeArm, RightUpperArm, RightForeArm, Spine, Chest);
    METHODS(StuffFilling, StuffFillingWithRoot, CreatePreviewStuffHelper);
}

// Null means either that the slot has no row in the table or that its member has not been set.
Ref<Object> StuffHelper::GetPlaceholder(SkinSlot slot) const {
    const Placeholder* found = std::ranges::find(kPlaceholders, slot, &Placeholder::slot);
    return found == std::end(kPlaceholders) ? nullptr : this->*found->field;
}

void StuffHelper::StuffFilling() { StuffFillingWithRoot(ChekMod()); }

Ref<Object> StuffHelper::ChekMod() const {
    // A Player found from this component comes first; otherwise the manager's hero lends its root
    // model.
    const auto own = Find<Character::Player>();
    return (own ? *own : Character::PlayerManager::Hero()).rootModel;
}

void StuffHelper::StuffFillingWithRoot(ObjectRef rootModel) {
    // If the metarig hangs directly under the host, paths start with it, as in metarig/hips/spine.
    // Otherwise the root model's name goes in front: a root called Body gives
    // Body/metarig/hips/spine.
    modPath = Host().FindChild("metarig") ? "" : rootModel->Name() + "/";
    Filling();
}

void StuffHelper::Filling() {
    for (const auto& [slot, field, bone] : kPlaceholders)
        this->*field = FindOrCreate(fmt::format("{}Placeholder", EnumName(slot)), bone);
    // An empty name asks for the bone itself, so nothing is created here.
    for (const auto& [field, bone] : kArmBones) this->*field = FindOrCreate("", bone);
    Spine = FindOrCreate("", "spine");
    Chest = FindOrCreate("", "spine/chest");
}

// Reuses a placeholder of that name, so a second filling adds no duplicates. The bone has to exist
// when a name is given, since the placeholder is looked up beneath it.
Ref<Object> StuffHelper::FindOrCreate(const std::string& name, const std::string& path) const {
    const ObjectRef bone = Host().FindChild(modPath + "metarig/hips/" + path);
    if (name.empty()) return bone;
    const ObjectRef found = bone->FindChild(name);
    return found ? found : Object::Create(name, bone);
}

// Copies references, so both helpers point at the same placeholders, bones and views.
void StuffHelper::CopyInto(StuffHelper& other) const {
    for (const Placeholder& placeholder : kPlaceholders) other.*placeholder.field = this->*placeholder.field;
    for (const auto& [field, bone] : kArmBones) other.*field = this->*field;
    other.SlotRenderers = SlotRenderers;
    other.DefaultClotheses = DefaultClotheses;
}

void StuffHelper::CreatePreviewStuffHelper() {
    const auto preview = Host().Add<PreviewStuffHelper>();
    CopyInto(*preview);
    // The search starts at the bracelet placeholder's parent, which Filling makes the right
    // forearm, and covers everything below it. Without that placeholder the weapon's place stays
    // unset.
    if (RightBraceletPlaceholder)
        preview->PreviewWeaponPlaceholder = RightBraceletPlaceholder->Parent()->FindDescendant("WeaponsPlaceholder");
}

DESCRIBE(PreviewStuffHelper) {
    FIELDS(PreviewWeaponPlaceholder);
    METHODS(CreateStuffHelper);
}

void PreviewStuffHelper::CreateStuffHelper() { CopyInto(*Host().Add<StuffHelper>()); }

}  // namespace Game::Items
