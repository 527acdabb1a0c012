#pragma once

#include "engine/engine.hpp"

namespace Game {

class GraphNode;

/// One end of the links of a node: nodes meet through their ports, an output of one to an input of another.
struct NodePort {
    static void Describe(engine::Type<NodePort>& type);

    bool Connected() const { return Connection() != nullptr; }
    /// The node at the far end of the first link, or none.
    std::shared_ptr<GraphNode> Connection() const;

    std::string Name;
    bool Output = false;
    /// The names of the nodes at the far ends.
    std::vector<std::string> Connections;
    /// The same nodes, found by their names.
    std::vector<std::weak_ptr<GraphNode>> links;
};

/// A node of a designer's graph. What flows along a link is the value of the node's output, by default the node.
class GraphNode : public engine::Referable, public std::enable_shared_from_this<GraphNode> {
public:
    static void Describe(engine::Type<GraphNode>& type);

    /// None for a name that it lacks.
    NodePort* Port(std::string_view name);
    const NodePort* Port(std::string_view name) const;
    /// Whenever one of its links is made or broken, and once when its graph is loaded.
    virtual void OnConnectionsChanged() {}

    /// Unique in its graph.
    std::string Name;
    std::vector<NodePort> Ports;
};

/// A graph of nodes, authored as text: each port lists the names of the nodes that it leads to.
class NodeGraph : public engine::Asset {
public:
    static void Describe(engine::Type<NodeGraph>& type);

    /// Links an output of `from` to an input of `to`; both ports must exist. Links also the other way round.
    void Connect(GraphNode& from, std::string_view outputPort, GraphNode& to, std::string_view inputPort);
    void Disconnect(GraphNode& from, std::string_view outputPort, GraphNode& to, std::string_view inputPort);
    /// Finds the nodes that the ports name, and lets every node catch up with its links.
    void Rewire();
    /// None for a name that no node has.
    std::shared_ptr<GraphNode> NodeNamed(std::string_view name) const;

    std::vector<std::shared_ptr<GraphNode>> Nodes;

private:
    void OnEnable() override { Rewire(); }
};

}  // namespace Game
