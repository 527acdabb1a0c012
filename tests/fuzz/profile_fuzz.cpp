// The profile's text reader, given any text as a stored value of each kind that the game stores.
#include "game/foundation/profile/quilo_serializier.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/shop/loadout/loadout.hpp"
#include "tests/fuzz/fuzz_run.hpp"

using namespace engine;
using Game::GlobalComponent::QuiloSerializier;

namespace {

template <class T>
void ReadAs(std::string_view text) {
    try {
        (void)QuiloSerializier::JSONDeserialize<T>(text);
    } catch (const Error&) {
        // What the profile does with a value it cannot read: it takes the fallback.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRun();
    const std::string_view text = FuzzText(data, size);
    ReadAs<int>(text);
    ReadAs<std::int64_t>(text);
    ReadAs<bool>(text);
    ReadAs<float>(text);
    ReadAs<double>(text);
    ReadAs<std::string>(text);
    ReadAs<std::vector<int>>(text);
    ReadAs<std::map<int, int>>(text);
    ReadAs<std::map<std::string, bool>>(text);
    ReadAs<::Achievement::SaveLoadAchievmentStruct>(text);
    ReadAs<Game::Shop::Loadout>(text);
    return 0;
}
