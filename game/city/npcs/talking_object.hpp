#pragma once

#include "engine/engine.hpp"

namespace engine {
class Sound;
class Speaker;
}  // namespace engine

namespace Game::Enemy {

class BaseNPC;

/// The voice of a non-player character.
class TalkingObject final : public engine::Component {
public:
    enum class PhraseType { Greeting, Alarm, RunOut, Attack };

    /// What may be said on one occasion.
    struct Phrase {
        static void Describe(engine::Type<Phrase>& type);

        PhraseType Type = PhraseType::Greeting;
        std::vector<engine::Ref<engine::Sound>> Clips;
        float ChanceToProc = 0;
    };

    static void Describe(engine::Type<TalkingObject>& type);

    /// A phrase that fails its chance still keeps the voice busy for its length.
    void TalkPhraseOfType(PhraseType type);
    /// Only those who stand about greet; passers-by do not.
    bool IsGreetingAvaible() const;

    std::vector<Phrase> Phrases;

private:
    static constexpr float SuccessfulPhraseCooldownCounter = 2;

    void OnCreate() override;

    float nextAvaibleTalkTime = 0;
    engine::Ref<engine::Speaker> audioSource;
    mutable engine::Ref<BaseNPC> parentNPC;
};

}  // namespace Game::Enemy
