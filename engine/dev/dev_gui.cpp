/*
 * Runs the developer overlay, a set of immediate-mode windows over the game, in three steps.
 * `TakePointer` works in the input phase and claims the presses and keys meant for the overlay,
 * judging by the windows of the last frame built. `BuildFrame` works in the layout phase: it feeds
 * the library its input and runs the registered panels, and the drawing functions below act only
 * while it has `framed` set. `Paint` hands the finished triangles to the screen batches. Labels,
 * areas and texts stay listed until the next frame is built, for the queries at the end.
 */
#include "engine/dev/dev_gui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cstring>

#include "engine/engine.hpp"
#include "engine/input/input_state.hpp"
#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/painters.hpp"
#include "engine/render/texture.hpp"

// Dear ImGui only builds the triangles; they are drawn by the engine's own screen batches, in pixels from the
// bottom left, while the library works from the top left.

namespace engine::DevGui {
namespace {

constexpr int kOverlayOrder = 1000;
// The library needs a time step above zero, so a frame that reports 0 seconds is passed on as
// 0.0001.
constexpr float kShortestFrame = 1e-4f;
const ImVec2 kWindowSize{330, 420};
constexpr float kWindowGap = 10;
/// The first two windows stand side by side in the right half of the screen, clear of the crosshair in its middle.
constexpr int kWindowsInHalf = 2;
constexpr float kWindowTop = 130;

using PanelList = std::multimap<std::pair<int, std::string>, void (*)()>;

// The map lives inside a function so that it exists as soon as the first panel registers, even
// from the constructor of a static object that runs before the statics here.
PanelList& Panels() {
    static PanelList panels;
    return panels;
}

// Something drawn in the frame, with its area in pixels from the bottom left.
struct Shown {
    std::string label;
    Rect area;
};

/// Where the overlay's pointer is and what it does, taken from the input before the game reads it.
struct OverlayPointer {
    /// Pixels from the bottom left. A captured mouse moves it by its motion.
    Vec2 position;
    bool down = false;
    float wheel = 0;
    // Set while the mouse is captured, when the library draws a cursor of its own.
    bool drawn = false;
    // False until the pointer has had a first position.
    bool placed = false;
    /// Pressed over a window, so the overlay keeps it until it is let go.
    bool ownsPress = false;
};

// The library's context and what is kept between frames. It must not be copied: the destructor
// destroys the context, and the library holds the address of the font texture.
struct Overlay {
    Overlay() : context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name the library neither loads nor saves window places, so each new
        // context starts from the first-use places that `Begin` gives.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Builds the font atlas, which has to exist before the first frame. The pixels still
        // belong to the library, hence the copy into an image of the engine's.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Image image(width, height);
        std::memcpy(image.Data(), pixels, static_cast<std::size_t>(width) * height * sizeof(Pixel));
        font = std::make_unique<Texture>(std::move(image));
        // The address of the texture is its id. `Paint` casts every id back to a `Texture`, so
        // nothing else may be given to the library as one.
        io.Fonts->SetTexID(font.get());
    }
    // The context goes first, and the font that it points to follows with the members.
    ~Overlay() { ImGui::DestroyContext(context); }
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    ImGuiContext* context;
    std::unique_ptr<Texture> font;
    // True only while the panels run.
    bool framed = false;
    // Set by the first finished frame and never cleared; before that there is nothing to paint.
    bool rendered = false;
    // The controls of the frame, in the order they were drawn.
    std::vector<Shown> items;
    // Titles without their "##" part, in the order begun. A window begun twice is listed twice.
    std::vector<std::string> windows;
    /// How many colours each open window pushed.
    std::vector<int> skins;
    // What `TakePointer` tests the pointer against: the visible windows, and the controls set
    // straight on the screen.
    std::vector<Shown> windowAreas;
    std::vector<std::string> texts;
    OverlayPointer pointer;
    /// A control or a window is being pressed or dragged.
    bool busy = false;
    /// A text field is being written in.
    bool typing = false;
};

PerRun<Overlay> overlay;

/// Null outside a frame of the overlay, so that the calls do nothing there.
Overlay* Framed() {
    Overlay* open = overlay.Peek();
    return open && open->framed ? open : nullptr;
}

float ScreenHeight() { return ImGui::GetIO().DisplaySize.y; }

// The lower corner has the larger y in the library's coordinates and gives the rectangle its
// origin. On a screen 600 high, corners at y 100 and 150 become a y of 450 and a height of 50.
Rect FromTopLeft(ImVec2 min, ImVec2 max) { return {min.x, ScreenHeight() - max.y, max.x - min.x, max.y - min.y}; }

/// Keeps where the last control lay, under its label without any hidden "##" part, or under that part alone when
/// nothing of the label shows.
bool Shows(const std::string& label, bool result) {
    // The control must be drawn already, as this asks for the rectangle of the last item. Passing
    // its call as the `result` argument sees to that.
    if (Overlay* open = Framed()) {
        const std::size_t hidden = label.find("##");
        // "Save" and "Save##2" are both noted as "Save", and "##pick" as "pick".
        const std::string name = hidden == 0 ? label.substr(2) : label.substr(0, hidden);
        open->items.push_back({name, FromTopLeft(ImGui::GetItemRectMin(), ImGui::GetItemRectMax())});
    }
    return result;
}

// A pointer that is `pressed` without being `held` counts as well, so a tap shorter than a frame
// still shows as down once.
bool IsDown(const Pointer& pointer) { return (pointer.held || pointer.pressed) && !pointer.cancelled; }

/// The first finger, or else the mouse. A captured mouse is no pointer of the game's, but the overlay's pointer follows
/// it, so that a developer can use the windows in play.
void FollowPointer(OverlayPointer& pointer, InputState& input) {
    const std::vector<Pointer> fingers = input.RawFingers();
    pointer.drawn = false;
    if (!fingers.empty()) {
        pointer.position = fingers.front().position;
        pointer.down = IsDown(fingers.front());
    } else if (input.mouseCaptured) {
        // With no earlier position to move from, a captured pointer starts in the middle of the
        // screen. After that the motion adds up, and the clamp keeps it from wandering out of
        // reach.
        if (!pointer.placed) pointer.position = Screen::Size() / 2.0f;
        pointer.position = glm::clamp(pointer.position + input.MouseMotion(), Vec2(), Screen::Size());
        pointer.down = input.RawKey(KeyCode::MouseLeft).Held();
        pointer.drawn = true;
    } else {
        pointer.position = input.MousePointer().position;
        pointer.down = IsDown(input.MousePointer());
    }
    pointer.wheel = input.Wheel();
    pointer.placed = true;
}

/// What the overlay's windows lie over is theirs: a press that lands on one, the wheel turned over one, and the
/// motion while a control is dragged. A press that the game began stays the game's.
void TakePointer() {
    if (!Run::Developer()) return;
    Overlay& open = *overlay;
    InputState& input = InputState::OfRun();
    OverlayPointer& pointer = open.pointer;
    // Kept before `FollowPointer` overwrites it, to tell the moment of pressing from holding.
    const bool wasDown = pointer.down;
    FollowPointer(pointer, input);
    // These are the areas of the last frame built, since the windows of this one do not exist yet.
    const bool over = std::ranges::any_of(open.windowAreas,
                                          [&](const Shown& window) { return window.area.Contains(pointer.position); });
    if (open.typing) input.ClaimKeyboard();
    if (pointer.down && !wasDown && over) pointer.ownsPress = true;
    // The last part covers a pointer that merely rests over a window, so that turning the wheel
    // there does not reach the game.
    const bool claimed = pointer.ownsPress || open.busy || (over && !pointer.down);
    // Cleared only after `claimed` is worked out, so the frame of the release is still claimed and
    // the game does not see the end of a press whose start was kept from it.
    if (!pointer.down) pointer.ownsPress = false;
    if (!claimed) return;
    const std::vector<Pointer> fingers = input.RawFingers();
    if (fingers.empty()) {
        input.ClaimMouse(open.busy);
    } else {
        input.ClaimFinger(fingers.front().id);
    }
}

// Right after the input of the frame is read, before anything else uses it.
constexpr int kClaimOrder = -9999;
const PhaseWork kClaim(Phase::Input, "developer overlay", &TakePointer, kClaimOrder);

/// The keys that edit a text field, by the library's names and ours.
const std::array<std::pair<ImGuiKey, const char*>, 11> kEditingKeys{{{ImGuiKey_Tab, "Tab"},
                                                                     {ImGuiKey_LeftArrow, "Left"},
                                                                     {ImGuiKey_RightArrow, "Right"},
                                                                     {ImGuiKey_UpArrow, "Up"},
                                                                     {ImGuiKey_DownArrow, "Down"},
                                                                     {ImGuiKey_Home, "Home"},
                                                                     {ImGuiKey_End, "End"},
                                                                     {ImGuiKey_Delete, "Delete"},
                                                                     {ImGuiKey_Backspace, "Backspace"},
                                                                     {ImGuiKey_Enter, "Return"},
                                                                     {ImGuiKey_Escape, "Escape"}}};

void FeedKeyboard(ImGuiIO& io) {
    InputState& input = InputState::OfRun();
    for (const auto& [key, name] : kEditingKeys) {
        const int code = static_cast<int>(KeyCodeOf(name));
        // `KeyMap` says which place in `KeysDown` belongs to a key of the library. The engine's
        // key code serves as that place, so the codes listed above must lie within the array.
        io.KeyMap[key] = code;
        io.KeysDown[code] = input.RawKey(static_cast<KeyCode>(code)).Held();
    }
    const auto held = [&](const char* left, const char* right) {
        return input.RawKey(KeyCodeOf(left)).Held() || input.RawKey(KeyCodeOf(right)).Held();
    };
    io.KeyShift = held("Left Shift", "Right Shift");
    io.KeyCtrl = held("Left Ctrl", "Right Ctrl");
    // Text arrives as characters, apart from the keys, so that layout and shift are already
    // applied.
    io.AddInputCharactersUTF8(input.Typed().c_str());
}

// Needs `DisplaySize` to be set for this frame, because the y is flipped against it.
void FeedPointer(ImGuiIO& io, const OverlayPointer& pointer) {
    io.MousePos = {pointer.position.x, io.DisplaySize.y - pointer.position.y};
    io.MouseDown[0] = pointer.down;
    io.MouseWheel = pointer.wheel;
    io.MouseDrawCursor = pointer.drawn;
}

/// Holds the controls set straight on the screen, behind the other windows; only the controls are the overlay's.
constexpr const char* kScreenWindow = "##screen";

/// Every window of the frame, lists that drop from a control too.
void NoteWindowAreas(Overlay& open) {
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        // The context also remembers windows that were not drawn in this frame; their old areas
        // would go on taking presses from the game.
        if (!window->Active || window->Hidden || window->IsFallbackWindow) continue;
        // This window covers the whole screen, so counting it would claim every press. `OnScreen`
        // notes the area of each control in it instead.
        if (std::string_view(window->Name) == kScreenWindow) continue;
        const std::string_view name = window->Name;
        const ImVec2 corner = window->Pos;
        open.windowAreas.push_back({std::string(name.substr(0, name.find("##"))),
                                    FromTopLeft(corner, {corner.x + window->Size.x, corner.y + window->Size.y})});
    }
}

