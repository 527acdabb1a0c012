#pragma once

#include "game/foundation/profile/quilo_serializier.hpp"

namespace Game::GlobalComponent {

/// The profile keys that survive a progress reset.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

}  // namespace Game::GlobalComponent

/// The player's persistent profile: typed values in the preference store, each flushed as it is written.
class BaseProfile {
public:
    struct NullValueStoredExeption : std::exception {};

    static void Describe(engine::Type<BaseProfile>& type);

    static constexpr const char* SerializationPrefix = "v1_3_";
    static constexpr const char* ArrayLengthInteline = "Length";

    template <class T>
    static void StoreValue(const T& value, const std::string& key) {
        Store(engine::ValueOf(value), key);
    }

    /// When nothing is stored, stores `fallback` and returns it. A stored text that cannot be read also gives
    /// `fallback`, but stays as it is until the value is stored anew: one damaged value never costs more than itself.
    template <class T>
    static T ResolveValue(const std::string& key, const T& fallback) {
        T value{};
        const Found found = Load(engine::ValueOf(value), key);
        if (found == Found::Value) return value;
        if (found != Found::Unreadable) StoreValue(fallback, key);
        return fallback;
    }

    /// Zero or nothing when nothing usable is stored. Never writes.
    template <class T>
    static T ResolveValueWitoutDefault(const std::string& key) {
        T value{};
        const Found found = Load(engine::ValueOf(value), key);
        if (found == Found::Unreadable || found == Found::Absent) LogUnreadable(key);
        return found == Found::Value ? value : T{};
    }

    /// Throws `NullValueStoredExeption` when nothing usable is stored.
    template <class T>
    static T GetValue(const std::string& key) {
        T value{};
        if (Load(engine::ValueOf(value), key) != Found::Value) throw NullValueStoredExeption();
        return value;
    }

    template <class List>
    static void StoreArray(const List& values, const std::string& key) {
        StoreValue(engine::Count(values), key + ArrayLengthInteline);
        for (int i = 0; i < engine::Count(values); ++i)
            StoreValue<typename List::value_type>(values[i], key + std::to_string(i));
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, const std::string& key) {
        const int length = ArrayLength(key).value_or(EntriesOf(key));
        StoreValue(length + 1, key + ArrayLengthInteline);
        StoreValue(value, key + std::to_string(length));
    }

    /// An array of no elements reads back as nothing. Past a length that cannot be read, the elements are read as far
    /// as they go.
    template <class T>
    static std::optional<std::vector<T>> ResolveArray(const std::string& key) {
        const int length = ArrayLength(key).value_or(EntriesOf(key));
        if (length == 0) return std::nullopt;
        std::vector<T> values;
        values.reserve(length);
        for (int i = 0; i < length; ++i) values.push_back(ResolveValueWitoutDefault<T>(key + std::to_string(i)));
        return values;
    }

    static void ClearArray(const std::string& key);
    static void ClearValue(const std::string& key);
    static bool HasKey(const std::string& key);
    /// Deletes every key of the preference store, the profile's or not.
    static void ClearProfile();
    /// The progress reset of a new game.
    static void ClearBaseProfileWithoutSystemSettings();

    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

private:
    enum class Found { Value, Null, Absent, Unreadable };

    static void Store(const engine::Value& value, const std::string& key);
    static Found Load(const engine::Value& value, const std::string& key);
    static void LogUnreadable(const std::string& key);
    /// None when the stored length cannot be read, or cannot be right.
    static std::optional<int> ArrayLength(const std::string& key);
    /// How many elements are stored one after the other from the first.
    static int EntriesOf(const std::string& key);
};
