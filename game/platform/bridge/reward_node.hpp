#pragma once

#include "engine/engine.hpp"

/// Receives the store kit's messages, which are addressed to its object's name. It lives across scenes.
class RewardNode final : public engine::Component {
public:
    static void Describe(engine::Type<RewardNode>& type);

    /// Deletes the whole preference store, and what live services would write back into it.
    static void WipeStore();

    void RewardSuccess();
    void buySuccess();
    /// An order that the kit delivers late.
    void budan(const std::string& orderId);

private:
    void OnStart() override;
    void OnFrame() override;
};
