// The reader of the packed quest data, given any text in its place.
#include "game/foundation/profile/quilo_serializier.hpp"
#include "game/missions/quests/qwest.hpp"
#include "tests/fuzz/fuzz_run.hpp"

using namespace engine;
using Game::GlobalComponent::QuiloSerializier;
using Game::GlobalComponent::Qwest::Qwest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRun();
    try {
        (void)QuiloSerializier::JSONDeserialize<std::vector<std::shared_ptr<Qwest>>>(FuzzText(data, size));
    } catch (const Error&) {
        // The game reports a damaged quest file, saying where, and goes on without it.
    }
    return 0;
}
