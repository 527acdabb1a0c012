#pragma once

#include "engine/ui/sprite.hpp"

/// Keeps the label beside it at the text table's value, in which "@@" is a line break.
class LocalizationText final : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationText>& type);

    std::string key = " ";

private:
    // A label that shows again shows its text in its first frame.
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    void Refresh();
};

/// Keeps the picture beside it at the current language's sprite.
class LocalizationImage final : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationImage>& type);

    engine::Ref<engine::Sprite> zh;
    engine::Ref<engine::Sprite> en;

private:
    void OnStart() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    void Refresh();

    /// The language last applied.
    std::string key;
};
