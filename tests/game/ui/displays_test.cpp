/*
 * Exercises texts, pictures and bars of the interface by building small component trees from JSON,
 * letting frames or seconds pass, and reading back what is shown. The log tests read the visible
 * texts through the static Ui::ShownTexts, so no other text may be on show meanwhile; the other
 * tests read the components they built. The language is state shared through the preferences, so
 * the fixture sets it to English before a test body runs.
 */
#include "engine/os/preferences.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/ui/hud/danger_indicator.hpp"
#include "game/ui/hud/world_stat_bar.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

using Texts = std::vector<std::string>;

class DisplaysTest : public RunTest {
protected:
    DisplaysTest() { Preferences::SetString("lang", "en"); }

    static Ref<InGameLogManager> BuildLog() {
        return Build(R"({"Canvas": {}, "PoolManager": {},
            "InGameLogManager": {"TextSample": "@interface/hud/LogLine", "InGameLogPanel": "Lines", "StartTextPosition": "Start",
                                 "StartedShowTime": 0.2, "MessageLifeTime": 1.5},
            "children": {"Lines": {"Box": {"size": [400, 30]}}, "Start": {"Box": {}}}})")
            ->Find<InGameLogManager>();
    }
};

TEST_F(DisplaysTest, LogLinesComeOneByOneInTheLanguageAndThreeStay) {
    const Ref<InGameLogManager> log = BuildLog();
    log->RegisterNewMessage(MessageType::Money, "150");
    log->RegisterNewMessage(MessageType::QuestFailed, "Race {1}");
    // The language is switched while the messages still wait. The quest message, registered before
    // the switch, later shows in English, so a message takes its language when it is registered
    // and not when it appears.
    Preferences::SetString("lang", "zh");
    log->RegisterNewMessage(MessageType::Money, "150");
    log->RegisterNewMessage(MessageType::Enegry, "5");

    RunSeconds(0.35f);
    EXPECT_EQ(Ui::ShownTexts(), Texts{"150 cash"});
    RunSeconds(0.7f);
    // Only 1.05 s have passed, less than the life time of 1.5 s, so the first line left to make
    // room for the fourth and not through age.
    EXPECT_EQ(Ui::ShownTexts(), (Texts{"'Race {1}' failed!", "150 金币", "+5 enegry"}));
    RunSeconds(1.5f);
    EXPECT_EQ(Ui::ShownTexts(), Texts());
}

TEST_F(DisplaysTest, AHiddenLogQueuesWhatItsPoolAllowsAndDropsTheRest) {
    const Ref<InGameLogManager> log = BuildLog();
    log->StartTextPosition->Host().SetActive(false);
    for (int i = 1; i <= 150; ++i) log->RegisterNewMessage(MessageType::Item, std::to_string(i));
    RunSeconds(1);
    EXPECT_EQ(Ui::ShownTexts(), Texts());

    log->StartTextPosition->Host().SetActive(true);
    // Seeing 100 alone means that 99 has run out and 101 did not follow it, so messages 101 to 150
    // were dropped on arrival.
    EXPECT_TRUE(RunUntil([] { return Ui::ShownTexts() == Texts{"100"}; }, 30));
}

TEST_F(DisplaysTest, FixedTextsAndPicturesFollowTheLanguage) {
    const Ref<Object> element = Build(R"({"Label": {}, "LocalizationText": {"key": "FirstSteps"},
        "Picture": {}, "LocalizationImage": {"zh": "icons/star", "en": "icons/flash"}})");
    RunFrames();
    EXPECT_NE(element->Find<Label>()->Text().find("mouse.\nHold"), std::string::npos);
    LocalizationManager::GetInstance().setLang("zh");
    RunFrames();
    EXPECT_TRUE(element->Find<Label>()->Text().starts_with("用"));
    EXPECT_EQ(element->Find<Picture>()->Art()->Path(), "icons/star");

    const Ref<Object> banner = Build(R"({"active": false, "Label": {}, "LocalizationText": {"key": "FirstSteps"}})");
    // No frame may run between this line and the check, or the check would miss a text that is
    // filled in one frame late.
    banner->SetActive(true);
    EXPECT_TRUE(banner->Find<Label>()->Text().starts_with("用")) << "a label shown again has its text in that frame";
}

TEST_F(DisplaysTest, ADangerKeepsItsFirstMessageAndPulses) {
    const auto danger = Build(R"({"DangerIndicator": {"Panel": "Panel", "Text": "Panel"},
        "children": {"Panel": {"Picture": {}, "Label": {}}}})")
                            ->Find<Game::UI::DangerIndicator>();
    EXPECT_FALSE(danger->Panel->Active());
    danger->Activate("Water");
    danger->Activate("Fire");
    EXPECT_EQ(danger->Text->Text(), "Water");
    // Samples one second apart find the panel clear and then opaque, which fits a pulse of two
    // seconds.
    for (const float alpha : {0.0f, 1.0f}) {
        RunSeconds(1);
        EXPECT_NEAR(danger->Panel->Find<Picture>()->Tint().a, alpha, 0.05f);
    }
}

TEST_F(DisplaysTest, AWorldBarShowsOnlyBetweenFullAndEmpty) {
    const auto bar =
        Build(R"({"WorldStatBar": {"SpriteFrontTrf": "Front"}, "children": {"Front": {}, "Text": {"WorldText": {}}}})")
            ->Find<WorldStatBar>();
    bar->Setup(200, 200);
    RunFrames();
    EXPECT_FALSE(bar->SpriteFrontTrf->Active());
    bar->SetCurrent(50);
    EXPECT_TRUE(bar->SpriteFrontTrf->Active());
    // 50 of 200 is a quarter, which scales the front sprite to 0.25 and reads as 25 out of 100 in
    // the text.
    EXPECT_EQ(bar->SpriteFrontTrf->LocalScale().x, 0.25f);
    EXPECT_EQ(bar->TextMesh->Text, "25/100");
    bar->SetCurrent(0);
    EXPECT_FALSE(bar->SpriteFrontTrf->Active());
}

}  // namespace
