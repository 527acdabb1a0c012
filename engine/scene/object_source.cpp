/*
 * Merges an object source with the files it extends into one plain JSON tree. For each source the
 * bases are laid down first, in order, and its own entries go on top, so the nearest file wins.
 * Parameters are filled in before a file is merged, and keys under "children" may be paths that
 * reach into inherited objects. The two public functions differ in where the source and the final
 * name come from.
 */
#include "engine/scene/object_source.hpp"

#include <set>

#include "engine/assets/asset_library.hpp"
#include "engine/assets/pack.hpp"
#include "engine/core/lists.hpp"
#include "engine/core/text.hpp"
#include "engine/core/values.hpp"

namespace engine {
namespace {

// Replaces only strings that begin with "$", and the value keeps its own type: "$speed" with speed
// 5 becomes the number 5. An unknown name stays as written, and keys are not touched.
void Substitute(Json& json, const Json& parameters) {
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) Substitute(item, parameters);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.AsObject()) Substitute(member.second, parameters);
    } else if (json.IsString() && json.AsString().starts_with('$')) {
        if (const Json* value = parameters.Find(json.AsString().substr(1))) json = *value;
    }
}

// Objects merge key by key, so {"a": 1, "b": 2} changed by {"b": 3} keeps its "a". Anything else
// is replaced whole, and so are objects of different "$type", whose fields would not fit each
// other. A null inside a change is stored as null; only Apply treats it as a removal.
void MergeValue(Json& target, const Json& change) {
    const Json* newType = change.Find("$type");
    const Json* oldType = target.Find("$type");
    if (!target.IsObject() || !change.IsObject() || (newType && oldType && *newType != *oldType)) {
        target = change;
        return;
    }
    for (const auto& [key, value] : change.AsObject()) MergeValue(target[key], value);
}

/// Lays sources over one another.
class Flattener {
public:
    /// `given` are parameter values from further out, and `used` collects the names of those that a file declared.
    void Apply(Json& target, const Json& source, const Json& given, std::set<std::string>& used) {
        if (target.IsNull()) target = Json::Members();
        // Bases come first, since the entries below must override or remove what they bring.
        if (const Json* bases = source.Find("extends")) ApplyBases(target, *bases, source.Find("with"), given, used);
        for (const auto& [key, value] : source.AsObject()) {
            // These keys steer the merging and do not reach the result. A base's name is not
            // inherited; the public functions set it at the end.
            if (key == "extends" || key == "with" || key == "params" || key == "fragment" || key == "name") continue;
            if (key == "children") {
                ApplyChildren(target, value);
            } else if (value.IsNull()) {
                target.Take(key);
            } else {
                MergeValue(target[key], value);
            }
        }
    }

    void Apply(Json& target, const Json& source) {
        std::set<std::string> used;
        Apply(target, source, {}, used);
    }

    void ApplyFile(Json& target, const std::string& path, const Json& given, std::set<std::string>& used) {
        // Holds the chain of files being applied, so A extending B extending A is caught here. The
        // same base may still be used twice side by side.
        if (!AddOnce(open_, path)) throw Error("{} extends itself", path);
        const Json& source = File(path);
        Within(path, [&] {
            source.Find("params") ? ApplyWithParameters(target, source, given, used)
                                  : Apply(target, source, given, used);
        });
        open_.pop_back();
    }

    const Json& File(const std::string& path) {
        // A map keeps its elements in place, so a reference returned earlier survives the loading
        // of further files.
        Json& file = files_[path];
        if (file.IsNull()) file = Pack::ReadJson(path + ".json");
        return file;
    }

private:
    // Takes the source by value, because the stored file may be extended again with other
    // parameters.
    void ApplyWithParameters(Json& target, Json source, Json given, std::set<std::string>& used) {
        Json parameters = source.Take("params");
        for (auto& [name, value] : parameters.AsObject()) {
            if (!given.Find(name)) continue;
            // A given value beats the declared default and is taken out, so the bases receive only
            // what is left.
            value = given.Take(name);
            used.insert(name);
        }
        // Covers the "with" block too, so a file can pass its own parameter on to a base under
        // another name.
        Substitute(source, parameters);
        Apply(target, source, given, used);
    }

    /// Values that the extending file does not declare itself are handed on to its bases.
    void ApplyBases(Json& target, const Json& bases, const Json* with, const Json& given, std::set<std::string>& used) {
        Json values = with ? *with : Json(Json::Members());
        if (given.IsObject()) {
            // Values from further out win over this file's "with": size 1 here and size 2 from
            // outside gives the bases 2.
            for (const auto& [name, value] : given.AsObject()) values[name] = value;
        }
        std::set<std::string> usedByBases;
        for (const Json& base : bases.IsArray() ? bases.AsArray() : Json::Array{bases}) {
            // A language's variant may extend the very file that it stands in for.
            const std::string variant = LanguageVariant(base.AsString());
            ApplyFile(target, Contains(open_, variant) ? base.AsString() : variant, values, usedByBases);
        }
        // Names that a base declared are reported outwards, so the file that supplied them passes
        // this same check. An unused name is an error only in the "with" that wrote it, which
        // catches misspellings; one from further out is left to its own file.
        for (const Json::Member& value : values.AsObject()) {
            if (usedByBases.contains(value.first)) {
                used.insert(value.first);
            } else if (with && with->Find(value.first)) {
                throw Error("{} has no parameter \"{}\"", bases.Dump(), value.first);
            }
        }
    }

    void ApplyChildren(Json& target, const Json& children) {
        if (children.IsNull()) return;
        for (const Json::Member& child : children.AsObject()) {
            Within(child.first, [&] {
                const std::vector<std::string> names = Split(child.first, '/');
                Json* parent = &target;
                // For "Body/Arm/Hand", "Body" and "Arm" must exist by now, inherited or declared
                // earlier. Only the last name may be new.
                for (std::size_t i = 0; i + 1 < names.size(); ++i) {
                    parent = (*parent)["children"].Find(names[i]);
                    if (!parent) throw Error("there is no object \"{}\"", names[i]);
                }
                Json& siblings = (*parent)["children"];
                if (siblings.IsNull()) siblings = Json::Members();
                // Null removes an inherited child. Otherwise the child goes through Apply and may
                // extend files itself; outer parameters need no passing on, as they were already
                // filled in throughout the source.
                child.second.IsNull() ? void(siblings.Take(names.back())) : Apply(siblings[names.back()], child.second);
            });
        }
    }

    std::map<std::string, Json> files_;
    std::vector<std::string> open_;
};

}  // namespace

Json FlattenSource(const Json& source) {
    Json flat;
    Flattener().Apply(flat, source);
    flat["name"] = source.Find("name") ? source.At("name") : Json("Object");
    return flat;
}

Json FlattenFile(const std::string& path) {
    Flattener flattener;
    Json flat;
    std::set<std::string> used;
    flattener.ApplyFile(flat, path, {}, used);
    const Json* name = flattener.File(path).Find("name");
    // "enemies/Orc@x" gives "Orc". Without a slash, rfind returns npos and adding 1 wraps to 0,
    // which keeps the whole path.
    const std::string file = path.substr(path.rfind('/') + 1);
    flat["name"] = name ? *name : Json(file.substr(0, file.find('@')));
    return flat;
}

}  // namespace engine