/// A press on the screen's own window that misses its controls makes ImGui hold that window as if to move it; that
/// press is the game's.
bool PressedBesideScreenControls() {
    const ImGuiWindow* screen = ImGui::FindWindowByName(kScreenWindow);
    return screen && ImGui::GetActiveID() == screen->MoveId;
}

void BuildFrame() {
    if (!Run::Developer()) return;
    Overlay& open = *overlay;
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size = Screen::Size();
    // Set before `FeedPointer`, which reads it.
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
    FeedPointer(io, open.pointer);
    FeedKeyboard(io);
    open.items.clear();
    open.windows.clear();
    // Cleared ahead of the panels, because screen controls add to it while they run and
    // `NoteWindowAreas` adds the windows afterwards.
    open.windowAreas.clear();
    open.texts.clear();
    ImGui::NewFrame();
    open.framed = true;
    // Lower numbers draw first, and panels with the same number go by name.
    for (const auto& [key, draw] : Panels()) draw();
    open.framed = false;
    // Known only after the panels have run, since a control becomes active while it is being
    // drawn. `TakePointer` uses this and `typing` in the next input phase.
    open.busy = ImGui::IsAnyItemActive() && !PressedBesideScreenControls();
    open.typing = io.WantTextInput;
    ImGui::Render();
    NoteWindowAreas(open);
    open.rendered = true;
}

