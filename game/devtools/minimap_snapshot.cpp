/*
 * Photographs the map's world space and hands the result to the mini-map. CreateNewMinimapSnapshot
 * sets up a temporary camera, has TakeSnapshot write a PNG, then reads that file back as a texture
 * and destroys the camera. The picture's name links the two halves: an empty name means that
 * nothing was taken, and the map keeps the texture it had.
 */
#include "game/devtools/minimap_snapshot.hpp"

#include <filesystem>
#include <fstream>

#include <fmt/chrono.h>

#include "engine/dev/inspector_marks.hpp"
#include "engine/os/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/ui/map/mini_map.hpp"

using namespace engine;
using Game::UI::MiniMap;
using Game::UI::WorldSpaceForMiniMap;

namespace Game::Devtools {

DESCRIBE(SnapShotForMiniMap::SnapShotLayer) { FIELDS(name, LayerMask, Material); }
DESCRIBE(SnapShotForMiniMap::AdvancedSnapshotData) {
    FIELDS(Layers, CityRootGameObject);
    METHODS(CheckIntegrity);
}
DESCRIBE(SnapShotForMiniMap) {
    FIELDS(ResWidth, ResHeight, TakeSnapShot);
    STATE(msaa, folderPath);
    METHODS(TakeSnapshot, SnapshotName, GetFullFolderPath, CreateNewMinimapSnapshot);
}

namespace {

const DevGui::FieldMarks kSnapshotButton(typeid(SnapShotForMiniMap), "TakeSnapShot", {.button = "TakeSnapshot"});

constexpr const char* kCameraTemplate = "dev/SnapshotCamera";

/// The picture that the mini-map shows since the last snapshot.
PerRun<std::unique_ptr<Texture>> lastPicture;

// A file that can't be opened gives an empty string and not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

bool SnapShotForMiniMap::AdvancedSnapshotData::CheckIntegrity() const {
    // Layers that were never set fail the check, while a list that is set but empty passes it.
    return CityRootGameObject && Layers &&
           std::all_of(Layers->begin(), Layers->end(), [](const SnapShotLayer& layer) { return bool(layer.Material); });
}

void SnapShotForMiniMap::CreateNewMinimapSnapshot(float width, float height) {
    const Ref<WorldSpaceForMiniMap> space = Scenes::Find<WorldSpaceForMiniMap>();
    if (!space) {
        Log::Error("Not find world space!");
        return;
    }
    const Ref<Object> camera = Assets::Template(kCameraTemplate)->Copy(space->Host());
    // Centres the camera on the world space and keeps only its depth.
    camera->SetLocalPose({0, 0, camera->Position().z}, kNoRotation);
    if (const Ref<Camera> lens = camera->FindInChildren<Camera>(Inactive::Include))
        lens->OrthographicSize = space->Size.x / 2;
    const Ref<SnapShotForMiniMap> snapshot = camera->Find<SnapShotForMiniMap>();
    snapshot->ResWidth = static_cast<int>(width);
    snapshot->ResHeight = static_cast<int>(height);
    const std::string name = snapshot->TakeSnapshot();
    // Without a mini-map the PNG is still written; only the hand-over is skipped.
    if (const Ref<MiniMap> map = MiniMap::Instance(); map && !name.empty()) {
        const Image picture = Image::Decode(ReadFile(GetFullFolderPath() + name + ".png"));
        *lastPicture = std::make_unique<Texture>(picture);
        // The map gets a plain pointer. lastPicture owns the texture and keeps it until the next
        // snapshot replaces it.
        map->MapTexture = lastPicture->get();
    }
    camera->DestroyNow();
}

std::string SnapShotForMiniMap::SnapshotName(int width, int height) {
    const std::time_t now = static_cast<std::time_t>(Time::UnixNow());
    // Local time to the second, with hyphens in place of colons, which Windows doesn't allow in
    // file names.
    return fmt::format("MapSnapshot_{}_{}x{}_{:%Y-%m-%d_%H-%M-%S}", Scenes::Active(), width, height,
                       fmt::localtime(now));
}

std::string SnapShotForMiniMap::GetFullFolderPath() { return Device::DataFolder() + *folderPath; }

std::string SnapShotForMiniMap::TakeSnapshot() {
    const Ref<Camera> lens = Host().FindInChildren<Camera>(Inactive::Include);
    // The empty name tells the caller that there is no file to read.
    if (!Run::Developer() || !lens) return "";
    std::string name = SnapshotName(ResWidth, ResHeight);
    // Does nothing if the folder is already there.
    std::filesystem::create_directories(GetFullFolderPath());
    Renderer::Photograph(*lens, ResWidth, ResHeight).SavePng(GetFullFolderPath() + name + ".png");
    Log::Info("Map snapshot saved as {}", name);
    return name;
}

}  // namespace Game::Devtools
