/*
 * Checks the exact text in which values are kept in the preferences and what comes back when that
 * text is damaged. The tests store values through BaseProfile or plant raw text through
 * Preferences, then look from the other side, so both must agree on the key prefix. One test
 * leaves the store out and passes the small types of Saved straight through the serializer.
 * Scalars take one entry each, while an array is spread over a length entry and one numbered entry
 * for each element.
 */
#include "engine/os/preferences.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using Game::GlobalComponent::QuiloSerializier;
using ::testing::ElementsAre;

namespace Saved {

// The text holds the enumerator's name and not its number, so renaming one changes what is
// written.
enum class Ride { Bus, Ball };

// Sample record for the serializer: an enum, a list of base-class pointers whose elements may be
// of a derived class, and links between those elements.
struct Crate {
    struct Lid {
        static void Describe(Type<Lid>& type);
        virtual ~Lid() = default;

        // A link that owns nothing: the list in Crate keeps the lids alive.
        std::weak_ptr<Lid> Next;
    };
    struct Hinged : Lid {
        static void Describe(Type<Hinged>& type);

        Vec3 Axis;
    };

    static void Describe(Type<Crate>& type);

    Ride Carrier = Ride::Bus;
    std::vector<std::shared_ptr<Lid>> Lids;
};

// The order of names in FIELDS is the order in the text. For a derived class its own fields come
// before the inherited ones, so Hinged writes Axis and then Next.
DESCRIBE(Crate::Lid) { FIELDS(Next); }
DESCRIBE(Crate::Hinged) { FIELDS(Axis); }
DESCRIBE(Crate) { FIELDS(Carrier, Lids); }

}  // namespace Saved

namespace {

using namespace Saved;
using ProfileTest = RunTest;

// Reads the raw entry past BaseProfile, which puts this prefix before its keys.
std::string Stored(const std::string& key) { return Preferences::GetString("v1_3_" + key); }

// Checks both directions: the raw text must match character for character, and the typed read must
// return an equal value. It overwrites the key K each time, so calls do not depend on each other.
template <class T>
void ExpectStoredAs(const T& value, const std::string& text) {
    BaseProfile::StoreValue(value, "K");
    EXPECT_EQ(Stored("K"), text);
    EXPECT_EQ(BaseProfile::GetValue<T>("K"), value) << text;
}

TEST_F(ProfileTest, ValuesAreStoredInTheFixedFormatAndReadBack) {
    using namespace std::string_literals;
    ExpectStoredAs(5, R"({"$content":5,"$type":"System.Int32"})");
    // Too large for a double to hold exactly: above 2^53 the final 1 would be lost if the number
    // passed through floating point on its way.
    ExpectStoredAs(std::int64_t{133'000'000'000'000'001}, R"({"$content":133000000000000001,"$type":"System.Int64"})");
    ExpectStoredAs(true, R"({"$content":true,"$type":"System.Boolean"})");
    // The shortest text that names the float is wanted; widened to a double first, it would show
    // as 0.10000000149.
    ExpectStoredAs(0.1f, R"({"$content":0.1,"$type":"System.Single"})");
    ExpectStoredAs(1.0f, R"({"$content":1.0,"$type":"System.Single"})");
    ExpectStoredAs(1.0, R"({"$content":1.0,"$type":"System.Double"})");
    ExpectStoredAs(2.5e-5, R"({"$content":2.5E-05,"$type":"System.Double"})");
    ExpectStoredAs("\"\\\a\b\f\n\r\t\0\x01任😀"s, R"({"$content":"\"\\\a\b\f\n\r\t\0)"
                                                  "\x01"
                                                  R"(\u4efb\ud83d\ude00","$type":"System.String"})");
    ExpectStoredAs(Ride::Ball, R"({"$content":"Ball","$type":"Saved.Ride"})");
    // String keys give a JSON object in insertion order, here b before a; other keys, as in the
    // next case, give a list of Key and Value pairs.
    ExpectStoredAs(
        OrderedMap<std::string, bool>{{"b", true}, {"a", false}},
        R"({"$content":{"b":true,"a":false},"$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Boolean]]"})");
    ExpectStoredAs(
        OrderedMap<int, int>{{7, 2}},
        R"({"$content":[{"Key":7,"Value":2}],"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]"})");

    // Both setters are given a float, yet the sound volume is stored as a Double and the music
    // volume as a Single. The types are part of the stored text.
    BaseProfile::SetSoundVolume(0.5f);
    BaseProfile::SetMusicVolume(0.5f);
    EXPECT_EQ(Stored("SoundVolume"), R"({"$content":0.5,"$type":"System.Double"})");
    EXPECT_EQ(Stored("MusicVolume"), R"({"$content":0.5,"$type":"System.Single"})");
}

