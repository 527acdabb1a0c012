/*
 * Queues coloured text lines and shows them one at a time. RegisterNewMessage takes a label from
 * the pool, fills it while hidden and appends it to messageStack; OnFrame moves the front one to
 * showedMessage once the gap since the last has passed. Each shown line gets a routine that
 * removes it after MessageLifeTime, and the cap on shown lines can remove it sooner. Both ways end
 * in RemoveMessageImmediate, which returns the label to the pool.
 */
#include "game/ui/log/in_game_log_manager.hpp"

#include "engine/ui/label.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace {

/// The look of one type of line. "{0}" stands for its argument.
struct Preset {
    const char* english;
    const char* chinese;
    Color color;
};

// Needs an entry for each MessageType, since RegisterNewMessage looks it up with at, which throws
// for a missing one.
const std::map<MessageType, Preset> kPresets{
    {MessageType::Money, {"{0} cash", "{0} 金币", {0.8f, 1, 0.8f}}},
    {MessageType::HealthPack, {"+{0}HP", "+{0}生命值", {1, 0.8f, 0.8f}}},
    {MessageType::Item, {"{0}", "{0}", {0.7f, 0.4f, 0.7f}}},
    {MessageType::Bullets, {"{0} ammo", "{0} 弹药", {0.8f, 0.8f, 0.8f}}},
    {MessageType::QuestItem, {"{0}", "{0}", {0.8f, 0.8f, 1}}},
    {MessageType::QuestStart, {"'{0}' starting.", "开始执行 '{0}'.", {1, 1, 0.8f}}},
    {MessageType::QuestFinished, {"'{0}' complete!", "'{0}' 完成!", {1, 1, 0.8f}}},
    {MessageType::QuestFailed, {"'{0}' failed!", "'{0}' 失败!", {1, 0, 0}}},
    {MessageType::SitInCar, {"{0}", "{0}", {1, 0.8f, 0.1f}}},
    {MessageType::AddQuestTime, {"+{0} seconds", "+{0} 秒", {1, 0.5f, 0.5f}}},
    {MessageType::RadioName, {"{0}", "{0}", {0, 0.5f, 1}}},
    {MessageType::Enegry, {"+{0} enegry", "+{0} enegry", {1, 0.5f, 1}}},
    {MessageType::Experience, {"+{0} EXP", "+{0} EXP", {0, 0.8f, 0}}},
    {MessageType::Gems, {"+{0} Gems", "+{0} 钻石", kWhite}},
    {MessageType::Collect, {"+{0}", "+{0}", kWhite}},
    {MessageType::NegativeMoney, {"{0} cash", "{0} 金币", {1, 0, 0}}},
};

}  // namespace

DESCRIBE(InGameLogManager) {
    FIELDS(TextSample, InGameLogPanel, StartTextPosition, MaxMessageCount, StartedShowTime, MessageLifeTime);
    STATE(messageStack, showedMessage);
    METHODS(RegisterNewMessage);
}

void InGameLogManager::RegisterNewMessage(MessageType messageType, const std::string& specificString) {
    // Waiting lines hold a pool label just as shown ones do.
    if (PoolManager::Instance()->IsExhausted(TextSample)) return;
    const Ref<Label> line = PoolManager::Instance()->GetFromPool(TextSample);
    line->Host().SetActive(false);
    line->Host().SetParent(InGameLogPanel, Keep::Local);
    line->Host().SetLocalScale(kOne);

    const Preset& preset = kPresets.at(messageType);
    if (const auto format = ByLanguage(preset.chinese, preset.english))
        line->SetText(Replaced(*format, "{0}", specificString));
    line->SetTint(preset.color);
    messageStack.push_back(line);
}

void InGameLogManager::OnFrame() {
    if (!StartTextPosition->Host().ActiveInScene()) return;
    // At most one line appears per frame, however many wait.
    if (!messageStack.empty() && Time::Now() > lastMessageShowedTime + StartedShowTime) ShowNextMessage();
    // MaxMessageCount must be 1 or more, because at(0) needs a line to be on show.
    if (Count(showedMessage) >= MaxMessageCount) RemoveMessageImmediate(showedMessage.at(0));
}

void InGameLogManager::ShowNextMessage() {
    const Ref<Label> line = messageStack.front();
    messageStack.pop_front();
    line->Find<Box>()->SetOffset(StartTextPosition->Offset());
    line->Host().SetActive(true);
    showedMessage.push_back(line);

    if (!coroutineList.emplace(line, Start(RemoveMessageFromLog(line, MessageLifeTime))).second) {
        return Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", line->Text());
    }
    lastMessageShowedTime = Time::Now();
}

// The label is taken by value, as the routine outlives the caller's own reference.
Routine InGameLogManager::RemoveMessageFromLog(Ref<Label> message, float delay) {
    co_await Seconds(delay);
    RemoveMessageImmediate(message);
}

// By value too: OnFrame passes an element of showedMessage, which the first step erases.
void InGameLogManager::RemoveMessageImmediate(Ref<Label> message) {
    RemoveFirst(showedMessage, message);
    // Stopping the routine keeps it from returning the label a second time, perhaps while it shows
    // another message.
    if (const auto removal = coroutineList.extract(message)) removal.mapped().Stop();
    PoolManager::Instance()->ReturnToPool(message);
}
