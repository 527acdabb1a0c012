#pragma once

#include "game/foundation/pools/pool_manager.hpp"

namespace Game::UI {
struct MarkContainer;
}

/// A search that is repeated while a `SearchProcessing` lives.
class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// Keeps a set of screen marks on those of some candidates that are nearest to the player.
class MarkSearch : public ISeachProcess {
public:
    void Initialize() override;
    void Processing() override;
    void Release() override;

    int countMarks = 10;
    std::string markType = "Kill";

protected:
    static constexpr int C_ARRAY_SIZE = 200;

    virtual std::vector<engine::Ref<engine::Object>> Candidates() const = 0;

private:
    /// A target for each mark, the nearest first; empty for a mark that is left over.
    std::vector<engine::Ref<engine::Object>> nearest;
    std::vector<std::shared_ptr<Game::UI::MarkContainer>> marks;
};

/// Marks the nearest pooled objects in use that have a `T` for which the condition holds.
template <class T>
class SearchProcess final : public MarkSearch {
public:
    explicit SearchProcess(std::function<bool(T&)> condition = DefaultCondition) : Condition(std::move(condition)) {}

    static bool DefaultCondition(T&) { return true; }

    std::function<bool(T&)> Condition;

private:
    std::vector<engine::Ref<engine::Object>> Candidates() const override {
        std::vector<engine::Ref<engine::Object>> objects;
        for (const engine::Ref<T>& found :
             Game::GlobalComponent::PoolManager::Instance()->GetItemInUse<T>(C_ARRAY_SIZE)) {
            if (Condition(*found)) objects.emplace_back(found->Host());
        }
        return objects;
    }
};

/// Runs a search a few times a second from `Init` until it is destroyed.
class SearchProcessing final : public engine::Component {
public:
    void Init();

    std::unique_ptr<ISeachProcess> process;

private:
    static constexpr float kSearchSeconds = 0.3f;

    void OnStep() override;
    void OnDestroy() override;

    SlowUpdateProc updateProcess{[this] { process->Processing(); }, kSearchSeconds};
    bool isInit = false;
};
