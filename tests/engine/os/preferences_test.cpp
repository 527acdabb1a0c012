/*
 * Puts the preference store through restarts, damage, locks, full disks and kills, and checks
 * which values survive. The store keeps values in an SQLite file and writes them on a thread of
 * its own, so tests poll in real time for the outcome of a write. Full disks and kills are played
 * out in forked children, after which the parent opens the same folder and judges what is there.
 */
#include "engine/os/preferences.hpp"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "tests/support/run_test.hpp"

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public RunTest {
protected:
    ~PreferencesTest() override {
        // The store has to be closed first, or it could still be writing in the folder being
        // removed.
        Preferences::Close();
        fs::remove_all(folder);
    }

    /// Plays frames in real time, for the sake of the thread that writes.
    bool Eventually(const std::function<bool()>& condition) {
        return RunUntil([&] { return std::this_thread::sleep_for(10ms), condition(); }, 60);
    }

    // The process id keeps test processes running at once apart. A forked child keeps the parent's
    // folder, since the name was made before the fork.
    const std::string folder = fs::temp_directory_path() / fmt::format("boltwalker-preferences-{}", getpid());
    const std::string file = folder + "/preferences.sqlite";
};

/// Another program's connection to the store's file.
class Outsider {
public:
    explicit Outsider(const std::string& file) { sqlite3_open(file.c_str(), &database_); }
    ~Outsider() { sqlite3_close(database_); }

    void Execute(const char* sql) { EXPECT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK); }
    bool Finds(const std::string& condition) {
        const auto stopAtFirstRow = [](void*, int, char**, char**) { return 1; };
        const std::string query = "SELECT 1 FROM preferences WHERE " + condition;
        // A callback that returns nonzero makes sqlite3_exec end with SQLITE_ABORT. That result
        // therefore means a row was found, and SQLITE_OK that there was none.
        return sqlite3_exec(database_, query.c_str(), stopAtFirstRow, nullptr, nullptr) == SQLITE_ABORT;
    }

private:
    sqlite3* database_ = nullptr;
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirKindsAndDeletionsLast) {
    // The length is given because the text holds a null character, which would otherwise end it
    // after 2 of its 7 bytes.
    const std::string awkward("12\0'雷", 7);
    Preferences::Open(folder);
    Preferences::SetInt("wiped", 1);
    Restart();
    Preferences::DeleteAll();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("digits", "12");
    Preferences::SetString("awkward", awkward);
    Preferences::SetString("empty", "");

    Preferences::Open(folder);
    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("awkward", "digits", "empty", "float", "int"));
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    EXPECT_EQ(Preferences::GetString("awkward"), awkward);
    // An empty text is a stored value, so the fallback must not replace it.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    // Text made of digits is still text: read as an int, it gives the fallback.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
}

// A damaged file is set aside and never overwritten, and what can still be read of it is in the new one, which
// keeps it across a kill.
TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndWhatCanBeReadIsKept) {
    fs::create_directories(folder);
    std::ofstream(file) << std::string(5000, 'x');
    Preferences::Open(folder);
    EXPECT_TRUE(Logged("starts fresh"));
    const auto first = Preferences::TakeSetAside();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, file + ".unreadable-1");
    EXPECT_EQ(first->kept, 0);
    EXPECT_FALSE(Preferences::TakeSetAside()) << "told once";
    // Key and value say the same, as in "0042" and 42, so a value rescued under the wrong key
    // would show up.
    for (int index = 0; index < 2000; ++index) Preferences::SetInt(fmt::format("{:04}", index), index);
    Preferences::Close();

    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut short" : "garbage over a page");
        const auto size = fs::file_size(file);
        if (cut) {
            // One page of 4096 and 512 bytes more, so the file ends in the middle of a page.
            fs::resize_file(file, size - 4608);
        } else {
            // Rounds the middle down to the start of a page, so that exactly one is overwritten: a
            // size of 100000 gives 12 * 4096 = 49152. Opening for reading as well keeps the rest
            // of the file.
            std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(size / 2 / 4096 * 4096)
                << std::string(4096, '\xa5');
        }
        Preferences::Open(folder);
        const auto aside = Preferences::TakeSetAside();
        ASSERT_TRUE(aside);
        EXPECT_EQ(fs::file_size(aside->path), cut ? size - 4608 : size);
        EXPECT_GT(aside->kept, 1000);
        EXPECT_LT(aside->kept, 2000);
        EXPECT_EQ(std::ssize(Preferences::Keys()), aside->kept);
        for (const std::string& key : Preferences::Keys())
            ASSERT_EQ(fmt::format("{:04}", Preferences::GetInt(key, -1)), key);
        const std::vector<std::string> kept = Preferences::Keys();

        Preferences::Close();
        Preferences::Open(folder);
        // The new file must be sound: opening it again sets nothing aside and finds the same keys.
        EXPECT_FALSE(Preferences::TakeSetAside());
        EXPECT_EQ(Preferences::Keys(), kept);
        for (int index = 0; index < 2000; ++index) Preferences::SetInt(fmt::format("{:04}", index), index);
        Preferences::Close();
    }
    EXPECT_EQ(fs::file_size(file + ".unreadable-1"), 5000u);
}

