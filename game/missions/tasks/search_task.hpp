#pragma once

#include "game/foundation/utilities/search_process.hpp"
#include "game/missions/tasks/base_task.hpp"

namespace Game::GlobalComponent::Qwest {

/// A task without a target of its own, which instead marks the nearest things that would serve it.
class SearchTask : public BaseTask {
protected:
    template <class T>
    void Search(int countMarks, const std::string& markType, std::function<bool(T&)> condition) {
        auto process = std::make_unique<SearchProcess<T>>(std::move(condition));
        process->countMarks = countMarks;
        process->markType = markType;
        if (!searchGo)
            searchGo = engine::Object::Create("SearchProcessing_" + engine::Instance::Of(*this).type->Name());
        const auto search = searchGo->Add<SearchProcessing>();
        search->process = std::move(process);
        search->Init();
    }

    void Release() override {
        if (searchGo) std::exchange(searchGo, {})->Destroy();
    }

private:
    engine::Ref<engine::Object> searchGo;
};

}  // namespace Game::GlobalComponent::Qwest
