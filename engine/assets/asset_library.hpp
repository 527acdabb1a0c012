#pragma once

#include "engine/assets/asset.hpp"

namespace engine {

/// Owns the assets that the run has loaded.
class AssetLibrary {
public:
    static AssetLibrary& Get();

    Asset& Load(const std::string& path, const TypeInfo& type);
    /// Runs the disable hooks, the last asset first, and frees them all.
    void Close();

private:
    Asset& Keep(const std::string& path, const TypeInfo& type, std::unique_ptr<Asset> asset);
    Asset& LoadRecord(const std::string& path, const TypeInfo& type);

    /// Classes with a file format of their own may share a path ("x.png", "x.wav"), so the format is part of the key.
    using Key = std::pair<std::string, TypeInfo::Loader>;
    std::map<Key, Asset*> byPath_;
    std::vector<std::unique_ptr<Asset>> assets_;
};

/// `path`, or its variant for the current language if the pack has one.
std::string LanguageVariant(const std::string& path);

}  // namespace engine
