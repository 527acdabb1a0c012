/*
 * Loads assets by path and hands out the same instance again for the same path and loader.
 * Assets::Load picks the language variant and asks the library, which either runs the type's own
 * loader or reads a JSON record. References inside a record come back through AssetReader to the
 * same Load, so one asset can pull in others. Close disables and frees them all.
 */
#include "engine/assets/asset.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/assets/pack.hpp"
#include "engine/scene/object_reader.hpp"

namespace engine {
namespace {

PerRun<AssetLibrary> library;

std::function<std::string()>& LanguageSource() {
    static std::function<std::string()> source;
    return source;
}

/// Whether any file is named `path` plus an ending.
bool HasFile(const std::string& path) {
    for (const char* ending : {".json", ".png", ".wav", ".glb", ".glsl", ".target.json", ".txt", ".text.json"}) {
        if (Pack::Has(path + ending)) return true;
    }
    return false;
}

std::unique_ptr<TextAsset> LoadText(const std::string& path) {
    auto asset = std::make_unique<TextAsset>();
    asset->Text = Pack::Read(Pack::Has(path + ".text.json") ? path + ".text.json" : path + ".txt");
    return asset;
}

}  // namespace

DESCRIBE(Asset) { GETTERS(Path, Name); }

DESCRIBE(TextAsset) { FIELDS(Text).LoadedBy<LoadText>(); }

std::string LanguageVariant(const std::string& path) {
    if (!LanguageSource() || path.find('#') != path.npos) return path;
    const std::string variant = path + '@' + LanguageSource()();
    // "signs/stop" with the language "de" becomes "signs/stop@de" if such a file exists. A
    // language that contains a slash would point into another folder, so the plain path is used
    // then.
    return variant.find('/', path.size()) == variant.npos && HasFile(variant) ? variant : path;
}

AssetLibrary& AssetLibrary::Get() { return *library; }

Asset& AssetLibrary::Load(const std::string& path, const TypeInfo& type) {
    const TypeInfo::Loader loader = type.CustomLoader();
    if (const auto found = byPath_.find({path, loader}); found != byPath_.end()) {
        const TypeInfo& actual = *Instance::Of(*found->second).type;
        // The template Load casts the result without a check of its own, so a wrong class must be
        // caught here.
        if (!actual.IsA(type)) throw Error("{} is a {}, not a {}", path, actual.Name(), type.Name());
        return *found->second;
    }
    return Within(path, [&]() -> Asset& {
        Asset& asset = loader ? Keep(path, type, std::unique_ptr<Asset>(static_cast<Asset*>(loader(path).release())))
                              : LoadRecord(path, type);
        asset.OnEnable();
        return asset;
    });
}

Asset& AssetLibrary::Keep(const std::string& path, const TypeInfo& type, std::unique_ptr<Asset> asset) {
    asset->path_ = path;
    // "ui/icons#play" gives "play". Without either mark, npos + 1 is 0 and the whole path is the
    // name.
    if (asset->name_.empty()) asset->name_ = path.substr(path.find_last_of("/#") + 1);
    byPath_[{path, type.CustomLoader()}] = asset.get();
    return *assets_.emplace_back(std::move(asset));
}

Asset& AssetLibrary::LoadRecord(const std::string& path, const TypeInfo& type) {
    const Json json = Json::Parse(Pack::Read(path + ".json"));
    const Json* name = json.Find("$type");
    const TypeInfo* actual = name ? TypeInfo::Named(name->AsString()) : &type;
    // Only a "$type" that was given can be unknown, so name is not null here.
    if (!actual) throw Error("unknown type {}", name->Dump());
    if (!actual->IsA(type)) throw Error("a {} is not a {}", actual->Name(), type.Name());
    if (actual->CustomLoader() && actual != &type) return Load(path, *actual);

    // Listed before it is read, so that assets can refer to each other.
    void* data = actual->Create();
    // The reader needs data as the pointer to the actual class, while the library owns the asset
    // through its Asset base.
    Asset& asset = Keep(path, type, std::unique_ptr<Asset>(static_cast<Asset*>(actual->Upcast(data, TypeOf<Asset>()))));
    try {
        AssetReader reader;
        const TypeInfo::Reader custom = actual->CustomReader();
        if (!custom || !custom(data, json, reader)) reader.ReadFields({actual, data}, json);
    } catch (...) {
        // A half-read asset must not be found by a later load. The key has no loader, because Load
        // comes here only for types without one.
        byPath_.erase({path, nullptr});
        // Assets that it referred to may have been added after it, so it need not be the last.
        std::erase_if(assets_, [&](const auto& kept) { return kept.get() == &asset; });
        throw;
    }
    return asset;
}

void AssetLibrary::Close() {
    // Every hook runs before the first asset is freed, so a hook can still reach the others.
    for (std::size_t i = assets_.size(); i-- > 0;) Guarded(nullptr, [&] { assets_[i]->OnDisable(); });
    byPath_.clear();
    while (!assets_.empty()) assets_.pop_back();
}

Asset& Assets::Load(const std::string& path, const TypeInfo& type) {
    return library->Load(LanguageVariant(path), type);
}

bool Assets::Exists(const std::string& path) { return HasFile(path.substr(0, path.find('#'))); }

void Assets::SetLanguageSource(std::function<std::string()> language) { LanguageSource() = std::move(language); }

AnyRef AssetReader::Resolve(const std::string& text, const TypeInfo& wanted) {
    constexpr std::string_view kAssetMark = "asset:";
    if (text.starts_with(kAssetMark))
        return &Assets::Load(text.substr(kAssetMark.size()), wanted.IsA(TypeOf<Asset>()) ? wanted : TypeOf<Asset>());
    if (wanted.IsA(TypeOf<Asset>())) return &Assets::Load(text, wanted);
    if (!text.starts_with('@')) return ValueReader::Resolve(text, wanted);

    const ObjectReference reference(text.substr(1));
    const std::size_t inner = reference.path.find('|');
    // "@cars/taxi|Seat" takes the template "cars/taxi" and then its child "Seat"; without '|' the
    // search starts and ends at the root.
    Ref<Object> object = Assets::Template(reference.path.substr(0, inner));
    if (inner != std::string::npos) object = object->FindChild(reference.path.substr(inner + 1));
    if (!object) throw Error("\"{}\" names no object", text);
    return reference.Pick(*object, wanted);
}

}  // namespace engine
