/*
 * Speaks a random clip for a given occasion, unless the voice is still busy. One deadline,
 * nextAvaibleTalkTime, is shared by the phrase types, so an alarm also waits for a greeting to run
 * out.
 */
#include "game/city/npcs/talking_object.hpp"

#include "engine/audio/speaker.hpp"
#include "game/city/npcs/base_npc.hpp"

using namespace engine;

namespace Game::Enemy {

DESCRIBE(TalkingObject::Phrase) { FIELDS(Type, Clips, ChanceToProc); }

DESCRIBE(TalkingObject) {
    FIELDS(Phrases);
    GETTERS(IsGreetingAvaible);
}

void TalkingObject::OnCreate() { audioSource = Find<Speaker>(); }

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const Ref<Sound> clip = Random().Pick(phrase->Clips);
    if (!clip) return;

    // A clip of 3 seconds blocks the voice for 6 when it is played and for 3 when its chance
    // fails, so quick repeated calls cannot roll again.
    float cooldown = clip->Seconds();
    if (Random().Chance(phrase->ChanceToProc)) {
        audioSource->PlayOnce(clip);
        cooldown *= SuccessfulPhraseCooldownCounter;
    }
    nextAvaibleTalkTime = Time::Now() + cooldown;
}

bool TalkingObject::IsGreetingAvaible() const {
    if (!parentNPC) parentNPC = FindInParents<BaseNPC>();
    return parentNPC && parentNPC->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

}  // namespace Game::Enemy
