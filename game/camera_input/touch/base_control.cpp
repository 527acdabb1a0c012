/*
 * Holds what the touch controls share: reading and writing a layout entry, turning screen
 * fractions into pixels, and reaching the finger slots that a control has claimed. A control must
 * be given its touch processor through Init before it looks at a slot. Derived controls extend the
 * JSON methods with their own values and use the geometry to decide which fingers landed on them.
 */
#include "engine/dev/dev_gui.hpp"
#include "engine/os/screen.hpp"
#include "engine/ui/sprite.hpp"
#include "game/camera_input/touch/controls.hpp"
#include "game/camera_input/touch/layout_entry.hpp"

using namespace engine;

namespace Game::Character::Touch {

namespace Entry {

// The result points into the entry, so it is valid no longer than the entry is.
const Json& Required(const Json& entry, std::string_view key) {
    const Json* value = entry.Find(key);
    if (!value) throw Error("the entry has no \"{}\"", key);
    return *value;
}

float Float(const Json& entry, std::string_view key) { return Required(entry, key).AsFloat(); }
int Int(const Json& entry, std::string_view key) { return static_cast<int>(Required(entry, key).AsInteger()); }
bool Bool(const Json& entry, std::string_view key) { return Required(entry, key).AsBool(); }
std::string Text(const Json& entry, std::string_view key) { return Required(entry, key).AsString(); }

}  // namespace Entry

DESCRIBE(BaseControl) {
    FIELDS(Position, Size, PreserveTextureRatio, Side, DisableInputGroup, InputKey0, InputKey1, HideGUI, Priority);
    STATE(TouchIndex, TouchIndexAux, OperationTimer, Active, Operating, Operations);
    GETTERS(Type, GetInputAxis);
}

// Keeps just the address, so the processor must outlive the control.
void BaseControl::Init(TouchProcessor& touches) { processor = &touches; }

// Side and Type are written as names, but InputGroup as its number. Type is written for whoever
// reads the layout; DeserializeJSON does not read it back.
Json BaseControl::SerializeJSON() const {
    return Json::Members{{"PositionX", Position.x},
                         {"PositionY", Position.y},
                         {"SizeX", Size.x},
                         {"SizeY", Size.y},
                         {"PreserveTextureRatio", PreserveTextureRatio},
                         {"Side", EnumName(Side)},
                         {"Type", EnumName(Type())},
                         {"InputGroup", static_cast<int>(DisableInputGroup)},
                         {"TouchIndex", TouchIndex},
                         {"TouchIndexAux", TouchIndexAux},
                         {"InputKey0", InputKey0},
                         {"InputKey1", InputKey1},
                         {"HideGUI", HideGUI},
                         {"Priority", Priority}};
}

// The fields are set one after another, so an entry that throws halfway leaves the earlier ones
// already changed.
void BaseControl::DeserializeJSON(const Json& entry) {
    Position = {Entry::Float(entry, "PositionX"), Entry::Float(entry, "PositionY")};
    Size = {Entry::Float(entry, "SizeX"), Entry::Float(entry, "SizeY")};
    PreserveTextureRatio = Entry::Bool(entry, "PreserveTextureRatio");
    Side = Entry::Enum<ControlSide>(entry, "Side");
    DisableInputGroup = Entry::Enum<InputGroup>(entry, "InputGroup");
    // Claims are part of the entry, so loading a layout replaces the control's current ones.
    TouchIndex = Entry::Int(entry, "TouchIndex");
    TouchIndexAux = Entry::Int(entry, "TouchIndexAux");
    InputKey0 = Entry::Text(entry, "InputKey0");
    InputKey1 = Entry::Text(entry, "InputKey1");
    HideGUI = Entry::Bool(entry, "HideGUI");
    Priority = Entry::Int(entry, "Priority");
}

// On a screen of 1000 by 500, a position of (0.5, 0.2) and a size of (0.1, 0.1) give a box at
// (500, 100) that is 100 wide and 50 high.
Rect BaseControl::GuiRect() const {
    const Vec2 screen = Screen::Size();
    return {Position.x * screen.x, Position.y * screen.y, Size.x * screen.x, Size.y * screen.y};
}

// Touches count y from the bottom and the box from the top, so y is flipped first. On a screen 500
// high, a touch at y 380 is tested as 120.
bool BaseControl::Contains(Vec2 point) const { return GuiRect().Contains({point.x, Screen::Size().y - point.y}); }

TouchProcessor& BaseControl::Touches() const {
    if (!processor) throw Error("the touch control {} was never initialised", Host().Path());
    return *processor;
}

SimTouch* BaseControl::Claimed(int index) const {
    // A negative index returns before the processor is needed, so an unclaimed slot gives none
    // even on a control without Init. An index past the current slots also gives none.
    if (index < 0 || index >= Touches().GetTouchCount()) return nullptr;
    SimTouch& touch = Touches().GetTouch(index);
    return touch.Valid() ? &touch : nullptr;
}

void BaseControl::DrawArea(std::string_view label) const {
    // Hides the drawing alone; Contains does not look at this flag.
    if (HideGUI) return;
    const Rect area = GuiRect();
    DevGui::Frame(DevGui::FromTop(area.Min(), area.Size()), label);
}

Ref<Sprite> BaseControl::LoadTexture(const std::string& name) {
    return name.empty() ? nullptr : Assets::TryLoad<Sprite>("MobileResources/" + name);
}

}  // namespace Game::Character::Touch
