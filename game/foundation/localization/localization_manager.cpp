/*
 * Loads the interface texts on first use and answers lookups in the current language. The language
 * lives in two places: the instance, which table lookups use, and the stored preference, which the
 * free functions at the end read without loading the table. setLang writes both, so they agree as
 * long as the language is changed through it.
 */
#include "game/foundation/localization/localization_manager.hpp"

#include "engine/os/preferences.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;

namespace {

const char* ChannelLanguage() {
    const Ref<Constant> bridge = Constant::Instance();
    return bridge && bridge->getChannel() == "overseas" ? LocalizationManager::english : LocalizationManager::chinese;
}

}  // namespace

LocalizationManager& LocalizationManager::GetInstance() {
    std::unique_ptr<LocalizationManager>& instance = *_instance;
    if (instance) return *instance;

    auto created = std::make_unique<LocalizationManager>();
    created->ReadTable(Assets::Load<TextAsset>("My/lang")->Text);
    // Kept only once the table has been read: if reading throws, the next call starts afresh.
    instance = std::move(created);
    // A first run takes its language from the channel, and setLang stores it at once, so later
    // runs use the preference even if the channel changes.
    instance->setLang(Preferences::Has(kLanguageKey) ? StoredLanguage() : ChannelLanguage());
    return *instance;
}

void LocalizationManager::ReadTable(const std::string& table) {
    for (const std::string& line : Split(table, '\n')) {
        const std::vector<std::string> fields = Split(line, '=');
        // A line such as ok=好=OK gives the key, the Chinese and the English in that order. Fields
        // past the third are dropped, so a text must not contain an equals sign.
        if (fields.size() < 3) throw Error("the text line \"{}\" needs a key and two texts", line);
        if (!texts.emplace(fields[0], Texts{fields[1], fields[2]}).second)
            throw Error("the text key \"{}\" stands twice", fields[0]);
    }
}

void LocalizationManager::setLang(const std::string& newLanguage) {
    language = newLanguage;
    Preferences::SetString(kLanguageKey, language);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    const auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    return language == chinese ? found->second.chinese : found->second.english;
}

std::vector<std::pair<std::string, std::string>> LocalizationManager::Pairs() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, both] : texts) pairs.emplace_back(both.chinese, both.english);
    return pairs;
}

std::string StoredLanguage() { return Preferences::GetString(LocalizationManager::kLanguageKey); }

std::optional<std::string> ByLanguage(std::string chinese, std::string english) {
    const std::string language = StoredLanguage();
    if (language == LocalizationManager::chinese) return chinese;
    if (language == LocalizationManager::english) return english;
    return std::nullopt;
}

std::string Spoken(std::string chinese, std::string english) {
    return StoredLanguage() == LocalizationManager::english ? std::move(english) : std::move(chinese);
}
