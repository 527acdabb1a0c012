/*
 * Turns flattened JSON into live objects in two stages. MakeObjects creates the tree, applies
 * plain entries such as position or tag, and queues each component with its JSON. ReadComponents
 * then fills the queued components, and Resolve turns reference texts into objects, components or
 * assets. Assets::Template runs both stages and keeps the resulting tree under its path.
 */
#include "engine/scene/object_reader.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/object_source.hpp"

namespace engine {
namespace {

PerRun<std::map<std::string, Ref<Object>>> templates;

// Keys in a JSON object are unique, so a suffix lets siblings or components share a name:
// "Light~2" gives "Light". Without a "~" the whole key is returned.
std::string WithoutSuffix(const std::string& key) { return key.substr(0, key.find('~')); }

const TypeInfo& TypeNamed(const std::string& key) {
    if (const TypeInfo* type = TypeInfo::Named(WithoutSuffix(key))) return *type;
    throw Error("unknown type \"{}\"", WithoutSuffix(key));
}

/// How many levels up from `from` the tree that holds `to` begins, and how far down in it `to` lies.
std::pair<int, int> Remoteness(Object* from, Object* to) {
    // Both objects must be in one tree, or the climb runs past the root. From A/B to A/C/D the
    // result is {1, 2}. Pairs compare their first half first, so fewer levels up beats any
    // difference in depth.
    int up = 0;
    for (; !to->IsUnder(*from); from = from->Parent().Get()) ++up;
    int down = 0;
    for (; to != from; to = to->Parent().Get()) ++down;
    return {up, down};
}

}  // namespace

// "Arm/Hand:Light~2" splits into "Arm/Hand" and "Light~2". Without a colon the component stays
// empty.
ObjectReference::ObjectReference(const std::string& text) : path(text.substr(0, text.find(':'))) {
    if (path.size() < text.size()) component = text.substr(path.size() + 1);
}

AnyRef ObjectReference::Pick(Object& object, const TypeInfo& wanted) const {
    if (component.empty() && TypeOf<Object>().IsA(wanted)) return &object;
    const TypeInfo& type = component.empty() ? wanted : TypeNamed(component);
    const std::size_t mark = component.find('~');
    // The number counts from 1 among the components found, and no suffix means the first. A suffix
    // that is not a number becomes 0, which the range check below turns into an error.
    const std::int64_t number = mark == component.npos ? 1 : ParseInteger(component.substr(mark + 1)).value_or(0);
    const std::vector<Component*> found = object.FindAll(type);
    if (number < 1 || number > std::ssize(found) || !found[number - 1]->Class().IsA(wanted)) {
        // Names the component as written if its type would have suited, since then only the number
        // was wrong; otherwise names the wanted class.
        throw Error("{} has no {}", object.Path(), type.IsA(wanted) && !component.empty() ? component : wanted.Name());
    }
    return found[number - 1];
}

std::unique_ptr<Object> ObjectReader::MakeObjects(const Json& source) {
    std::unique_ptr<Object> root = Lifecycle::NewObject(source.At("name").AsString());
    root_ = root.get();
    Fill(*root, source);
    return root;
}

void ObjectReader::Fill(Object& object, const Json& source) {
    // Listed under the name without its suffix, so "#Wheel" considers "Wheel" and "Wheel~2" alike.
    byName_[object.Name()].push_back(&object);
    for (const Json::Member& entry : source.AsObject()) {
        if (entry.first == "children" || entry.first == "name") continue;
        Within(entry.first, [&] { ReadEntry(object, entry.first, entry.second); });
    }
    const Json* children = source.Find("children");
    if (!children) return;
    for (const Json::Member& entry : children->AsObject()) {
        Object& child = Lifecycle::Place(Lifecycle::NewObject(WithoutSuffix(entry.first)), &object, nullptr);
        Within(entry.first, [&] { Fill(child, entry.second); });
    }
}

void ObjectReader::ReadEntry(Object& object, const std::string& key, const Json& value) {
    if (key == "position") return object.SetLocalPosition(Read<Vec3>(value));
    if (key == "rotation") return object.SetLocalRotation(Read<Quat>(value));
    if (key == "scale") return object.SetLocalScale(Read<Vec3>(value));
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "layer") return object.SetLayer(Layers::Named(value.AsString()));
    if (key == "tag") return object.SetTag(value.AsString());
    // Key and value still point into the source, which therefore has to stay alive and unchanged
    // until ReadComponents is done.
    unread_.push_back({&Lifecycle::NewComponent(object, TypeNamed(key)), key, &value});
}

