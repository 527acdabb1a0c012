/*
 * Checks the two ways out of the game into its host: calls to an activity, and links handed to the
 * device. The activity answers questions at once, while its messages wait for a later frame and
 * then reach an object by name and method. Links pass a filter before they reach the opener, which
 * the test replaces with a recorder.
 */
#include "engine/os/activity.hpp"
#include "engine/os/device.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

class KitReceiver final : public Component {
public:
    static void Describe(Type<KitReceiver>& type);

    void Granted() { heard.emplace_back("granted"); }
    void Paid(const std::string& order) { heard.push_back(order); }

    std::vector<std::string> heard;
};

DESCRIBE(KitReceiver) { METHODS(Granted, Paid); }

class Kit final : public Activity {
    Answer Handle(std::string_view method, const Argument& argument) override {
        if (method == "age") return 18;
        SendToGame("Receiver", "Granted");
        // No object has this name: the message is logged, and the one after it still has to
        // arrive.
        SendToGame("Nobody", "Granted");
        // The argument must hold an int, or std::get throws.
        SendToGame("Receiver", "Paid", std::to_string(std::get<int>(argument)));
        return {};
    }
};

using HostTest = RunTest;

TEST_F(HostTest, AnActivityAnswersAtOnceAndSendsMessagesInTheNextFrame) {
    const Ref<KitReceiver> receiver = Object::Create("Receiver")->Add<KitReceiver>();
    Activity::Attach(std::make_unique<Kit>());
    EXPECT_EQ(Activity::Current()->AskInt("age"), 18);
    // The answer is an int, and asking for it as a bool throws instead of converting.
    EXPECT_THROW(Activity::Current()->AskBool("age"), Error);

    Activity::Current()->Call("pay", 42);
    EXPECT_TRUE(receiver->heard.empty());
    RunFrames(2);
    EXPECT_THAT(receiver->heard, testing::ElementsAre("granted", "42"));
    EXPECT_TRUE(Logged("Nobody"));

    Restart();
    EXPECT_EQ(Activity::Current(), nullptr);
}

TEST_F(HostTest, OnlyWebAndMailAddressesAreOpened) {
    std::vector<std::string> opened;
    Device::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/?a=1&b=2"}) Device::OpenLink(url);
    // The opener refers to a local list, so it has to go before the list does.
    Device::SetLinkOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b=2"));
}

}  // namespace
