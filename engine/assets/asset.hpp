#pragma once

#include <functional>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/values.hpp"

namespace engine {

class Object;

/// Data that lives outside any scene: one instance per path and run, shared by all who refer to it.
///
/// The asset "a/b" is the file "a/b.json", a record of its fields with an optional "$type", unless its class is
/// `LoadedBy` a function. An asset made at run time is an ordinary value owned by its maker.
class Asset : public Referable {
public:
    static void Describe(Type<Asset>& type);

    /// Empty for an asset made at run time.
    const std::string& Path() const { return path_; }
    /// The last part of the path, unless another name was set.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    friend class AssetLibrary;

    /// After its fields are read.
    virtual void OnEnable() {}
    /// When the run ends.
    virtual void OnDisable() {}

    std::string path_;
    std::string name_;
};

/// A text file, whose path leaves out the ending ".txt" or ".text.json".
class TextAsset final : public Asset {
public:
    static void Describe(Type<TextAsset>& type);

    std::string Text;
};

namespace Assets {

/// Throws when the asset is missing, damaged or of another class.
/// Where the pack has "path@language" for the current language, that is loaded instead.
Asset& Load(const std::string& path, const TypeInfo& type);

template <class T>
Ref<T> Load(const std::string& path) {
    return static_cast<T*>(&Load(path, TypeOf<T>()));
}

/// Whether the pack has a file for this asset or template.
bool Exists(const std::string& path);

/// Empty when the pack has no such asset.
template <class T>
Ref<T> TryLoad(const std::string& path) {
    return Exists(path) ? Load<T>(path) : nullptr;
}

/// The root of a template, which can be read and copied but never runs. It is named after its file.
Ref<Object> Template(const std::string& path);

/// Tells the library how to learn the current language. Holds for every run.
void SetLanguageSource(std::function<std::string()> language);

}  // namespace Assets

/// Reads values whose references are assets ("sounds/horn") or templates ("@cars/taxi", "@cars/taxi|Seat:Light").
class AssetReader : public ValueReader {
public:
    AnyRef Resolve(const std::string& text, const TypeInfo& wanted) override;
};

}  // namespace engine
