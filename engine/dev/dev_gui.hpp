#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Object;
class Texture;
struct MeshData;
}  // namespace engine

// The developer overlay: immediate-mode windows over the game, drawn only in a developer run (`Run::Developer`).
// Outside one, panels are never asked to draw and every call below does nothing.

namespace engine::DevGui {

/// Has `draw` called once a frame while the overlay is on. Define one at namespace scope.
struct Panel {
    Panel(const char* name, void (*draw)(), int order = 0);
};

/// The colours that a window is drawn in.
enum class Skin { Dark, Light, Classic };

/// A window; call `End` whatever this returns. False while it is folded.
bool Begin(const std::string& title);
/// A window in a look of its own, first at `area` (pixels from the bottom left), which then follows it as it is
/// dragged and sized.
bool Begin(const std::string& title, Rect& area, Skin skin);
/// A window that stands in this spot of the screen, in pixels from the bottom left, whatever the person did to it.
/// A bare one has no title bar and stands over the other windows.
bool Begin(const std::string& title, Rect area, bool bare = false);
void End();

void Text(std::string_view text);
/// A width of 0 fits the label.
bool Button(const std::string& label, float width = 0);
bool Checkbox(const std::string& label, bool& value);
bool Slider(const std::string& label, float& value, float low, float high);
bool Drag(const std::string& label, float& value, float speed = 0.1f);
bool Drag(const std::string& label, int& value);
/// Fields to type in.
bool Edit(const std::string& label, float& value);
bool Edit(const std::string& label, std::string& text);
/// The width of the next control; 0 for the window's default, a negative one leaves that much of the row free.
void NextWidth(float width);
/// Pixels left in the current row of the window.
float RowWidth();
bool Selectable(const std::string& label, bool selected);
/// A text picked from a list that opens under it; true when a pick changed it.
bool Combo(const std::string& label, std::string& value, const std::vector<std::string>& choices);
/// An upright slider.
bool Scroller(const std::string& label, float& value, float low, float high, Vec2 size);
/// A line of text that the keyboard writes in once it is clicked; true when it changed. While it is written in, the
/// keys are the overlay's.
bool TextField(const std::string& label, std::string& text);
/// Text in a frame.
void Box(const std::string& label, std::string_view text, Vec2 size);
/// A framed region that scrolls what is drawn in it up to `EndScroll`, which is due whatever this returns; `scroll`
/// follows it.
bool BeginScroll(const std::string& label, Vec2 size, Vec2& scroll);
void EndScroll();
/// Call `TreePop` only when this returns true.
bool TreeNode(const std::string& label);
void TreePop();
/// Whether the last control was clicked in this frame.
bool Clicked();
/// The next control goes on the same row, at `x` pixels from the window's left edge when `x` is above 0.
void SameLine(float x = 0);
void Separator();
/// A framed box across the window, with its label in the middle.
void Banner(std::string_view label, float height);
/// Labels from here to `PopId` are told apart from the same labels elsewhere.
void PushId(const void* id);
void PopId();

/// A spot given from the top left of the screen, in pixels from its bottom left.
Rect FromTop(Vec2 topLeft, Vec2 size);

/// Plain text in a spot of the screen, in pixels from the bottom left, cut at its edges.
void Label(Rect area, std::string_view text);

// Controls in a spot of the screen, outside any window and behind all of them, in pixels from the bottom left. Each
// reports its label to `ItemArea` as the windows' controls do.

bool Button(Rect area, const std::string& label);
/// A button that stays down while `value` is set; a click flips it.
bool Toggle(Rect area, const std::string& label, bool& value);
/// A shaded panel with text, at `fontSize` pixels, beginning at its middle left.
void Box(Rect area, std::string_view text, float fontSize = 0);
/// The whole texture stretched over the spot.
void DrawTexture(Rect area, const Texture& texture);
/// A see-through framed spot with its label at the top left.
void Frame(Rect area, std::string_view label);

/// Shows this object in the inspector's window.
void Choose(Object& object);
/// The object in the inspector's window, or none.
Object* Chosen();

/// A line in the world, drawn over everything for this frame, as seen by the main camera.
void Line(Vec3 from, Vec3 to, Color color);
/// A wire ball in the world: its three great circles.
void Sphere(Vec3 centre, float radius, Color color);
/// A box in the world: its edges, or its faces when solid.
void Box(Vec3 centre, Quat rotation, Vec3 size, Color color, bool solid = false);
/// The edges of a mesh's triangles, placed in the world by a matrix.
void WireMesh(const MeshData& mesh, const Mat4& place, Color color);

/// Where this frame's control of this label lay (for a label that shows nothing, its hidden part after "##"), in pixels
/// from the bottom left; none if it was not shown.
std::optional<Rect> ItemArea(std::string_view label);
/// Where this frame's window of this title lay, in pixels from the bottom left.
std::optional<Rect> WindowArea(std::string_view title);
/// Where the overlay's pointer is, in pixels from the bottom left. It follows a captured mouse too.
Vec2 PointerPosition();
/// The titles of this frame's windows, without any hidden "##" part.
std::vector<std::string> Windows();
/// The texts that `Text` and `Label` showed this frame.
std::vector<std::string> Texts();

}  // namespace engine::DevGui