// JSON has no infinities; whatever the game writes reads back, and a volume stays a volume.
TEST_F(ProfileTest, EveryNumberWrittenReadsBack) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double wild : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        SCOPED_TRACE(wild);
        BaseProfile::StoreValue(wild, "D");
        BaseProfile::StoreValue(static_cast<float>(wild), "F");
        const double number = BaseProfile::GetValue<double>("D");
        const float single = BaseProfile::GetValue<float>("F");
        EXPECT_TRUE(std::isfinite(number) && std::isfinite(single)) << Stored("D") << " " << Stored("F");
        EXPECT_EQ(std::signbit(number), std::signbit(single));
    }
    // The loop ended on 1e300, so D still holds it: a large but finite double comes back exactly
    // and is not cut to the range of a float.
    EXPECT_EQ(BaseProfile::GetValue<double>("D"), 1e300);

    for (const char* volume : {"1e300", "-1", "3.4e38"}) {
        Preferences::SetString("v1_3_SoundVolume", fmt::format(R"({{"$content":{},"$type":"System.Double"}})", volume));
        Preferences::SetString("v1_3_MusicVolume", fmt::format(R"({{"$content":{},"$type":"System.Single"}})", volume));
        // Reading a volume and setting it again must bring it into 0 to 1: 1e300 and 3.4e38 end as
        // 1, and -1 ends as 0.
        BaseProfile::SetSoundVolume(BaseProfile::SoundVolume());
        BaseProfile::SetMusicVolume(BaseProfile::MusicVolume());
        EXPECT_EQ(BaseProfile::SoundVolume(), volume[0] == '-' ? 0 : 1) << volume;
        EXPECT_EQ(BaseProfile::MusicVolume(), volume[0] == '-' ? 0 : 1) << volume;
    }
}

TEST_F(ProfileTest, RecordsKeepTheirClassesAndWhatTheyShare) {
    Crate crate{Ride::Ball, {std::make_shared<Crate::Lid>(), std::make_shared<Crate::Hinged>()}};
    // The second lid is now reachable twice, and first through the link. It is therefore written
    // in full inside Next with an $id, and its own place in the list holds just a $ref.
    crate.Lids[0]->Next = crate.Lids[1];
    const std::string text = QuiloSerializier::JSONSerialize(crate);
    EXPECT_EQ(text, R"({"Carrier":"Ball","Lids":[{"Next":{"$id":"1","Axis":{"x":0.0,"y":0.0,"z":0.0},"Next":null,)"
                    R"("$type":"Saved.Crate+Hinged"}},{"$ref":"1"}],"$type":"Saved.Crate"})");

    const auto read = QuiloSerializier::JSONDeserialize<Crate>(text);
    // The link is read before the list entry that will own the object, so the reader must keep the
    // object alive until then, and both must end at the same one.
    EXPECT_EQ(read.Lids.at(0)->Next.lock(), read.Lids.at(1));
    EXPECT_TRUE(dynamic_cast<Crate::Hinged*>(read.Lids[1].get()));
    // A list is a value and cannot be shared, so the reference yields an equal copy.
    EXPECT_EQ(QuiloSerializier::JSONDeserialize<std::vector<std::vector<int>>>(
                  R"([{"$id":"0","$content":[4]},{"$ref":"0"}])"),
              (std::vector<std::vector<int>>{{4}, {4}}));
}

