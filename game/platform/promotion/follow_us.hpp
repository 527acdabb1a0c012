#pragma once

#include "engine/engine.hpp"

namespace engine {
class Label;
}

namespace Game::FollowUs {

/// The buttons of the social pages. The first press of either pays a bonus.
class FollowUs final : public engine::Component {
public:
    static void Describe(engine::Type<FollowUs>& type);

    static bool BonusUsed();

    void openVkPage() { OpenPage(VkLink); }
    void openFBPage() { OpenPage(FBLink); }
    void ChangeText();

    int bonus = 2000;
    engine::Ref<engine::Label> bonusText;
    std::string VkLink;
    std::string FBLink;

private:
    static constexpr const char* kBonusKey = "SocialBonus";

    void OnStart() override { ChangeText(); }
    void OpenPage(const std::string& link);
};

}  // namespace Game::FollowUs
