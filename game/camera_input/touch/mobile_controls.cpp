/*
 * Sets up one touch processor, feeds it the fingers each frame and then lets the controls read it.
 * The controls are components on the same object, fetched anew through Controls() wherever they
 * are needed, so their order there decides who is updated, drawn and found first. Queries by name
 * all go through First and read what the last GameUpdate left in the control. Layouts pass through
 * Deserialize, which builds every control with Add, so each one has the processor before its
 * values are read.
 */
#include "game/camera_input/touch/mobile_controls.hpp"

#include "engine/dev/dev_gui.hpp"
#include "game/camera_input/touch/layout_entry.hpp"
#include "game/camera_input/utilities/camera_instance.hpp"
#include "game/foundation/profile/quilo_serializier.hpp"

using namespace engine;

namespace Game::Character::Touch {
namespace {

// Slots for finger numbers 0 and 1; a finger with a higher number reaches no control.
constexpr int kFingers = 2;
/// Above the test panels' windows, so that the controls lie behind them.
constexpr int kDrawOrder = -10;

// Asks for the registered instance instead of calling Instance(), so drawing the overlay never
// makes a registry in a scene without one.
void DrawRegistry() {
    const Ref<MobileControls> registry = Service<MobileControls>::Registered();
    if (registry && registry->Live()) registry->Draw();
}

const DevGui::Panel kControlsPanel("touch controls", &DrawRegistry, kDrawOrder);

}  // namespace

DESCRIBE(MobileControls) {
    FIELDS(LeftPanelIndex, RightPanelIndex);
    METHODS(LoadLayout, CreateButton, CreateZoom, CreateRotation, CreatePan, CreateMasterControl, RemoveMasterControl,
            RemoveControl);
}

Ref<MobileControls> MobileControls::Instance() {
    return Utils::CameraInstance::ServiceOf<MobileControls>("MobileControls");
}

void MobileControls::Initialise() {
    // The processor doubles as the mark that set-up has run, so OnCreate, OnFrame and
    // GetTouchProcessor can call this in whatever order they come.
    if (processor) return;
    Service<MobileControls>::Register(this);
    processor.emplace(kFingers);
    // Controls that already stand on the object get the processor here; those made later get it in
    // Add.
    for (const Ref<BaseControl>& control : Controls()) control->Init(*processor);
}

TouchProcessor& MobileControls::GetTouchProcessor() {
    Initialise();
    return *processor;
}

void MobileControls::OnFrame() {
    Initialise();
    // Must come before the controls, which would otherwise act on the fingers of the last frame.
    processor->Update();
    for (const Ref<BaseControl>& control : Controls()) {
        control->GameUpdate();
        // The controls after this one are not updated in this frame and keep the values of their
        // last update.
        if (control->AbortUpdateOtherControls()) break;
    }
}

void MobileControls::Draw() const {
    for (const Ref<BaseControl>& control : Controls()) control->Draw();
}

template <class T>
Ref<T> MobileControls::First(std::string_view key) const {
    for (const Ref<BaseControl>& control : Controls()) {
        // The search ends at the first control that answers, even when it is of another kind: a
        // button named like an earlier stick is not found.
        if (control->Answers(key)) return control.template As<T>();
    }
    return nullptr;
}

float MobileControls::GetAxis(std::string_view key) const {
    const Ref<BaseControl> control = First<BaseControl>(key);
    if (!control || (control->Type() != ControlType::Stick && control->Type() != ControlType::CameraPanel)) return 0;
    const Vec2 input = control->GetInputAxis();
    // A name that matches both keys reads as x.
    return control->InputKey0 == key ? input.x : input.y;
}

bool MobileControls::GetButton(std::string_view key) const {
    const Ref<Button> button = First<Button>(key);
    return button && button->IsPressed();
}

bool MobileControls::GetButtonDown(std::string_view key) const {
    const Ref<Button> button = First<Button>(key);
    // Begin stands from the landing until an update finds the finger resting, moving or gone, so
    // it normally reads true for one frame.
    return button && button->State == Button::ButtonState::Begin;
}

bool MobileControls::GetButtonUp(std::string_view key) const {
    const Ref<Button> button = First<Button>(key);
    return button && button->State == Button::ButtonState::End;
}

float MobileControls::GetZoom(std::string_view key) const {
    const Ref<Zoom> zoom = First<Zoom>(key);
    return zoom ? zoom->ZoomDelta : 0;
}

float MobileControls::GetRotation(std::string_view key) const {
    const Ref<Rotate> rotate = First<Rotate>(key);
    return rotate ? rotate->RotateAngle : 0;
}

Vec2 MobileControls::GetPan(std::string_view key) const {
    const Ref<Pan> pan = First<Pan>(key);
    return pan && pan->Operations >= 4 ? pan->PanPosition : Vec2{};
}

void MobileControls::LoadLayout(Layout layout) {
    // Layout::FPS gives "Config/MobileLayouts/FPSLayout".
    const std::string path = fmt::format("Config/MobileLayouts/{}Layout", EnumName(layout));
    const Ref<TextAsset> text = Assets::TryLoad<TextAsset>(path);
    if (!text || text->Text.empty()) return;
    try {
        const Json parsed = GlobalComponent::QuiloSerializier::JSONDeserialize(text->Text);
        // A text that parses to something other than an object leaves the present controls alone.
        if (parsed.IsObject()) Deserialize(parsed);
    } catch (const std::exception& fault) {
        // By now the entries before the faulty one may have their controls, so all are removed
        // instead of leaving half a layout. The fault is logged and goes no further.
        for (const Ref<BaseControl>& control : Controls()) control->Remove();
        Log::Error("the touch layout {} is invalid: {}", path, fault.what());
    }
}

// Removes the old controls before it reads the first entry and throws on a bad one, so a direct
// caller must deal with a partly built layout, as LoadLayout does.
void MobileControls::Deserialize(const Json& layout) {
    LeftPanelIndex = RightPanelIndex = 0;
    for (const Ref<BaseControl>& control : Controls()) control->Remove();
    for (const auto& [key, entry] : layout.AsObject()) {
        try {
            // The control is made with an empty name first, and its entry then fills in the
            // values.
            AddOfType(Entry::Enum<ControlType>(entry, "Type"))->DeserializeJSON(entry);
        } catch (const std::exception& fault) {
            // The entry's key serves only to say where the fault lies.
            throw Error("entry {}: {}", key, fault.what());
        }
    }
}

Json MobileControls::Serialize() const {
    Json layout = Json::Members{};
    int index = 0;
    // The keys are running numbers in the order of Controls(): "0", "1" and so on.
    for (const Ref<BaseControl>& control : Controls()) layout[std::to_string(index++)] = control->SerializeJSON();
    return layout;
}

Ref<BaseControl> MobileControls::AddOfType(ControlType type) {
    switch (type) {
        case ControlType::Stick: return Add<Stick>("");
        case ControlType::CameraPanel: return Add<CameraPanel>("");
        case ControlType::Button: return CreateButton("");
        case ControlType::Zoom: return CreateZoom("");
        case ControlType::Rotate: return CreateRotation("");
        case ControlType::Pan: return CreatePan("");
        case ControlType::None: break;
    }
    // Reached by None and also by a number that is no member, since Entry::Enum casts numbers
    // unchecked.
    throw Error("a control needs a kind");
}

template <class T>
Ref<T> MobileControls::Add(const std::string& name) {
    const Ref<T> control = Host().Add<T>();
    // Goes through GetTouchProcessor so that a control can be added even before the registry has
    // set itself up.
    control->Init(GetTouchProcessor());
    control->InputKey0 = name;
    return control;
}

Ref<Button> MobileControls::CreateButton(const std::string& name) { return Add<Button>(name); }
Ref<Zoom> MobileControls::CreateZoom(const std::string& name) { return Add<Zoom>(name); }
Ref<Rotate> MobileControls::CreateRotation(const std::string& name) { return Add<Rotate>(name); }
Ref<Pan> MobileControls::CreatePan(const std::string& name) { return Add<Pan>(name); }

Ref<BaseControl> MobileControls::CreateMasterControl(const std::string& axis0, const std::string& axis1,
                                                     ControlType type, ControlSide side) {
    // Comes first, because once the new control has its side it would be removed with the others.
    RemoveMasterControl(side);
    const Ref<BaseControl> control =
        type == ControlType::Stick ? Ref<BaseControl>(Add<Stick>(axis0)) : Ref<BaseControl>(Add<CameraPanel>(axis0));
    control->InputKey1 = axis1;
    control->Side = side;
    return control;
}

void MobileControls::RemoveMasterControl(ControlSide side) {
    for (const Ref<BaseControl>& control : Controls()) {
        // Looks at the side alone, so a control of whatever kind goes if it carries this side.
        if (control->Side == side) control->Remove();
    }
}

void MobileControls::RemoveControl(Ref<BaseControl> control) {
    if (control) control->Remove();
}

// Copies place, size, pictures and the toggle setting; names, hold and drag settings stay the
// target's own.
void MobileControls::DuplicateButtonValues(Button& target, const Button& source) {
    DuplicateBasicValues(target, source);
    target.PreserveTextureRatio = source.PreserveTextureRatio;
    target.Toggle = source.Toggle;
    target.TextureDefault = source.TextureDefault;
    target.TexturePressed = source.TexturePressed;
    // The texture names have just changed, and the loaded pictures would otherwise still be the
    // old ones.
    target.LoadTextures();
}

void MobileControls::DuplicateBasicValues(BaseControl& target, const BaseControl& source) {
    target.Position = source.Position;
    target.Size = source.Size;
}

}  // namespace Game::Character::Touch
