/*
 * Runs MakePack over a small content folder and checks what it redoes, deletes, shares and
 * refuses. The fixture's files form a chain: deep/a.quote reads words.txt, and b.later reads the
 * deep/a.out made from it one round later, so a change at one end shows how far it travels. The
 * tests alter sources, code, palette or cache between calls, then compare the returned counts, the
 * packed text or the message from Fault.
 */
#include "tests/tools/packer/packer_test.hpp"

using namespace engine;
using namespace packer;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

/// Packs with two made-up stages: "x.quote" copies the source it names, "x.later" the packed file it names.
class Packing : public PackerTest {
protected:
    Packing() {
        const auto quote = [](Job& job) {
            // The colour is read even when the source exists, so a .quote job asks for both red
            // and the file it names.
            const std::string red = ToText(job.ReadColor("red").r);
            job.Write(job.Name() + ".out", job.HasSource(job.Source()) ? job.ReadSource(job.Source()) : red);
        };
        const auto later = [](Job& job) { job.Write(job.Name() + ".out", job.ReadPacked(job.Source()) + "!"); };
        // The trailing 1 puts .later in a round after .quote, which it needs because ReadPacked
        // refuses a file that no earlier round packed. Only .quote lists the code folder, so an
        // edit there reaches .later only through a changed deep/a.out.
        options.stages = {{".quote", {"code"}, quote}, {".later", {}, later, 1}};
        options.cache = folder / "cache";
        WriteFile(folder / "code/stage.cpp", "first");
        Put("words.txt", "one");
        Put("deep/a.quote", "words.txt");
        Put("b.later", "deep/a.out");
    }

    int Built() const { return MakePack(options).built; }
};

