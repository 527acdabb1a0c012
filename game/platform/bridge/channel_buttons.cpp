/*
 * Shows or hides a menu button by the channel and flags that Constant reports, and passes its
 * clicks on. IsOffered decides once, in OnStart, and OnClick then acts by the same name. Logging
 * off reloads the scene and empties the store in between.
 */
#include "game/platform/bridge/channel_buttons.hpp"

#include "engine/ui/controls.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/platform/bridge/reward_node.hpp"

using namespace engine;

namespace {

constexpr int kAdultAge = 18;

bool ChannelIsOneOf(std::initializer_list<std::string_view> channels) {
    return Contains(channels, Constant::Instance()->getChannel());
}

}  // namespace

DESCRIBE(ButtonMgr) {
    FIELDS(name);
    METHODS(clickReward, clickBuy, changeLang);
}

void ButtonMgr::OnStart() {
    Find<PushButton>()->Clicked.Add(this, &ButtonMgr::OnClick);
    Host().SetActive(IsOffered());
    if (name == BTN::AGE && Host().Active()) ShowAge();
}

// On "oppo", for example, MOREGAME, YINSI, KEFU, AGE and EXIT are shown while LANG and LOGOFF are
// not. REWARD and ORDER follow their own flags, whatever the channel.
bool ButtonMgr::IsOffered() const {
    switch (name) {
        case BTN::REWARD: return Constant::Instance()->getReward();
        case BTN::ORDER: return Constant::Instance()->getOrder();
        case BTN::MOREGAME: return ChannelIsOneOf({"oppo"});
        case BTN::YINSI: return !ChannelIsOneOf({"none", "overseas"});
        case BTN::KEFU: return ChannelIsOneOf({"oppo", "vivo", "hwedu"});
        case BTN::EXIT: return true;
        case BTN::AGE: return !ChannelIsOneOf({"overseas", "hwedu"});
        case BTN::LANG: return ChannelIsOneOf({"hw"});
        case BTN::LOGOFF: return ChannelIsOneOf({"hwiaa"});
    }
    return false;
}

// From 18 up the image is hidden and the text stays. Below that the text gives way to a picture
// named by the number, so 12 loads "My/Textrues/12".
void ButtonMgr::ShowAge() {
    const int age = Constant::Instance()->getAge();
    const Ref<Object> image = Host().FindChild("img");
    if (age >= kAdultAge) return image->SetActive(false);
    Host().FindChild("Text")->SetActive(false);
    image->Find<Picture>()->SetArt(Assets::TryLoad<Sprite>(fmt::format("My/Textrues/{}", age)));
}

void ButtonMgr::OnClick() {
    switch (name) {
        case BTN::MOREGAME: return Constant::Instance()->moreGame();
        case BTN::YINSI: return Constant::Instance()->clickYS();
        case BTN::EXIT: return Constant::Instance()->exit();
        case BTN::LANG: return changeLang();
        case BTN::LOGOFF: return LogOff();
        // The remaining names do nothing here; clickReward and clickBuy are separate methods,
        // listed in the description.
        default: return;
    }
}

void ButtonMgr::clickReward() { Constant::Instance()->PlayVideoThen("激励回调成功"); }

void ButtonMgr::clickBuy() {
    Constant::Instance()->pay(0, [] { Log::Info("计费回调成功"); });
}

// Any stored language other than Chinese switches to Chinese, so repeated calls alternate between
// the two.
void ButtonMgr::changeLang() {
    LocalizationManager& texts = LocalizationManager::GetInstance();
    texts.setLang(StoredLanguage() == LocalizationManager::chinese ? LocalizationManager::english
                                                                   : LocalizationManager::chinese);
}

// The closing scene's services store their values as it goes, so the store is emptied once they have.
void ButtonMgr::LogOff() {
    static constexpr const char* kWipe = "LogOff";
    // Removes itself first, so that it serves this one unload and not later scene changes. It
    // captures nothing of the button, which may be gone by then. The language is set after the
    // wipe, so that whatever setLang stores is not wiped with the rest.
    Scenes::Unloaded().Add(AnyRef(), kWipe, [](const std::string& /*scene*/) {
        Scenes::Unloaded().Remove(AnyRef(), kWipe);
        RewardNode::WipeStore();
        LocalizationManager::GetInstance().setLang(LocalizationManager::chinese);
    });
    Scenes::Load(Scenes::Active());
}

DESCRIBE(ChangeState) { FIELDS(Num); }

void ChangeState::OnEnable() { Constant::Instance()->changeState(Num); }