const PhaseWork kFrame(Phase::Layout, "developer overlay", &BuildFrame, kOverlayOrder);

// The shift brings a channel down to the lowest eight bits and the cast drops the rest, whichever
// order the library packs them in.
Pixel PixelOf(ImU32 color) {
    return {static_cast<std::uint8_t>(color >> IM_COL32_R_SHIFT), static_cast<std::uint8_t>(color >> IM_COL32_G_SHIFT),
            static_cast<std::uint8_t>(color >> IM_COL32_B_SHIFT), static_cast<std::uint8_t>(color >> IM_COL32_A_SHIFT)};
}

void Paint(ScreenBatches& batches) {
    const Overlay* open = overlay.Peek();
    // The painter may be called before any frame was finished, or when there is no overlay at all.
    if (!open || !open->rendered) return;
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) return;
    const float height = data->DisplaySize.y;
    std::vector<ScreenVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& drawList = *data->CmdLists[list];
        vertices.clear();
        for (const ImDrawVert& corner : drawList.VtxBuffer) {
            // Both y and the texture's v change direction: a v of 0.25 becomes 0.75.
            vertices.push_back(
                {{corner.pos.x, height - corner.pos.y}, {corner.uv.x, 1 - corner.uv.y}, PixelOf(corner.col)});
        }
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            // A command with a callback stands for a function to run, not for triangles.
            if (command.UserCallback || command.ElemCount == 0) continue;
            indices.clear();
            for (unsigned index = 0; index < command.ElemCount; ++index) {
                // A command's indices count from its own `VtxOffset`, while the batch gets the
                // vertices of the whole list: index 5 with an offset of 100 is vertex 105.
                indices.push_back(drawList.IdxBuffer[static_cast<int>(command.IdxOffset + index)] + command.VtxOffset);
            }
            // The clip holds left, top, right and bottom. On a screen 600 high, (10, 20, 110, 70)
            // becomes x 10, y 530, width 100 and height 50.
            const ImVec4 clip = command.ClipRect;
            batches.Add(vertices, indices,
                        {.texture = static_cast<const Texture*>(command.GetTexID()),
                         .scissor = Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y}});
        }
    }
}

