/*
 * Edits the links of the road graph from three inspector buttons. The user picks a source and a
 * linked node, each with a flag beside it, and a button acts only if the nodes it needs are both
 * flagged and present.
 */
#include "game/devtools/road_tools.hpp"

#include "engine/dev/inspector_marks.hpp"

using namespace engine;

namespace Game::Devtools {

DESCRIBE(TrafficNodeClick) {
    FIELDS(isWork, sourceNode, linkedNode, sourceNodeIsSet, linkedNodeIsSet, newLink, linkNodes, clearNodes,
           deleteLink);
    METHODS(CreateLink, ClearSources, DeleteLink);
}

namespace {

const DevGui::FieldMarks kLinkButton(typeid(TrafficNodeClick), "linkNodes", {.button = "CreateLink"});
const DevGui::FieldMarks kClearButton(typeid(TrafficNodeClick), "clearNodes", {.button = "ClearSources"});
const DevGui::FieldMarks kDeleteButton(typeid(TrafficNodeClick), "deleteLink", {.button = "DeleteLink"});

}  // namespace

void TrafficNodeClick::CreateLink() {
    if (!sourceNodeIsSet || !linkedNodeIsSet || !sourceNode || !linkedNode) return;
    // Only the target is filled in here; whatever else was set in newLink goes into the graph with
    // it.
    newLink.Link = linkedNode;
    // The link runs one way. The opposite direction needs a second link with the nodes swapped.
    sourceNode->NodeLinks.push_back(newLink);
    Log::Info("New link added in: {} to: {}", sourceNode->Host().Name(), linkedNode->Host().Name());
    // Comes after the log line, which still reads both nodes.
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = nullptr;
    linkedNode = nullptr;
    sourceNodeIsSet = false;
    linkedNodeIsSet = false;
    newLink = {};
}

void TrafficNodeClick::DeleteLink() {
    if (!sourceNodeIsSet || !sourceNode) return;
    const std::string& name = sourceNode->Host().Name();
    if (sourceNode->NodeLinks.empty()) {
        Log::Info("{} don't have links.", name);
        return;
    }
    // The source stays picked, so pressing again removes the link before this one.
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", name);
}

}  // namespace Game::Devtools
