#include "engine/os/device.hpp"
#include "engine/ui/label.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/progression/player_info_manager.hpp"

using namespace engine;

namespace Game::FollowUs {

/// The buttons of the social pages. The first press of either pays a bonus.
class FollowUs final : public Component {
public:
    static void Describe(Type<FollowUs>& type);

    static bool BonusUsed() { return BaseProfile::ResolveValue(kBonusKey, false); }

    void openVkPage() { OpenPage(VkLink); }
    void openFBPage() { OpenPage(FBLink); }
    void ChangeText() { bonusText->SetText(BonusUsed() ? "follow us" : "follow us to get bonuses 2000"); }

    int bonus = 2000;
    Ref<Label> bonusText;
    std::string VkLink;
    std::string FBLink;

private:
    static constexpr const char* kBonusKey = "SocialBonus";

    void OnStart() override { ChangeText(); }

    void OpenPage(const std::string& link) {
        if (!link.empty()) Device::OpenLink(link);
        if (!BonusUsed()) {
            BaseProfile::StoreValue(true, kBonusKey);
            Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, bonus);
        }
        ChangeText();
    }
};

DESCRIBE(FollowUs) {
    FIELDS(bonus, bonusText, VkLink, FBLink);
    METHODS(openVkPage, openFBPage);
}

}  // namespace Game::FollowUs