const ScreenPainter kPainter(&Paint, kOverlayOrder);

}  // namespace

// Panels with the same number and name are both kept. Nothing removes a panel again, so `draw`
// must stay callable for as long as frames are built.
Panel::Panel(const char* name, void (*draw)(), int order) { Panels().emplace(std::pair(order, name), draw); }

// False means that no frame is open, or that the window is collapsed or out of view. `End` should
// follow either way: the library wants one for every `Begin`, and outside a frame it does nothing.
bool Begin(const std::string& title) {
    Overlay* open = Framed();
    if (!open) return false;
    // New windows stand side by side along the right edge, clear of the game's bars.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // A window that two panels fill is begun twice, and takes one place.
    std::vector<std::string> distinct = open->windows;
    // `unique` drops only equal neighbours, hence the sorting, which is done on a copy so that
    // `windows` keeps its order.
    std::ranges::sort(distinct);
    const auto places = std::ranges::distance(distinct.begin(), std::unique(distinct.begin(), distinct.end()));
    // On a screen 1280 wide this gives (640 - 10) / 2 - 10 = 305. The first window then starts at
    // 1280 - 315 = 965 and the second at 650, just right of the middle at 640.
    const float halfWidth = (screen.x / 2 - kWindowGap) / kWindowsInHalf - kWindowGap;
    const ImVec2 size{std::clamp(halfWidth, 0.0f, kWindowSize.x), kWindowSize.y};
    const float left = screen.x - (size.x + kWindowGap) * static_cast<float>(places + 1);
    // Further windows go on to the left until the edge stops them: on that screen the fifth would
    // start at -295 and is put at 0. The condition applies the place only when the window first
    // appears, so one that was dragged stays where it was left.
    ImGui::SetNextWindowPos({std::max(left, 0.0f), kWindowTop}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
    open->windows.push_back(title.substr(0, title.find("##")));
    // Every `Begin` adds an entry, even of 0, because `End` takes one off each time.
    open->skins.push_back(0);
    return ImGui::Begin(title.c_str());
}

namespace {

// Fills a style of its own and pushes all its colours over the current ones. The number returned
// lets `End` take back exactly as many, so other windows keep their look.
int PushSkin(Skin skin) {
    ImGuiStyle look;
    switch (skin) {
        case Skin::Dark: ImGui::StyleColorsDark(&look); break;
        case Skin::Light: ImGui::StyleColorsLight(&look); break;
        case Skin::Classic: ImGui::StyleColorsClassic(&look); break;
    }
    for (int color = 0; color < ImGuiCol_COUNT; ++color) ImGui::PushStyleColor(color, look.Colors[color]);
    return ImGuiCol_COUNT;
}

}  // namespace

// `area` says where the window first opens and is then overwritten with where it really lies, so a
// caller that passes the same variable each frame follows the window as it is moved or resized.
bool Begin(const std::string& title, Rect& area, Skin skin) {
    Overlay* open = Framed();
    if (!open) return false;
    // The library wants the top edge: on a screen 600 high, a y of 100 and a height of 200 put it
    // at 300.
    ImGui::SetNextWindowPos({area.x, ScreenHeight() - area.y - area.height}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({area.width, area.height}, ImGuiCond_FirstUseEver);
    open->windows.push_back(title.substr(0, title.find("##")));
    open->skins.push_back(PushSkin(skin));
    const bool shown = ImGui::Begin(title.c_str());
    const ImVec2 corner = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    area = FromTopLeft(corner, {corner.x + size.x, corner.y + size.y});
    return shown;
}

bool Begin(const std::string& title, Rect area, bool bare) {
    Overlay* open = Framed();
    if (!open) return false;
    // `Always` sets the place in every frame, so here the caller's area wins over any dragging.
    ImGui::SetNextWindowPos({area.x, ScreenHeight() - area.y - area.height}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({area.width, area.height}, ImGuiCond_Always);
    open->windows.push_back(title.substr(0, title.find("##")));
    open->skins.push_back(0);
    const ImGuiWindowFlags flags = bare ? ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove : 0;
    const bool shown = ImGui::Begin(title.c_str(), nullptr, flags);
    // A bare window is a list or a menu, which stands over the others.
    if (bare) ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    return shown;
}

// Must pair with a `Begin` of the same frame, since it reads the last entry of `skins`.
void End() {
    Overlay* open = Framed();
    if (!open) return;
    ImGui::End();
    ImGui::PopStyleColor(open->skins.back());
    open->skins.pop_back();
}

void Text(std::string_view text) {
    Overlay* open = Framed();
    if (!open) return;
    // The end is passed along because a view need not finish with a null character.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    // Noted even when the window is collapsed and nothing of the text is drawn.
    open->texts.emplace_back(text);
}

// Here and in the controls below, `&&` stops before the library is called outside a frame, when it
// has no window to put a control in. A width of 0 fits the label.
bool Button(const std::string& label, float width) {
    return Framed() && Shows(label, ImGui::Button(label.c_str(), {width, 0}));
}

bool Checkbox(const std::string& label, bool& value) {
    return Framed() && Shows(label, ImGui::Checkbox(label.c_str(), &value));
}

// The limits hold for dragging. Ctrl and a click turn the slider into a text field, where a number
// beyond them can be typed, so a caller that relies on the range must clamp.
bool Slider(const std::string& label, float& value, float low, float high) {
    return Framed() && Shows(label, ImGui::SliderFloat(label.c_str(), &value, low, high));
}

bool Drag(const std::string& label, float& value, float speed) {
    return Framed() && Shows(label, ImGui::DragFloat(label.c_str(), &value, speed));
}

bool Drag(const std::string& label, int& value) {
    return Framed() && Shows(label, ImGui::DragInt(label.c_str(), &value));
}

bool Edit(const std::string& label, float& value) {
    // The two zeros are the step sizes and leave out the plus and minus buttons. `%g` drops
    // trailing zeros, so 1.5 does not show as 1.500.
    return Framed() && Shows(label, ImGui::InputFloat(label.c_str(), &value, 0, 0, "%g"));
}

bool Edit(const std::string& label, std::string& text) {
    if (!Framed()) return false;
    constexpr std::size_t kLongest = 256;
    std::array<char, kLongest> buffer{};
    // The library edits a buffer of fixed length. At most 255 bytes are copied into the zeroed
    // array, so a null character always ends them.
    text.copy(buffer.data(), std::min(text.size(), kLongest - 1));
    if (!Shows(label, ImGui::InputText(label.c_str(), buffer.data(), buffer.size()))) return false;
    // Reached only when the field was changed in this frame; until then `text` is left alone.
    text = buffer.data();
    return true;
}

void NextWidth(float width) {
    if (Framed()) ImGui::SetNextItemWidth(width);
}

float RowWidth() { return Framed() ? ImGui::GetContentRegionAvail().x : 0; }

bool Selectable(const std::string& label, bool selected) {
    return Framed() && Shows(label, ImGui::Selectable(label.c_str(), selected));
}

bool Combo(const std::string& label, std::string& value, const std::vector<std::string>& choices) {
    // `BeginCombo` is true only while the list is open, and only then may `EndCombo` be called, so
    // a closed list returns here.
    if (!Framed() || !Shows(label, ImGui::BeginCombo(label.c_str(), value.c_str()))) return false;
    bool changed = false;
    for (const std::string& choice : choices) {
        // Each choice is a control of its own, which `ItemArea` can find by its label. Picking the
        // current choice again reports no change.
        if (Selectable(choice, choice == value) && choice != value) {
            value = choice;
            changed = true;
        }
    }
    ImGui::EndCombo();
    return changed;
}

bool Scroller(const std::string& label, float& value, float low, float high, Vec2 size) {
    return Framed() && Shows(label, ImGui::VSliderFloat(label.c_str(), {size.x, size.y}, &value, low, high));
}

bool TextField(const std::string& label, std::string& text) {
    if (!Framed()) return false;
    constexpr std::size_t kLongestText = 256;
    std::array<char, kLongestText> buffer{};
    // `copy` stops at the end of the text by itself; the limit leaves the last byte of the buffer
    // zero.
    text.copy(buffer.data(), buffer.size() - 1);
    if (!Shows(label, ImGui::InputText(label.c_str(), buffer.data(), buffer.size()))) return false;
    text = buffer.data();
    return true;
}

void Box(const std::string& label, std::string_view text, Vec2 size) {
    Overlay* open = Framed();
    if (!open) return;
    // The result is not needed, because `EndChild` has to follow whether or not the child is
    // visible.
    ImGui::BeginChild(label.c_str(), {size.x, size.y}, true);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndChild();
    open->texts.emplace_back(text);
}

// Within a frame `EndScroll` must follow even when this returns false.
bool BeginScroll(const std::string& label, Vec2 size, Vec2& scroll) {
    if (!Framed()) return false;
    const bool shown = ImGui::BeginChild(label.c_str(), {size.x, size.y}, true);
    // Only reports how far the area is scrolled; a value passed in does not move it.
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    return shown;
}

void EndScroll() {
    if (Framed()) ImGui::EndChild();
}

// `TreePop` belongs after a true result only, since a closed node has opened no level to leave.
bool TreeNode(const std::string& label) { return Framed() && Shows(label, ImGui::TreeNode(label.c_str())); }

void TreePop() {
    if (Framed()) ImGui::TreePop();
}

// Asks about the control drawn last, so it has to come straight after that control.
bool Clicked() { return Framed() && ImGui::IsItemClicked(); }

void SameLine(float x) {
    if (Framed()) ImGui::SameLine(x);
}

void Separator() {
    if (Framed()) ImGui::Separator();
}

void Banner(std::string_view label, float height) {
    if (!Framed()) return;
    const ImVec2 size{ImGui::GetContentRegionAvail().x, height};
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max{min.x + size.x, min.y + size.y};
    // Drawing into the list takes up no room, so this reserves it and moves the next control
    // below. The corner is read beforehand, because this call moves the cursor.
    ImGui::Dummy(size);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_FrameBg));
    list.AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border));
    const ImVec2 text = ImGui::CalcTextSize(label.data(), label.data() + label.size());
    // Centres the text: 80 pixels of it in a banner 200 wide start 60 from the left.
    list.AddText({min.x + (size.x - text.x) / 2, min.y + (size.y - text.y) / 2}, ImGui::GetColorU32(ImGuiCol_Text),
                 label.data(), label.data() + label.size());
    Framed()->texts.emplace_back(label);
}

