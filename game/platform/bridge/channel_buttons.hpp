#pragma once

#include "engine/engine.hpp"

/// A menu button that only some store channels show.
class ButtonMgr final : public engine::Component {
public:
    /// YINSI is the privacy page, and KEFU the customer service.
    enum class BTN { REWARD, ORDER, MOREGAME, YINSI, KEFU, EXIT, AGE, LANG, LOGOFF };

    static void Describe(engine::Type<ButtonMgr>& type);

    void clickReward();
    void clickBuy();
    void changeLang();

    BTN name = BTN::REWARD;

private:
    void OnStart() override;

    bool IsOffered() const;
    void ShowAge();
    void OnClick();
    void LogOff();
};

/// Reports a screen to the store channel whenever its object is shown.
class ChangeState final : public engine::Component {
public:
    static void Describe(engine::Type<ChangeState>& type);

    int Num = 0;

private:
    void OnEnable() override;
};
