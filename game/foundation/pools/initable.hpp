#pragma once

namespace Game::GlobalComponent {

/// A component on the root of a pooled object that is set up on every take and cleaned up on every return.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace Game::GlobalComponent