// Trouble other than damage ends the start, names the file and sets nothing aside.
TEST_F(PreferencesTest, AFullDiskAtTheFirstStartSetsNothingAside) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        [&]() noexcept {
            // Writing past the limit raises this signal, which would end the child. Ignored, it
            // lets the write fail with an error as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{0, 0};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                Preferences::Open(folder);
            } catch (const Error& error) {
                // The child leaves by _exit, which skips the fixture's destructor and so leaves
                // the folder to the parent. 0 means the error named the file, 2 that it did not,
                // and 1 below that opening succeeded.
                _exit(std::string(error.what()).find(file) != std::string::npos ? 0 : 2);
            }
            _exit(1);
        }();
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the start went on, or its message named no file";
    EXPECT_FALSE(fs::exists(file));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find("unreadable"), std::string::npos) << entry.path();
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTriedAgainWithoutUndoingNewerValues) {
    Preferences::Open(folder);
    Outsider outsider(file);
    // Holds the file's lock, so the store's writes fail until the commit below.
    outsider.Execute("BEGIN EXCLUSIVE");
    Preferences::SetInt("gems", 1);
    Preferences::SetInt("money", 1);
    Preferences::Flush();
    ASSERT_TRUE(Eventually([&] { return Logged("cannot write"); }));
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The failed write still carries money = 1. Trying it again must bring in gems without putting
    // 1 back over this 2.
    Preferences::SetInt("money", 2);
    Preferences::Flush();
    RunFrames();
    outsider.Execute("COMMIT");
    EXPECT_TRUE(
        Eventually([&] { return outsider.Finds("key = 'gems'") && outsider.Finds("key = 'money' AND value = 2"); }));
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndTheSaveBeforeItSurvives) {
    Preferences::Open(folder);
    Preferences::SetString("save", "before");
    Preferences::Close();

    // A child whose files may not grow: to the store, the disk is full.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        [&]() noexcept {
            std::signal(SIGXFSZ, SIG_IGN);
            Preferences::Open(folder);
            // The limit is taken after opening, so the store starts normally and only the megabyte
            // below finds no room.
            const rlim_t size = fs::file_size(file);
            const rlimit limit{size, size};
            setrlimit(RLIMIT_FSIZE, &limit);
            Preferences::SetString("save", std::string(1 << 20, 'x'));
            Preferences::Flush();
            _exit(Eventually([&] { return Logged("cannot write the saved game"); }) ? 0 : 1);
        }();
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";

    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetString("save"), "before");
    EXPECT_FALSE(Logged("starts fresh"));
}

TEST_F(PreferencesTest, AKilledProcessLeavesTheStateOfAWholeFrame) {
    // Between 20 and 49 items, changing with each frame: frame 29 has 49 and frame 30 only 20, so
    // leftovers of an earlier frame would show in the count.
    const auto lengthAt = [](int frame) { return 20 + frame % 30; };
    const auto writeForever = [&] {
        Preferences::Open(folder);
        for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
            Preferences::DeleteAll();
            Preferences::SetInt("frame", frame);
            for (int index = 0; index < lengthAt(frame); ++index) {
                // Flushing in the middle of a frame invites a half-written state, which must never
                // be what a kill leaves behind.
                Preferences::Flush();
                Preferences::SetInt(fmt::format("item{}", index), frame);
            }
            RunFrames();
        }
    };

    std::mt19937 random(1);
    int lastFrame = 0;
    // A slow disk may commit nothing in the time given, so only the kills that follow progress count.
    for (int kills = 0, attempt = 1; kills < 15; ++attempt) {
        ASSERT_LT(attempt, 200) << "nothing is committed";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) [&]() noexcept { writeForever(); }();
        // The delay grows by 2 ms with each attempt, so a slow machine gets to commit in the end.
        // The random part moves the kill to different moments of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000) + attempt * 2ms);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        Preferences::Open(folder);
        const int frame = Preferences::GetInt("frame");
        ASSERT_GE(frame, lastFrame);
        // Frame 0 means nothing was committed yet. Otherwise there are the frame's items and the
        // "frame" key itself, and all of them must hold the same number.
        ASSERT_EQ(std::ssize(Preferences::Keys()), frame == 0 ? 0 : lengthAt(frame) + 1);
        for (const std::string& key : Preferences::Keys()) ASSERT_EQ(Preferences::GetInt(key), frame) << key;
        // Closed before the next fork, as an open SQLite connection must not be carried into a
        // child.
        Preferences::Close();
        // The exchange hands back the previous frame, so a kill counts only if the stored frame
        // has moved on since.
        kills += std::exchange(lastFrame, frame) != frame;
    }
    EXPECT_FALSE(Logged("starts fresh"));
}

}  // namespace