void ObjectReader::ReadComponents() {
    for (const Unread& unread : unread_) {
        Component& component = *unread.component;
        // Relative and "#" paths in the fields start from this object, so it is set before any of
        // them is read.
        here_ = &component.Host();
        try {
            // A copy, because "enabled" is taken out so that the field readers do not meet it.
            Json fields = *unread.fields;
            if (fields.Find("enabled")) component.SetEnabled(fields.Take("enabled").AsBool());
            const Instance instance{&component.Class(), dynamic_cast<void*>(&component)};
            const TypeInfo::Reader custom = instance.type->CustomReader();
            // A custom reader that returns false leaves the component to the ordinary field
            // reading.
            if (!custom || !custom(instance.data, fields, *this)) ReadFields(instance, fields);
        } catch (const std::exception& error) {
            throw ContentError("{}: {}: {}", here_->Path(), unread.key, error.what());
        }
    }
}

AnyRef ObjectReader::Resolve(const std::string& text, const TypeInfo& wanted) {
    if (wanted.IsA(TypeOf<Asset>()) || text.starts_with('@') || text.starts_with("asset:"))
        return AssetReader::Resolve(text, wanted);
    const ObjectReference reference(text);
    Object* object = FindObject(reference.path);
    if (!object) throw Error("\"{}\" names no object", text);
    // A suffixed name is first compared with the keys as written in the source, so
    // "Door:Light~red" finds the component declared as "Light~red". If no key matches, Pick reads
    // the suffix as a number.
    for (const Unread& unread : reference.component.find('~') == text.npos ? std::span<Unread>() : unread_) {
        const bool named = &unread.component->Host() == object && unread.key == reference.component;
        if (named && unread.component->Class().IsA(wanted)) return unread.component;
    }
    return reference.Pick(*object, wanted);
}

Object* ObjectReader::FindObject(const std::string& path) {
    if (path.starts_with('/')) return root_->FindChild(path.substr(1)).Get();
    if (!path.starts_with('#')) return here_->FindChild(path).Get();
    // "#Door/Handle" looks for the nearest "Door" and follows "./Handle" from there; a bare
    // "#Door" follows just ".".
    const std::size_t slash = std::min(path.find('/'), path.size());
    const Object* start = FindNearest(path.substr(1, slash - 1));
    return start ? start->FindChild('.' + path.substr(slash)).Get() : nullptr;
}

Object* ObjectReader::FindNearest(const std::string& name) {
    std::vector<Object*> candidates = byName_[name];
    const auto nearer = [&](Object* a, Object* b) { return Remoteness(here_, a) < Remoteness(here_, b); };
    // Two places in order are enough: the first is the answer and the second shows whether it is a
    // tie. The minimum covers lists of none or one.
    const auto two = candidates.begin() + std::min<std::ptrdiff_t>(2, std::ssize(candidates));
    std::partial_sort(candidates.begin(), two, candidates.end(), nearer);
    // Two candidates equally far away, say both at {1, 1}, are an error, so the result never hangs
    // on the order of the list.
    if (candidates.size() > 1 && !nearer(candidates[0], candidates[1])) {
        throw Error("\"#{}\" may be {} or {}", name, candidates[0]->Path(), candidates[1]->Path());
    }
    return candidates.empty() ? nullptr : candidates.front();
}

Ref<Object> Assets::Template(const std::string& name) {
    const std::string path = LanguageVariant(name);
    if (const Ref<Object> loaded = (*templates)[path]) return loaded;

    const Json source = FlattenFile(path);
    return Within(path, [&] {
        ObjectReader reader;
        Object& root = Lifecycle::Place(reader.MakeObjects(source), nullptr, &Lifecycle::Get().templates);
        (*templates)[path] = root;
        try {
            reader.ReadComponents();
        } catch (...) {
            // Forgets the half-read tree, so the next request reads the file again and does not
            // get it from the map.
            templates->erase(path);
            throw;
        }
        return Ref<Object>(root);
    });
}

}  // namespace engine
