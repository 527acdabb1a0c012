/*
 * Runs short Lua scripts against a real playtest driver and checks how engine values, methods and
 * errors look from Lua. The components below are described to the engine with one member for each
 * kind of value, and the fixture writes a scene with two of them to a temporary pack. Play starts
 * a driver, runs the script and returns the failure text, so most checks are assertions inside the
 * script and C++ only compares that text.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/playtest/driver.hpp"
#include "tools/playtest/lua/script.hpp"

using namespace engine;
using testing::HasSubstr;

namespace {

enum class Temper { Calm, Angry };

struct ScriptedPrize {
    static void Describe(Type<ScriptedPrize>& type);
    virtual ~ScriptedPrize() = default;

    int Worth = 1;
};

// Describes only its own field, yet scripts also reach Worth, which comes from the base.
struct ScriptedGem : ScriptedPrize {
    static void Describe(Type<ScriptedGem>& type);

    std::string Cut;
};

class Scripted final : public Component {
public:
    static void Describe(Type<Scripted>& type);
    // Counts the components created in this run. A restart brings it back to 2 for the scene's
    // pair, even after a script has set it to 10.
    static inline PerRun<int> Made;

    static int Twice(int number) { return 2 * number; }
    Vec3 Aim(Ref<Scripted> other, float scale) const { return other->Host().Position() * scale; }
    void Complain() { Log::Error("a complaint"); }
    int Changes() const { return changes_; }

    Temper Mood = Temper::Calm;
    std::optional<float> Limit;
    std::vector<ScriptedPrize> Prizes;
    OrderedMap<Temper, int> Counts;
    std::shared_ptr<ScriptedPrize> Best;
    Ref<Scripted> Friend;

private:
    void OnCreate() override { ++*Made; }
    // Lets a script see, through Changes, that writing a field from Lua notifies the component.
    void OnFieldsChanged() override { ++changes_; }

    int changes_ = 0;
};

DESCRIBE(ScriptedPrize) { FIELDS(Worth); }
DESCRIBE(ScriptedGem) { FIELDS(Cut); }

// The list a member is in decides what a script may do: fields and state can be written, while a
// getter such as Changes is read-only.
DESCRIBE(Scripted) {
    FIELDS(Mood, Limit, Prizes, Counts, Best, Friend);
    STATE(Made);
    METHODS(Twice, Aim, Complain);
    GETTERS(Changes);
}

/// Runs scripts on a scene of two `Scripted` components, which they know as `a` and `b`.
class ScriptingTest : public testing::Test {
protected:
    ScriptingTest() {
        std::filesystem::create_directories(folder_ + "/scenes");
        std::ofstream(folder_ + "/scenes/Pair.json")
            << R"({"children": {"A": {"Scripted": {}}, "B": {"position": [1, 2, 3], "Scripted": {}}}})";
    }
    ~ScriptingTest() override { std::filesystem::remove_all(folder_); }

    /// Why the script failed; empty when it did not.
    std::string Play(const std::string& script) {
        // The prelude shares the first line with the script, so line numbers in error messages
        // match the script's own text. The temporary stream closes at the end of the statement,
        // before the script is read.
        std::ofstream(folder_ + "/script.lua") << "local a, b = table.unpack(findAll('Scripted')) " << script;
        // Every call has a driver of its own, which lasts until the script has finished or failed.
        Playtest::Driver driver({.session = {.packs = {folder_}, .firstScene = "Pair"}});
        try {
            Playtest::Lua::RunScript(folder_ + "/script.lua");
            return "";
        } catch (const Error& error) {
            return error.what();
        }
    }

    /// A module in the lib/ beside the script.
    void AddModule(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(folder_ + "/lib");
        std::ofstream(folder_ + "/lib/" + name + ".lua") << text;
    }

private:
    // The process id keeps test programs that run at the same time out of each other's folders.
    const std::string folder_ = std::filesystem::temp_directory_path() / fmt::format("boltwalker-scripts-{}", getpid());
};

TEST_F(ScriptingTest, ReadsAndWritesEveryKindOfValue) {
    // The 50 inserts make the list grow while second is held, and the handle must still reach
    // element 2, so 12 / 2 = 6 becomes 7. Swapping the elements then gives 7 * 10 + 5 = 75. Counts
    // keeps the order of insertion, not that of the enum. Best is shared rather than copied, so
    // the 9 written through b shows in a. Aim gives (1, 2, 3) * 2, less 1 each.
    EXPECT_EQ(Play(R"(
        a.Mood = "Angry"; assertEqual(a.Mood, "Angry"); assertEqual(a.Changes, 1)
        assertEqual(a.Limit, nil); a.Limit = 2; assertEqual(a.Limit, 2); a.Limit = nil; assertEqual(a.Limit, nil)

        a.Prizes = {{Worth = 5}, {Worth = 12 / 2}}
        local second = a.Prizes[2]
        for worth = 1, 50 do table.insert(a.Prizes, {Worth = worth}) end
        second.Worth = second.Worth + 1
        assertEqual(#a.Prizes, 52); assertEqual(a.Prizes[2].Worth, 7); assert(second == a.Prizes[2])
        a.Prizes = {a.Prizes[2], a.Prizes[1]}
        assertEqual(a.Prizes[1].Worth * 10 + a.Prizes[2].Worth, 75)

        a.Counts.Angry = 3; a.Counts.Calm = 4
        local listed = ""
        for mood, count in pairs(a.Counts) do listed = listed .. mood .. count end
        assertEqual(listed, "Angry3Calm4"); assertEqual(b.Counts.Calm, nil)

        a.Best = {["$type"] = "ScriptedGem", Cut = "round"}
        b.Best = a.Best; b.Best.Worth = 9
        assertEqual(a.Best.Worth, 9); assertEqual(b.Best.Cut, "round"); assertEqual(b.Best.className, "ScriptedGem")

        a.Friend = object("B"); assert(rawequal(a.Friend, b))
        assertEqual(a:Aim(b, 2) - vec(1, 1, 1), vec(1, 3, 5))
        b.position = {x = 0, y = 3, z = 4}; assertEqual(b.position:length(), 5)
        b:destroy(); frames(1); assert(not b.exists and not b.active and a.Friend == nil)
    )"),
              "");
}

TEST_F(ScriptingTest, ARestartKeepsTheStoreAndNothingElse) {
    // The handle from statics outlives the restart and shows the new run, while a belongs to the
    // old one. Stored values keep their Lua type, so 3 stays an integer and "3" a string.
    EXPECT_EQ(Play(R"(
        local class = statics("Scripted")
        assertEqual(class.Made, 2); assertEqual(class.Twice(4), 8); assertEqual(class:Twice(4), 8)
        class.Made = 10
        store("whole", 3); store("part", 0.5); store("text", "3")
        restart()
        assertEqual(class.Made, 2); assert(not a.exists)
        assertEqual(math.type(stored("whole")), "integer"); assertEqual(stored("part"), 0.5)
        assertEqual(stored("text"), "3"); assertEqual(stored("missing"), nil)
    )"),
              "");
}

TEST_F(ScriptingTest, MistakesAndLoggedErrorsFailTheScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.Mood = 'Sleepy'", "Sleepy"},
        {"a.Changes = 1", "read-only"},
        {"a.Prizes = {{Wroth = 1}}", "no field Wroth"},
        {"a.Prizes = {{}}; local first = a.Prizes[1]; a.Prizes = {}; print(first.Worth)", "no element 1"},
        {"a.Friend = build('{}')", "expected a Scripted"},
        {"a:Aim(b)", "argument 2 of Aim"},
        {"a.Aim(b, 1)", "colon"},
        {"statics('Scripted'):Complain()", "not static"},
        {"b:destroy(); frames(1); print(b.Mood)", "gone"},
        {"expectError('complaint'); a:Complain(); frames(1)\n a:Complain(); frames(1)",
         "script.lua:2: the game logged"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(Play(script), HasSubstr(failure)) << script;
}

TEST_F(ScriptingTest, AScriptsOwnLibComesBeforeThePlaytestsLib) {
    // The module marks itself with beside, so the assertion fails if require finds another player
    // module first.
    AddModule("player", "return {beside = true}");
    EXPECT_EQ(Play("assert(require('player').beside)"), "");
}

}  // namespace
