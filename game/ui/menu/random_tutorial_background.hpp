#pragma once

#include "engine/ui/picture.hpp"

/// Shows one of several tutorial pictures, at first a random one.
class RandomTutorialBackground final : public engine::Component {
public:
    struct Tutorial {
        static void Describe(engine::Type<Tutorial>& type);

        void SetEnabled(bool enabled);

        std::string name;
        std::vector<engine::Ref<engine::Object>> Objects;
        /// White while it is shown, and half faded otherwise.
        std::vector<engine::Ref<engine::Picture>> ImageForAccentuation;
        bool Enabled = false;
    };

    static void Describe(engine::Type<RandomTutorialBackground>& type);

    void NextTutorial();
    void DeactivateAllTutorials();

    std::vector<Tutorial> tutorials;
    int indexOfNextTutorial = 0;

private:
    void OnEnable() override;
};
