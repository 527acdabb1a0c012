/*
 * Looks up the links of an authored node.
 */
#include "game/city/roads/node.hpp"

using namespace engine;

namespace Game::Traffic {

DESCRIBE(NodeLink) { FIELDS(Link, SpacerLineWidth); }

DESCRIBE(Node) { FIELDS(LineCount, SpeedLimit, DebugSize, DebugColor, Links, NodeLinks); }

std::vector<Ref<Node>> Node::GetLinkedNodesList() const {
    std::vector<Ref<Node>> nodes;
    nodes.reserve(NodeLinks.size());
    for (const NodeLink& link : NodeLinks) nodes.push_back(link.Link);
    return nodes;
}

float Node::GetSpaceLineWidthToNode(Ref<Node> toNode) const {
    // The list has one entry for each link in the same order, so its index is valid for NodeLinks
    // too.
    const int index = IndexOf(GetLinkedNodesList(), toNode);
    return index < 0 ? 0 : NodeLinks[index].SpacerLineWidth;
}

REGISTER_TYPE(NodeHelper);

// Searches from the back, so the latest of several links wins. The result points into `linkList`
// and is invalid once that vector reallocates.
NodeLink* NodeHelper::FindLink(std::vector<NodeLink>& linkList, Ref<Node> exampleNode) {
    const auto last = std::find_if(linkList.rbegin(), linkList.rend(),
                                   [&](const NodeLink& link) { return link.Link == exampleNode; });
    return last == linkList.rend() ? nullptr : &*last;
}

}  // namespace Game::Traffic