void PushId(const void* id) {
    // Keeps controls with the same label apart, as in the rows of a list, where the library would
    // take them for one. Each call needs its `PopId`.
    if (Framed()) ImGui::PushID(id);
}

void PopId() {
    if (Framed()) ImGui::PopID();
}

// Asks the screen and not the library for the height, so it also works outside a frame.
Rect FromTop(Vec2 topLeft, Vec2 size) { return {topLeft.x, Screen::Size().y - topLeft.y - size.y, size.x, size.y}; }

void Label(Rect area, std::string_view text) {
    Overlay* open = Framed();
    if (!open) return;
    const float height = ScreenHeight();
    const ImVec2 topLeft{area.x, height - area.y - area.height};
    const ImVec4 clip{topLeft.x, topLeft.y, topLeft.x + area.width, topLeft.y + area.height};
    // The foreground list lies over all windows. A null font and a size of 0 mean the current
    // ones, the later 0 means no wrapping, and the clip cuts off what does not fit in the area.
    ImGui::GetForegroundDrawList()->AddText(nullptr, 0, topLeft, IM_COL32_WHITE, text.data(), text.data() + text.size(),
                                            0, &clip);
    open->texts.emplace_back(text);
}

namespace {

// Without a background the game shows through, and without being brought to the front this window
// stays behind the others when a control in it is pressed.
constexpr ImGuiWindowFlags kScreenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                                          ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;

ImVec2 TopLeft(Rect area) { return {area.x, ScreenHeight() - area.y - area.height}; }

/// Runs `control` at the spot, inside the window that covers the whole screen behind the others.
template <class Control>
bool OnScreen(Rect area, const std::string& label, Control control) {
    if (!Framed()) return false;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // The padding counts at the moment the window begins, so it is pushed around `Begin` alone and
    // the control keeps its usual style.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    // Beginning the same name again within a frame adds to that window, so all screen controls
    // share one.
    ImGui::Begin(kScreenWindow, nullptr, kScreenFlags);
    ImGui::PopStyleVar();
    ImGui::SetCursorScreenPos(TopLeft(area));
    const bool result = Shows(label, control(ImVec2{area.width, area.height}));
    ImGui::End();
    // Kept under the whole label, with any "##" part, unlike the entry that `Shows` makes.
    Framed()->windowAreas.push_back({label, area});
    return result;
}

}  // namespace

