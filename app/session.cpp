/*
 * Opens the profile, starts the run on its packs and loads the first scene last, once the language
 * source and store kit are in place for it.
 */
#include "app/session.hpp"

#include "app/store_kit.hpp"
#include "engine/engine.hpp"
#include "engine/os/device.hpp"
#include "engine/os/preferences.hpp"

using namespace engine;

namespace App {

Session::OpenProfile::OpenProfile(const std::string& folder) {
    Preferences::Open(folder);
    Device::SetDataFolder(folder);
}

Session::OpenProfile::~OpenProfile() { Preferences::Close(); }

// Members are destroyed in reverse order, so the run ends while the preferences are still open.
Session::Session(const SessionOptions& options)
    : profile_(options.profile.empty() ? Device::UserDataFolder() + "/boltwalker" : options.profile),
      run_({.packs = options.packs.empty() ? std::vector{DefaultPack()} : options.packs,
            .seed = options.seed,
            .developer = options.developer}) {
    Assets::SetLanguageSource([] { return Preferences::GetString("lang"); });
    Activity::Attach(std::make_unique<StoreKit>(options.channel));
    run_.LoadFirstScene(options.firstScene);
}

std::string Session::DefaultPack() { return Pack::ProgramFolder() + "/pack"; }

}  // namespace App