TEST_F(Packing, RedoesOnlyWhatAChangeReaches) {
    // The four are palette.json, words.txt, deep/a.quote and b.later.
    EXPECT_EQ(Built(), 4);
    EXPECT_EQ(Packed("b.out"), "one!");
    EXPECT_EQ(Built(), 0);

    Put("words.txt", "two");
    EXPECT_EQ(Built(), 3);
    EXPECT_EQ(Packed("b.out"), "two!");

    WriteFile(folder / "code/stage.cpp", "second");
    EXPECT_EQ(Built(), 1) << "the same result does not redo the next round";

    Put("palette.json", R"({"red": "#ff0000", "new": "#123456"})");
    EXPECT_EQ(Built(), 1) << "only the palette's own copy";

    // No source changes here, so the missing output itself has to be noticed.
    fs::remove(options.pack / "b.out");
    MakePack(options);
    EXPECT_EQ(Packed("b.out"), "two!");
}

TEST_F(Packing, FollowsColoursAndFilesThatWereMissing) {
    Put("c.quote", "soon.txt");
    MakePack(options);
    Put("palette.json", R"({"red": "#000000"})");
    MakePack(options);
    EXPECT_EQ(Packed("c.out"), "0");
    // c.quote has already run without soon.txt, so a look-up that found nothing must count as a
    // dependency too.
    Put("soon.txt", "here");
    MakePack(options);
    EXPECT_EQ(Packed("c.out"), "here");
}

TEST_F(Packing, RemovesStaleFilesButNeverEmptiesAForeignFolder) {
    MakePack(options);
    // The first call left deep/a.out in the pack, yet b.later may not read it once its source is
    // gone.
    fs::remove(options.content / "deep/a.quote");
    EXPECT_THAT(Fault(), StartsWith("b.later: no earlier round packed"));
    fs::remove(options.content / "b.later");
    MakePack(options);
    EXPECT_THAT(ListFiles(options.pack), testing::ElementsAre("palette.json", "words.txt"));

    options.pack = folder / "code";
    EXPECT_THAT(Fault(), HasSubstr("is not a pack"));
    EXPECT_TRUE(fs::exists(folder / "code/stage.cpp"));
}

TEST_F(Packing, SharesResultsThroughACacheThatSurvivesDamageAndStaysSmall) {
    MakePack(options);
    options.pack = folder / "second";
    EXPECT_EQ(MakePack(options).fromCache, 2);
    EXPECT_EQ(Packed("b.out"), "one!");

    for (const std::string& entry : ListFiles(options.cache)) {
        // One extra byte makes each entry differ from what was stored, so it must be passed over
        // and the result made afresh.
        if (entry.ends_with(".files")) WriteFile(options.cache / entry, *ReadFile(options.cache / entry) + "x");
    }
    options.pack = folder / "third";
    options.maxCacheBytes = 0;
    EXPECT_EQ(MakePack(options).fromCache, 0);
    EXPECT_EQ(Packed("b.out"), "one!");
    EXPECT_TRUE(ListFiles(options.cache).empty());
}

TEST_F(Packing, AProgramOlderThanItsCodeDoesNotFillTheCacheForTheNewOne) {
    MakePack(options);
    // The fixture has just written stage.cpp, so it is newer than the running test program during
    // the first call. Dating it an hour before the program makes a.quote run again although the
    // text is the same.
    fs::last_write_time(folder / "code/stage.cpp", fs::last_write_time("/proc/self/exe") - std::chrono::hours(1));
    EXPECT_EQ(Built(), 1);
}

TEST_F(Packing, AnOverlayReadsAndIsCheckedOnItsBase) {
    Put("lamp.json", "{}");
    MakePack(options);
    // Each exchange hands the old folder to the base and starts an empty overlay, so every later
    // Put lands in the overlay.
    options.baseContent = std::exchange(options.content, folder / "more");
    options.basePack = std::exchange(options.pack, folder / "overlay");
    Put("c.quote", "words.txt");
    Put("d.later", "b.out");
    Put("tall_lamp.json", R"({"extends": "lamp"})");
    EXPECT_EQ(Fault(), "");
    // c.out is "one" from the base's words.txt, d.out is the base's "one!" plus "!", and words.txt
    // itself is not copied into the overlay.
    EXPECT_EQ(Packed("c.out") + Packed("d.out") + Packed("words.txt"), "oneone!!missing");
}

TEST_F(Packing, TwoSourcesMayNotMakeOneFile) {
    Put("b.out", "mine");
    EXPECT_THAT(Fault(), AllOf(HasSubstr("b.later"), HasSubstr("also made from b.out")));
    fs::remove(options.content / "b.later");
    MakePack(options);
    EXPECT_EQ(Packed("b.out"), "mine");
}

TEST_F(Packing, ValidationNamesTheFileAndThePlaceUntilItIsMended) {
    const std::array<std::string, 3> faults[] = {
        {"scenes/Town.json", R"({"children": {"Gate": {"NoSuchType": {}}}})", "Gate"},
        {"props/cart.json", R"({"children": {"Axle": {"layer": "Nowhere"}}})", "Axle"},
        {"props/cart@zh.json", R"({"extends": "props/lost"})", "props/lost"},
        {"data/list.json", R"({"$type": "NoSuchAsset"})", "NoSuchAsset"},
        {"data/words.text.json", "{\n,", "line 2"},
    };
    for (const auto& [file, text, place] : faults) {
        Put(file, text);
        // The second attempt proves that a failed check is not remembered as done.
        for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THAT(Fault(), AllOf(StartsWith(file), HasSubstr(place)));
        fs::remove(options.content / file);
    }

    // A base that does not exist passes in these three places: a folder below scenes/, a fragment,
    // and a base named by a parameter.
    Put("scenes/town/gate.json", R"({"extends": "outside"})");
    Put("props/wheel.json", R"({"fragment": true, "extends": "outside"})");
    Put("props/door.json", R"({"params": {"base": "outside"}, "extends": "$base"})");
    Put("data/words.text.json", "[1]");
    EXPECT_EQ(Fault(), "");
}

}  // namespace