bool Button(Rect area, const std::string& label) {
    return OnScreen(area, label, [&](ImVec2 size) { return ImGui::Button(label.c_str(), size); });
}

bool Toggle(Rect area, const std::string& label, bool& value) {
    return OnScreen(area, label, [&](ImVec2 size) {
        // The colour shows the state before the click; a flipped value is seen from the next frame
        // on.
        const bool on = value;
        if (on) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        const bool clicked = ImGui::Button(label.c_str(), size);
        if (on) ImGui::PopStyleColor();
        if (clicked) value = !value;
        return clicked;
    });
}

void Box(Rect area, std::string_view text, float fontSize) {
    Overlay* open = Framed();
    if (!open) return;
    // The background list lies behind all windows, so one of them can cover this box.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const ImVec2 topLeft = TopLeft(area);
    const ImVec2 bottomRight{topLeft.x + area.width, topLeft.y + area.height};
    list.AddRectFilled(topLeft, bottomRight, ImGui::GetColorU32(ImGuiCol_WindowBg), ImGui::GetStyle().WindowRounding);
    ImFont* font = ImGui::GetFont();
    const float size = fontSize > 0 ? fontSize : ImGui::GetFontSize();
    const ImVec2 extent = font->CalcTextSizeA(size, area.width, area.width, text.data(), text.data() + text.size());
    // Centred from top to bottom: text 16 high in an area of 40 starts 12 below its top. Text
    // taller than the area starts above it and is clipped at both ends.
    const ImVec2 start{topLeft.x + ImGui::GetStyle().FramePadding.x, topLeft.y + (area.height - extent.y) / 2};
    const ImVec4 clip{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    list.AddText(font, size, start, IM_COL32_WHITE, text.data(), text.data() + text.size(), area.width, &clip);
    open->texts.emplace_back(text);
}

void DrawTexture(Rect area, const Texture& texture) {
    if (!Framed()) return;
    const ImVec2 topLeft = TopLeft(area);
    // The list keeps only the address until `Paint` runs, so the texture must live at least that
    // long. The cast is there for the type of the library's id; `Paint` reads it as const again.
    ImGui::GetBackgroundDrawList()->AddImage(const_cast<Texture*>(&texture), topLeft,
                                             {topLeft.x + area.width, topLeft.y + area.height});
}

void Frame(Rect area, std::string_view label) {
    Overlay* open = Framed();
    if (!open) return;
    const ImVec2 min = TopLeft(area);
    const ImVec2 max{min.x + area.width, min.y + area.height};
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // The fill has an alpha of 90 out of 255, so the scene stays visible through it.
    list.AddRectFilled(min, max, IM_COL32(20, 24, 32, 90));
    list.AddRect(min, max, IM_COL32_WHITE, 0, 0, 2);
    const ImVec2 inset{min.x + 6, min.y + 4};
    const ImVec4 clip{min.x, min.y, max.x, max.y};
    list.AddText(nullptr, 0, inset, IM_COL32_WHITE, label.data(), label.data() + label.size(), 0, &clip);
    open->texts.emplace_back(label);
}

void Line(Vec3 from, Vec3 to, Color color) {
    const Ref<Camera> camera = Camera::Main();
    if (!Framed() || !camera) return;
    const Vec3 start = camera->WorldToScreen(from);
    const Vec3 end = camera->WorldToScreen(to);
    // A point with no positive depth is not in front of the camera, and its projection would land
    // in a misleading place. The line is then left out whole, not cut at the edge of view.
    if (start.z <= 0 || end.z <= 0) return;
    const Pixel pixel(color);
    ImGui::GetBackgroundDrawList()->AddLine({start.x, ScreenHeight() - start.y}, {end.x, ScreenHeight() - end.y},
                                            IM_COL32(pixel.r, pixel.g, pixel.b, pixel.a), 2);
}

void Box(Vec3 centre, Quat rotation, Vec3 size, Color color, bool solid) {
    const Ref<Camera> camera = Camera::Main();
    if (!Framed() || !camera) return;
    // Corner i has the high side on axis k where bit k of i is set.
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is 4 + 1, so it has the high side on the first and third axes and the low side
        // on the second.
        const Vec3 side{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        corners[i] = centre + rotation * (side * size);
    }
    if (!solid) {
        for (int i = 0; i < 8; ++i) {
            for (const int bit : {1, 2, 4}) {
                // An edge joins two corners that differ in one bit. Starting only from the corner
                // without that bit draws each of the 12 edges once; corner 0 gives 0-1, 0-2 and
                // 0-4.
                if (!(i & bit)) Line(corners[i], corners[i | bit], color);
            }
        }
        return;
    }
    // The corners go around each face, with one bit changing at every step: 0, 2, 6, 4. In the
    // order 0, 2, 4, 6 the outline would cross itself.
    constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    const Pixel pixel(color);
    // The faces are drawn in the order listed, without sorting by distance, so with a translucent
    // colour the far ones show through.
    for (const auto& face : kFaces) {
        ImVec2 points[4];
        bool seen = true;
        for (int k = 0; k < 4; ++k) {
            const Vec3 spot = camera->WorldToScreen(corners[face[k]]);
            // One corner that is not in front of the camera drops the whole face.
            seen = seen && spot.z > 0;
            points[k] = {spot.x, ScreenHeight() - spot.y};
        }
        if (seen) {
            ImGui::GetBackgroundDrawList()->AddConvexPolyFilled(points, 4,
                                                                IM_COL32(pixel.r, pixel.g, pixel.b, pixel.a));
        }
    }
}

void WireMesh(const MeshData& mesh, const Mat4& place, Color color) {
    if (!Framed()) return;
    // `at` throws for an index that has no position.
    const auto at = [&](std::uint32_t index) { return Vec3(place * Vec4(mesh.positions.at(index), 1)); };
    // Adding to `i` instead of subtracting from the size keeps an empty list from wrapping around.
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = at(mesh.indices[i]), b = at(mesh.indices[i + 1]), c = at(mesh.indices[i + 2]);
        Line(a, b, color);
        Line(b, c, color);
        Line(c, a, color);
    }
}

