#include "engine/ui/widget.hpp"

#include "engine/os/screen.hpp"
#include "engine/ui/element_walk.hpp"

namespace engine {
namespace {

/// Canvases come first, so that the game's components find their elements in place.
constexpr int kCanvasRunOrder = -1000;

PerRun<std::vector<Ref<Canvas>>> liveCanvases;

template <class Visit>
void ForEachWidget(const Object& object, Visit visit) {
    for (const auto& component : object.ComponentList()) {
        if (component->Live() && component->Class().IsA(TypeOf<Widget>())) visit(static_cast<Widget&>(*component));
    }
}

/// `Find<Canvas>`, which the walks below ask of every element in every frame: as no class derives from a canvas, a look
/// at each part's class alone, where `Find` looks through the bases of each.
bool HoldsCanvas(const Object& object) {
    static_assert(std::is_final_v<Canvas>);
    const TypeInfo& canvas = TypeOf<Canvas>();
    return std::ranges::any_of(object.ComponentList(), [&](const auto& component) {
        // The parts of a destroyed object still find each other in their last hooks.
        return &component->Class() == &canvas && (!component->Removed() || object.Destroyed());
    });
}

/// Whether a walk down a canvas enters this child: a canvas inside another is walked by itself.
bool Entered(const Object& child) { return child.ActiveInScene() && !HoldsCanvas(child); }

/// Sizes pass down the tree and fitted lengths pass up, so a parent arranges both before and after its children.
void ArrangeTree(const Object& object) {
    const auto arrange = [](Widget& widget) { Guarded(&widget, [&] { widget.Arrange(); }); };
    ForEachWidget(object, arrange);
    if (object.ChildCount() == 0) return;
    for (const auto& child : object.ChildList()) {
        if (Entered(*child)) ArrangeTree(*child);
    }
    ForEachWidget(object, arrange);
}

void Collect(const Object& object, ShownVisual place, std::vector<ShownVisual>& shown) {
    ForEachWidget(object, [&](const Widget& widget) { widget.Affect(place.surroundings); });
    ForEachWidget(object, [&](Widget& widget) {
        place.visual = widget.AsVisual();
        if (place.visual) shown.push_back(place);
    });
    for (const auto& child : object.ChildList()) {
        if (!Entered(*child)) continue;
        const Ref<Box> box = child->Find<Box>();
        const Rect area = box ? box->AreaWithin(place.area) : place.area;
        Collect(*child, {nullptr, area, place.surroundings, place.canvasScale}, shown);
    }
}

Surroundings WholeScreen() { return {.clip = {0, 0, Screen::Size().x, Screen::Size().y}}; }

void LayOutCanvases() {
    for (const Ref<Canvas> canvas : Canvas::All()) canvas->LayOut();
}

const PhaseWork kLayout(Phase::Layout, "interface layout", LayOutCanvases);

}  // namespace

DESCRIBE(Canvas) {
    type.Field("referenceSize", &Canvas::ReferenceSize).Field("order", &Canvas::Order).RunOrder(kCanvasRunOrder);
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> canvases = *liveCanvases;
    std::stable_sort(canvases.begin(), canvases.end(), [](auto a, auto b) { return a->Order < b->Order; });
    return canvases;
}

float Canvas::PixelsPerUnit() const {
    const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / ReferenceSize;
    return std::min(scales.x, scales.y);
}

Rect Canvas::Area() const {
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void Canvas::LayOut() {
    CoverScreen();
    ArrangeTree(Host());
}

void Canvas::OnEnable() {
    liveCanvases->push_back(this);
    coveredSize_ = {};
    CoverScreen();
}

void Canvas::OnDisable() { std::erase(*liveCanvases, Ref<Canvas>(this)); }

void Canvas::CoverScreen() {
    const Vec3 middle(Screen::Size() / 2.0f, 0);
    if (coveredSize_ == Screen::Size() && NearlyEqual(Host().Position(), middle)) return;
    coveredSize_ = Screen::Size();
    Host().SetLocalScale(Vec3(PixelsPerUnit()) / (Host().Parent() ? Host().Parent()->Scale() : kOne));
    Host().SetPose(middle, kNoRotation);
    Box::PlaceTree(Host());
}

DESCRIBE(Opacity) {
    type.Field("alpha", &Opacity::alpha_).Field("solid", &Opacity::Solid).Field("usable", &Opacity::Usable);
    PROPERTIES(Alpha);
}

void Opacity::Affect(Surroundings& surroundings) const {
    surroundings.tint.a *= alpha_;
    surroundings.catchesPointers &= Solid;
    surroundings.usable &= Usable;
}

REGISTER_TYPE(Widget);
REGISTER_TYPE(ClipArea);

void ClipArea::Affect(Surroundings& surroundings) const {
    surroundings.clip = Overlap(surroundings.clip, Box::ScreenAreaOf(Host()));
}

Rect Overlap(Rect a, Rect b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - low, Vec2(0));
    return {low.x, low.y, size.x, size.y};
}

Surroundings SurroundingsOf(const Object& element) {
    const bool top = element.Find<Canvas>() || !element.Parent();
    Surroundings surroundings = top ? WholeScreen() : SurroundingsOf(*element.Parent());
    ForEachWidget(element, [&](const Widget& widget) { widget.Affect(surroundings); });
    return surroundings;
}

std::vector<ShownVisual> ShownVisuals() {
    std::vector<ShownVisual> shown;
    for (const Ref<Canvas> canvas : Canvas::All()) {
        Collect(canvas->Host(), {nullptr, canvas->Area(), WholeScreen(), canvas->PixelsPerUnit()}, shown);
    }
    return shown;
}

}  // namespace engine
