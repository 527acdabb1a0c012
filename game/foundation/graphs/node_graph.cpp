/*
 * Keeps the links between the nodes of a graph in two parallel forms: names, which are what is
 * authored, and weak pointers, which are what is followed. Connecting and disconnecting edit both
 * forms on both ports, then tell both nodes. Rewire rebuilds the pointers from the names when the
 * graph is enabled.
 */
#include "game/foundation/graphs/node_graph.hpp"

using namespace engine;

namespace Game {

DESCRIBE(NodePort) {
    FIELDS(Name, Output, Connections);
    GETTERS(Connected);
}

std::shared_ptr<GraphNode> NodePort::Connection() const {
    // Links to nodes that no longer exist are passed over, so the result is the first node still
    // alive.
    for (const auto& link : links)
        if (auto node = link.lock()) return node;
    return nullptr;
}

DESCRIBE(GraphNode) { FIELDS(Name, Ports); }

NodePort* GraphNode::Port(std::string_view name) {
    for (NodePort& port : Ports)
        if (port.Name == name) return &port;
    return nullptr;
}

const NodePort* GraphNode::Port(std::string_view name) const { return const_cast<GraphNode*>(this)->Port(name); }

DESCRIBE(NodeGraph) { FIELDS(Nodes); }

namespace {

NodePort& PortOf(GraphNode& node, std::string_view name) {
    NodePort* port = node.Port(name);
    if (!port) throw std::runtime_error(fmt::format("the node \"{}\" has no port \"{}\"", node.Name, name));
    return *port;
}

void Link(NodePort& port, GraphNode& node) {
    port.Connections.push_back(node.Name);
    // The pointer is weak because linked nodes refer to each other, and shared pointers would keep
    // both alive for ever. The node must itself be held by a shared pointer, or this link is empty
    // from the start.
    port.links.push_back(node.weak_from_this());
}

void Unlink(NodePort& port, const GraphNode& node) {
    // Every entry for the node goes, so two links from this port to the same node are broken
    // together.
    std::erase(port.Connections, node.Name);
    std::erase_if(port.links, [&](const std::weak_ptr<GraphNode>& link) {
        const auto linked = link.lock();
        return !linked || linked.get() == &node;
    });
}

}  // namespace

void NodeGraph::Connect(GraphNode& from, std::string_view outputPort, GraphNode& to, std::string_view inputPort) {
    Link(PortOf(from, outputPort), to);
    Link(PortOf(to, inputPort), from);
    from.OnConnectionsChanged();
    to.OnConnectionsChanged();
}

void NodeGraph::Disconnect(GraphNode& from, std::string_view outputPort, GraphNode& to, std::string_view inputPort) {
    Unlink(PortOf(from, outputPort), to);
    Unlink(PortOf(to, inputPort), from);
    from.OnConnectionsChanged();
    to.OnConnectionsChanged();
}

std::shared_ptr<GraphNode> NodeGraph::NodeNamed(std::string_view name) const {
    for (const auto& node : Nodes)
        if (node->Name == name) return node;
    return nullptr;
}

void NodeGraph::Rewire() {
    for (const auto& node : Nodes) {
        for (NodePort& port : node->Ports) {
            port.links.clear();
            for (const std::string& name : port.Connections) {
                const auto linked = NodeNamed(name);
                if (!linked) throw std::runtime_error(fmt::format("no node is named \"{}\"", name));
                port.links.push_back(linked);
            }
        }
    }
    // Told only after every port is linked, so that a node can follow its links from the handler.
    for (const auto& node : Nodes) node->OnConnectionsChanged();
}

}  // namespace Game
