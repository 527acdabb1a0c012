/*
 * Keeps each profile value as JSON text in the preference store, under its key with a prefix.
 * Values go out through Store and come back through Load, whose result lets the header's templates
 * choose between the value, a fallback and an exception. An array is spread over several entries:
 * "Cars" with two elements takes "CarsLength", "Cars0" and "Cars1", each with the prefix in front.
 */
#include "game/foundation/profile/base_profile.hpp"

#include "engine/os/preferences.hpp"

using namespace engine;
using namespace Game::GlobalComponent;

namespace {

/// No array of the game comes near this; a longer one is a damaged length, and walking it would hang the game.
constexpr int kLongestArray = 10000;
constexpr const char* kSkipTrainingKey = "SkipTraining";

std::string StoreKey(const std::string& key) { return BaseProfile::SerializationPrefix + key; }

/// A volume from a damaged save, within the range of the settings' sliders; no number gives the full volume.
float Fraction(float volume) { return std::isnan(volume) ? 1 : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

DESCRIBE(BaseProfile) {
    PROPERTIES(SoundVolume, MusicVolume, SkipTraining);
    METHODS(HasKey, ClearValue, ClearBaseProfileWithoutSystemSettings);
}

void BaseProfile::Store(const Value& value, const std::string& key) {
    Preferences::SetString(StoreKey(key), QuiloSerializier::Write(value));
    Preferences::Flush();
}

// Absent and Null let ResolveValue write its fallback, while Unreadable leaves the stored text
// untouched. `value` refers to the caller's variable and may be half filled when reading throws,
// so it counts only with Found::Value.
BaseProfile::Found BaseProfile::Load(const Value& value, const std::string& key) {
    if (!Preferences::Has(StoreKey(key))) return Found::Absent;
    const std::string text = Preferences::GetString(StoreKey(key));
    if (text.empty()) return Found::Unreadable;
    try {
        const Json json = QuiloSerializier::JSONDeserialize(text);
        if (json.IsNull()) return Found::Null;
        QuiloSerializier::Read(value, json);
        return Found::Value;
    } catch (const Error&) {
        return Found::Unreadable;
    }
}

void BaseProfile::LogUnreadable(const std::string& key) {
    Log::Info("BaseProfile: Error loading value with key = {0}", StoreKey(key));
}

// A length that is missing or null is stored as 0 on the spot, so even asking for an array can
// write to the store.
std::optional<int> BaseProfile::ArrayLength(const std::string& key) {
    int length = 0;
    switch (Load(ValueOf(length), key + ArrayLengthInteline)) {
        case Found::Value: break;
        case Found::Unreadable: return std::nullopt;
        default: StoreValue(0, key + ArrayLengthInteline); return 0;
    }
    if (length < 0 || length > kLongestArray) return std::nullopt;
    return length;
}

// Stops at the first gap: with elements 0, 1 and 3 the result is 2.
int BaseProfile::EntriesOf(const std::string& key) {
    int count = 0;
    while (count < kLongestArray && HasKey(key + std::to_string(count))) ++count;
    return count;
}

// With a stored length of 2, deletes elements 0 and 1 and then writes 0. An unreadable length is
// replaced by 0 even when no element was found; a readable 0 needs no write.
void BaseProfile::ClearArray(const std::string& key) {
    const std::optional<int> stored = ArrayLength(key);
    const int length = stored.value_or(EntriesOf(key));
    for (int i = 0; i < length; ++i) ClearValue(key + std::to_string(i));
    if (length != 0 || !stored) StoreValue(0, key + ArrayLengthInteline);
}

void BaseProfile::ClearValue(const std::string& key) { Preferences::Delete(StoreKey(key)); }
bool BaseProfile::HasKey(const std::string& key) { return Preferences::Has(StoreKey(key)); }
void BaseProfile::ClearProfile() { Preferences::DeleteAll(); }

// The sound volume is stored as a double and the music volume as a float.
float BaseProfile::SoundVolume() {
    // The fallback's type picks the stored type: 1.0 makes this a System.Double, where 1.0f would
    // make it a System.Single.
    return Fraction(static_cast<float>(ResolveValue(EnumName(SystemSettingsList::SoundVolume), 1.0)));
}
void BaseProfile::SetSoundVolume(float volume) {
    StoreValue<double>(volume, EnumName(SystemSettingsList::SoundVolume));
}
float BaseProfile::MusicVolume() { return Fraction(ResolveValue(EnumName(SystemSettingsList::MusicVolume), 1.0f)); }
void BaseProfile::SetMusicVolume(float volume) { StoreValue(volume, EnumName(SystemSettingsList::MusicVolume)); }
bool BaseProfile::SkipTraining() { return ResolveValue(kSkipTrainingKey, false); }
void BaseProfile::SetSkipTraining(bool skip) { StoreValue(skip, kSkipTrainingKey); }
