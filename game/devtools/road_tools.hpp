#pragma once

#include "engine/engine.hpp"
#include "game/city/roads/node.hpp"

namespace Game::Devtools {

/// Links two picked nodes of the road graph, from the inspector's buttons.
class TrafficNodeClick final : public engine::Component {
public:
    static void Describe(engine::Type<TrafficNodeClick>& type);

    /// Appends a link from the source to the linked node, then forgets both.
    void CreateLink();
    void ClearSources();
    /// Removes the source's last link.
    void DeleteLink();

    bool isWork = false;
    engine::Ref<Traffic::Node> sourceNode;
    engine::Ref<Traffic::Node> linkedNode;
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;
    Traffic::NodeLink newLink;
    // The buttons of the inspector.
    bool linkNodes = false;
    bool clearNodes = false;
    bool deleteLink = false;
};

}  // namespace Game::Devtools
