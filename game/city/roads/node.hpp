#pragma once

#include "engine/engine.hpp"

namespace Game::Traffic {

class Node;

/// The way from one road node to another.
struct NodeLink {
    static void Describe(engine::Type<NodeLink>& type);

    engine::Ref<Node> Link;
    /// Metres between the centre line and the innermost lane: half a median strip.
    float SpacerLineWidth = 0;
};

/// A point of a road or pavement as its author places it. Only the bake and other authoring tools read it.
class Node final : public engine::Component {
public:
    static void Describe(engine::Type<Node>& type);

    std::vector<engine::Ref<Node>> GetLinkedNodesList() const;
    /// Of the first link to that node; 0 when there is none.
    float GetSpaceLineWidthToNode(engine::Ref<Node> toNode) const;

    /// Lanes in each direction.
    int LineCount = 1;
    /// km/h.
    float SpeedLimit = engine::kInfinity;
    float DebugSize = 10;
    engine::Color DebugColor{1, 1, 0, 0.5f};
    std::vector<engine::Ref<Node>> Links;
    std::vector<NodeLink> NodeLinks;
};

/// An authoring aid for a node's links.
class NodeHelper final : public engine::Component {
public:
    /// The last link to that node, or none.
    static NodeLink* FindLink(std::vector<NodeLink>& linkList, engine::Ref<Node> exampleNode);
};

}  // namespace Game::Traffic
