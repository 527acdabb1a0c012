#pragma once

#include "engine/engine.hpp"

/// The table of interface texts in Chinese and English, and the current language.
class LocalizationManager {
public:
    static constexpr const char* chinese = "zh";
    static constexpr const char* english = "en";
    /// The raw preference that holds the language.
    static constexpr const char* kLanguageKey = "lang";

    /// The first use reads the table, and throws if that is malformed.
    static LocalizationManager& GetInstance();

    const std::string& Language() const { return language; }
    /// Texts that are already shown stay as they are.
    void setLang(const std::string& newLanguage);
    /// Any language but Chinese reads English. Nothing for a missing key.
    std::optional<std::string> GetValue(const std::string& key) const;
    /// Every text of the table, as its Chinese and its English.
    std::vector<std::pair<std::string, std::string>> Pairs() const;

private:
    struct Texts {
        std::string chinese;
        std::string english;
    };

    void ReadTable(const std::string& table);

    static inline engine::PerRun<std::unique_ptr<LocalizationManager>> _instance;

    std::string language = chinese;
    std::unordered_map<std::string, Texts> texts;
};

/// The stored language: "zh", "en", or empty before one was chosen.
std::string StoredLanguage();
/// One of a built-in pair of texts by the stored language; nothing for another language.
std::optional<std::string> ByLanguage(std::string chinese, std::string english);
/// A built-in text in the stored language: the English one in English, the Chinese one otherwise.
std::string Spoken(std::string chinese, std::string english);
