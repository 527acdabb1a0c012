#pragma once

#include "engine/engine.hpp"
#include "engine/render/material.hpp"

namespace Game::Devtools {

/// Photographs the city from above for the mini-map's picture.
class SnapShotForMiniMap final : public engine::Component {
public:
    /// One layer of the city as the picture draws it.
    struct SnapShotLayer {
        static void Describe(engine::Type<SnapShotLayer>& type);

        std::string name;
        engine::LayerMask LayerMask;
        engine::Ref<engine::Material> Material;
    };

    /// What a layered picture needs.
    struct AdvancedSnapshotData {
        static void Describe(engine::Type<AdvancedSnapshotData>& type);

        /// Whether the city's root is set and every layer has its material.
        bool CheckIntegrity() const;

        std::optional<std::vector<SnapShotLayer>> Layers;
        engine::Ref<engine::Object> CityRootGameObject;
    };

    static void Describe(engine::Type<SnapShotForMiniMap>& type);

    /// Photographs the map's world space through a new "SnapshotCamera" and gives the picture to the mini-map.
    static void CreateNewMinimapSnapshot(float width, float height);
    /// "MapSnapshot_<scene>_<width>x<height>_<time>".
    static std::string SnapshotName(int width, int height);
    static std::string GetFullFolderPath();

    /// Writes what its camera sees into the folder, in a developer run, and tells the picture's name; otherwise the
    /// name is empty.
    std::string TakeSnapshot();

    int ResWidth = 1024;
    int ResHeight = 1024;
    // The inspector's button.
    bool TakeSnapShot = false;

    static inline engine::PerRun<int> msaa{1};
    static inline engine::PerRun<std::string> folderPath{"/Prefabs/Managers/MiniMap/Resources/"};
};

}  // namespace Game::Devtools