// A damaged value is read as its default, and stays as it is until the game stores that value anew; only where
// nothing is stored is the default written.
TEST_F(ProfileTest, UnreadableTextsGiveTheDefaultAndStayUntilStoredAnew) {
    // Each text fails as an int in its own way: empty, cut off, not JSON, an array, a string,
    // 3000000000 above the int limit of 2147483647, a huge double, a record, and a null content.
    for (const char* text :
         {"", "{", "garbage", "[1]", R"({"$content":"many","$type":"System.String"})",
          R"({"$content":3000000000,"$type":"System.Int64"})", R"({"$content":1e300,"$type":"System.Double"})",
          R"({"Carrier":"Bus","$type":"Saved.Crate"})", R"({"$content":null,"$type":"System.Int32"})"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("v1_3_K", text);
        // The strict read throws, while the resolving reads fall back to zero or to the default
        // they were given. None of them may touch the entry.
        EXPECT_THROW(BaseProfile::GetValue<int>("K"), BaseProfile::NullValueStoredExeption);
        EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("K"), 0);
        EXPECT_EQ(BaseProfile::ResolveValue("K", 7), 7);
        EXPECT_EQ(Stored("K"), text);
    }
    Preferences::SetInt("v1_3_K", 3);
    EXPECT_EQ(BaseProfile::ResolveValue("K", 7), 7);
    EXPECT_EQ(Preferences::GetInt("v1_3_K"), 3) << "another kind of entry stays too";

    // The text null counts as nothing stored, unlike the damaged texts above, so the default 7 is
    // written and the strict read then finds it.
    Preferences::SetString("v1_3_K", "null");
    EXPECT_EQ(BaseProfile::ResolveValue("K", 7), 7);
    EXPECT_EQ(BaseProfile::GetValue<int>("K"), 7);
    BaseProfile::ClearValue("K");
    EXPECT_EQ(BaseProfile::ResolveValue("K", 8), 8);
    EXPECT_EQ(BaseProfile::GetValue<int>("K"), 8);
    // The entry holds the int 8, which is converted to a float; the default 0 is not used.
    EXPECT_EQ(BaseProfile::ResolveValue("K", 0.0f), 8.0f) << "numbers convert";
    // The entry names a type other than the one asked for, so the pointer comes back empty.
    Preferences::SetString("v1_3_K", R"({"$type":"engine.Camera"})");
    EXPECT_FALSE(BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Crate>>("K"));
}

TEST_F(ProfileTest, ArraysAreALengthAndAnEntryForEachElement) {
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("A"));
    EXPECT_EQ(BaseProfile::GetValue<int>("ALength"), 0);

    BaseProfile::StoreArray(std::vector{3, 4}, "A");
    BaseProfile::StoreLastElementOfArray(5, "A");
    // Removes the middle element but leaves the length at 3. The gap is read as 0 and logged, so
    // the elements after it keep their index.
    BaseProfile::ClearValue("A1");
    EXPECT_THAT(*BaseProfile::ResolveArray<int>("A"), ElementsAre(3, 0, 5));
    EXPECT_TRUE(Logged("BaseProfile: Error loading value with key = v1_3_A1"));

    BaseProfile::ClearArray("A");
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("A") || BaseProfile::HasKey("A2"));
    // There are no elements now, so neither a negative nor a huge length may produce an array.
    for (const int damaged : {-1, 2'000'000'000}) {
        BaseProfile::StoreValue(damaged, "ALength");
        EXPECT_FALSE(BaseProfile::ResolveArray<int>("A"));
    }

    // Past a length that cannot be read the elements are read as far as they go, and the length stays until the
    // array is stored anew.
    BaseProfile::StoreArray(std::vector{3, 4}, "B");
    for (const char* damaged : {"garbage", R"({"$content":-1,"$type":"System.Int32"})",
                                R"({"$content":2147483647,"$type":"System.Int32"})"}) {
        SCOPED_TRACE(damaged);
        Preferences::SetString("v1_3_BLength", damaged);
        EXPECT_THAT(*BaseProfile::ResolveArray<int>("B"), ElementsAre(3, 4));
        EXPECT_EQ(Stored("BLength"), damaged);
    }
    // The length still claims 2147483647, so the new element's place comes from the elements
    // found: 5 goes to index 2, after 3 and 4.
    BaseProfile::StoreLastElementOfArray(5, "B");
    EXPECT_THAT(*BaseProfile::ResolveArray<int>("B"), ElementsAre(3, 4, 5));
    Preferences::SetString("v1_3_BLength", "garbage");
    // Clearing must find the elements without a readable length, or B0 would stay behind.
    BaseProfile::ClearArray("B");
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("B") || BaseProfile::HasKey("B0"));
}

TEST_F(ProfileTest, TheProgressResetForgetsProgressButNotTheSettingsOrRawKeys) {
    BaseProfile::SetSoundVolume(0.25f);
    BaseProfile::SetMusicVolume(0.5f);
    BaseProfile::StoreValue(2, "QualityLevel");
    // Written without the profile's prefix, so the reset must leave it alone.
    Preferences::SetString("lang", "zh");
    const std::vector<std::string> progress{"Health",      "CarAcceleration", "Pistol",
                                            "QwestStatus", "QwestArrow",      "SkipTraining"};
    for (const std::string& key : progress) BaseProfile::StoreValue(1, key);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    for (const std::string& key : progress) EXPECT_FALSE(BaseProfile::HasKey(key)) << key;
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.25f);
    EXPECT_EQ(BaseProfile::MusicVolume(), 0.5f);
    EXPECT_EQ(BaseProfile::GetValue<int>("QualityLevel"), 2);
    EXPECT_EQ(Preferences::GetString("lang"), "zh");
}

}  // namespace