void Sphere(Vec3 centre, float radius, Color color) {
    if (!Framed()) return;
    constexpr int kSegments = 24;
    const auto around = [&](Vec3 first, Vec3 second, int step) {
        // Each step is 15 degrees. Step 24 comes back to the place of step 0, which closes the
        // circle.
        const float angle = 2 * kPi * static_cast<float>(step) / kSegments;
        return centre + (first * std::cos(angle) + second * std::sin(angle)) * radius;
    };
    const Vec3 axes[] = {kRight, kUp, kForward};
    for (int circle = 0; circle < 3; ++circle) {
        const Vec3 first = axes[circle];
        // The remainder wraps the last axis round to the first, giving the circles right-up,
        // up-forward and forward-right.
        const Vec3 second = axes[(circle + 1) % 3];
        for (int step = 0; step < kSegments; ++step)
            Line(around(first, second, step), around(first, second, step + 1), color);
    }
}

// Looks among the controls of the latest frame by the label that `Shows` kept, so without a hidden
// part. When several share a label, the first one drawn is found.
std::optional<Rect> ItemArea(std::string_view label) {
    const Overlay* open = overlay.Peek();
    if (!open) return std::nullopt;
    for (const Shown& item : open->items) {
        if (item.label == label) return item.area;
    }
    return std::nullopt;
}

std::optional<Rect> WindowArea(std::string_view title) {
    const Overlay* open = overlay.Peek();
    if (!open) return std::nullopt;
    // Controls set on the screen come before the windows in this list, so one whose label equals a
    // window's title is found first.
    for (const Shown& window : open->windowAreas) {
        if (window.label == title) return window.area;
    }
    return std::nullopt;
}

Vec2 PointerPosition() {
    const Overlay* open = overlay.Peek();
    return open ? open->pointer.position : Vec2();
}

std::vector<std::string> Windows() {
    const Overlay* open = overlay.Peek();
    return open ? open->windows : std::vector<std::string>{};
}

std::vector<std::string> Texts() {
    const Overlay* open = overlay.Peek();
    return open ? open->texts : std::vector<std::string>{};
}

}  // namespace engine::DevGui
