/*
 * Turns an animation graph's JSON into an AnimationGraph whose parts refer to each other by index.
 * LoadGraph first lays a file over the chain of files that it extends, and GraphReader then walks
 * the merged result. Its order matters: parameters come first because smoothing, motions and
 * conditions look them up, and a layer's states come before its start, groups and transitions.
 * Clips found on the way add their channels to the graph. A name that cannot be resolved throws,
 * so FromJson does not return a graph with dangling indices.
 */
#include "engine/animation/graph.hpp"

#include "engine/animation/json_record.hpp"

namespace engine {
namespace {

using Graph = AnimationGraph;
using Kind = Graph::Parameter::Kind;
using Test = Graph::Condition::Test;

// Only for a transition without "fade". An explicit 0 is kept and switches at once.
constexpr float kDefaultFadeSeconds = 0.15f;
constexpr int kMostLayers = 32;

/// "trigger", or a kind with an optional first value: "bool true", "int -1", "float".
Graph::Parameter ReadParameter(const std::string& name, const std::string& declaration) {
    static const OrderedMap<std::string, Kind> kinds{
        {"bool", Kind::Bool}, {"int", Kind::Int}, {"float", Kind::Float}, {"trigger", Kind::Trigger}};
    const std::vector<std::string> words = Words(declaration);
    if (words.empty() || words.size() > 2 || !kinds.contains(words[0])) throw Error("{}: unknown kind", name);
    Graph::Parameter parameter{name, AnimationName(name).hash, kinds.at(words[0])};
    if (words.size() == 2) {
        // A bool's first value is read as JSON and stored as 0 or 1, so that every kind shares one
        // float: "bool true" starts at 1 and "int -1" at -1.
        parameter.initial = parameter.kind == Kind::Bool ? Json::Parse(words[1]).AsBool() : NumberIn(words[1]);
    }
    return parameter;
}

/// Fills a graph from its file, turning names into indices.
class GraphReader {
public:
    explicit GraphReader(Graph& graph) : graph_(graph) {}

    void Read(const Json& json) {
        const JsonRecord record(json, {"$type", "clips", "parameters", "smoothing", "motions", "layers"});
        clipFolder_ = record.Text("clips");
        for (const auto& [name, declaration] : record.Members("parameters")) {
            graph_.parameters.push_back(ReadParameter(name, declaration.AsString()));
        }
        // A pass of its own, since it can only name parameters that are already in the graph.
        for (const auto& [name, seconds] : record.Members("smoothing")) {
            graph_.parameters[ParameterNamed(name)].smoothingSeconds = seconds.AsFloat();
        }
        // Motions are read when a state plays them, not here. One that no state reaches is
        // therefore never checked, and one that two states play is read twice.
        motions_ = record.Find("motions");
        for (const Json::Member& layer : record.Members("layers")) {
            Within(layer.first, [&] { ReadLayer(layer.second); });
        }
        if (graph_.layers.empty() || Count(graph_.layers) > kMostLayers)
            throw Error("needs 1 to {} layers", kMostLayers);
    }

private:
    // The layer being read. ReadLayer must have pushed it first, and the reference ends when the
    // next layer is pushed.
    Graph::Layer& Layer() { return graph_.layers.back(); }

    int ParameterNamed(const std::string& name) const {
        const int parameter = graph_.FindParameter(name);
        if (parameter < 0) throw Error("unknown parameter \"{}\"", name);
        return parameter;
    }

    // Searches the current layer alone, so a state index means nothing in another layer.
    int StateNamed(const std::string& name) {
        const int state = Layer().FindState(name);
        if (state < 0) throw Error("unknown state \"{}\"", name);
        return state;
    }

    void ReadLayer(const Json& json) {
        const JsonRecord record(json, {"mask", "steady", "start", "states", "groups", "transitions"});
        graph_.layers.push_back({Words(record.Text("mask")), record.Text("steady")});
        for (const Json::Member& state : record.Members("states")) {
            Layer().states.push_back(Within(state.first, [&] { return ReadState(state.first, state.second); }));
        }
        // `start` stays 0 without a "start" key, which is a valid index only if there is a state.
        if (Layer().states.empty()) throw Error("a layer needs a state");
        if (record.Find("start")) Layer().start = StateNamed(record.Text("start"));

        // Groups hold state indices, so those of the layer before must go. Each group is stored
        // after its members are resolved, which lets it contain the groups listed above it.
        groups_.clear();
        for (const auto& [name, members] : record.Members("groups")) groups_[name] = StatesNamed(members.AsString());
        // Read after all the states, so a transition may lead to a state that is written further
        // down.
        for (const Json& transition : record.List("transitions")) {
            Within(transition.Dump(), [&] { ReadTransition(transition); });
        }
    }

    Graph::State ReadState(const std::string& name, const Json& json) {
        const JsonRecord record(json, {"play", "speed", "speedBy", "behaviours"});
        Graph::State state{.name = name, .speed = record.Number("speed", 1)};
        if (const Json* motion = record.Find("play")) state.motion = ReadMotion(*motion);
        if (record.Find("speedBy")) state.speedParameter = ParameterNamed(record.Text("speedBy"));
        for (const Json& behaviour : record.List("behaviours")) {
            state.behaviours.push_back(AssetReader().Read<std::shared_ptr<StateBehaviour>>(behaviour));
            if (!state.behaviours.back()) throw Error("an empty behaviour");
        }
        return state;
    }

    // Null gives a motion that plays nothing. A string is looked up among the named motions first
    // and is a clip otherwise: with the folder "hero/", "Walk" loads "hero/Walk", while a name
    // with a slash is taken as the whole path. An object with "of" is a blend or a pick, and one
    // without it is a clip written in place.
    Graph::Motion ReadMotion(const Json& json) {
        if (json.IsNull()) return {};
        if (json.IsString()) {
            const std::string& name = json.AsString();
            if (const Json* named = motions_ ? motions_->Find(name) : nullptr) return ReadNamed(name, *named);
            return Playing(*Assets::Load<AnimationClip>(name.find('/') == name.npos ? clipFolder_ + name : name));
        }
        if (json.Find("of")) return ReadOptions(JsonRecord(json, {"blend", "pick", "of"}));
        // The graph owns this clip through a pointer, so it stays where it is when `ownClips`
        // grows.
        return Playing(*graph_.ownClips.emplace_back(AnimationClip::FromJson(json)));
    }

    Graph::Motion ReadNamed(const std::string& name, const Json& json) {
        // The names form a stack of the motions that are open right now. If A plays B and B plays
        // A, the second A throws instead of recursing forever. Popping the name afterwards lets
        // other states play the same motion.
        if (!AddOnce(motionsBeingRead_, name)) throw Error("the motion \"{}\" contains itself", name);
        Graph::Motion motion = Within(name, [&] { return ReadMotion(json); });
        motionsBeingRead_.pop_back();
        return motion;
    }

    // Every clip that the reader uses passes through here, which is how `channels` comes to list
    // each channel once.
    Graph::Motion Playing(AnimationClip& clip) {
        for (const AnimationTrack& track : clip.Tracks()) AddOnce(graph_.channels, track.channel);
        return {.clip = clip};
    }

    Graph::Motion ReadOptions(const JsonRecord& record) {
        Graph::Motion motion{.picks = record.Find("pick") != nullptr};
        motion.parameter = ParameterNamed(record.Text(motion.picks ? "pick" : "blend"));
        for (const auto& [value, option] : record.Members("of")) {
            const float at = NumberIn(value);
            // LayerPlayer searches the options by `at` and divides by the gap between neighbours,
            // so they must rise strictly: "0", "2", "2" throws at the third.
            if (!motion.options.empty() && at <= motion.options.back().at) throw Error("{} is out of order", value);
            motion.options.push_back(ReadMotion(option));
            // Set last, because the motion that ReadMotion returns knows nothing of its place
            // among the options.
            motion.options.back().at = at;
        }
        if (motion.options.empty()) throw Error("nothing to choose from");
        return motion;
    }

    /// Names of states and groups.
    std::vector<int> StatesNamed(const std::string& names) {
        std::vector<int> states;
        for (const std::string& name : Words(names)) {
            // A group hides a state of the same name. Duplicates may stay in the result, as its
            // users only ask whether a state is in it.
            const std::vector<int> named = groups_.contains(name) ? groups_.at(name) : std::vector{StateNamed(name)};
            states.insert(states.end(), named.begin(), named.end());
        }
        return states;
    }

    void ReadTransition(const Json& json) {
        const JsonRecord record(json, {"from", "to", "when", "after", "fade"});
        const Graph::Transition transition{StateNamed(record.Text("to")), ReadConditions(record.Text("when")),
                                           record.Number("after"), record.Number("fade", kDefaultFadeSeconds)};
        // With neither, the transition would have nothing to wait for.
        if (transition.conditions.empty() && transition.after <= 0) throw Error("needs \"when\" or \"after\"");

        const std::string from = json.At("from").AsString();
        const std::vector<int> sources = from == "*" ? std::vector<int>() : StatesNamed(from);
        for (int state = 0; state < Count(Layer().states); ++state) {
            const bool restarts = state == transition.target;
            // A state gets a transition to itself only if "from" spells out its name; "*" or a
            // group is not enough. With the group Ground of Idle and Run, a transition from
            // "Ground" to "Run" is added to Idle alone, and one from "Ground Run" also restarts
            // Run.
            if (restarts ? Contains(Words(from), record.Text("to")) : from == "*" || Contains(sources, state)) {
                // Each state keeps the order of the file, so an earlier transition is tried first,
                // whether it came from a name, a group or "*".
                Layer().states[state].transitions.push_back(transition);
            }
        }
    }

    std::vector<Graph::Condition> ReadConditions(const std::string& text) const {
        std::vector<Graph::Condition> conditions;
        if (text.empty()) return conditions;
        for (const std::string& part : Split(text, '&')) conditions.push_back(ReadCondition(Words(part)));
        return conditions;
    }

    /// "Name", "!Name" or "Name > 0.5".
    Graph::Condition ReadCondition(const std::vector<std::string>& words) const {
        static const OrderedMap<std::string, Test> tests{
            {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};
        if (words.size() == 1) {
            // "Name" is stored as Name != 0 and "!Name" as Name == 0. The blanks around an
            // operator are needed, since "Speed>0.5" is a single word and is looked up as a
            // parameter.
            const bool negated = words[0].starts_with('!');
            return {ParameterNamed(words[0].substr(negated ? 1 : 0)), negated ? Test::Equal : Test::Unequal, 0};
        }
        if (words.size() != 3 || !tests.contains(words[1])) throw Error("a condition reads \"Name > 1\"");
        return {ParameterNamed(words[0]), tests.at(words[1]), NumberIn(words[2])};
    }

    Graph& graph_;
    std::string clipFolder_;
    // Borrowed from the JSON given to `Read`, and null when that has no "motions".
    const Json* motions_ = nullptr;
    std::vector<std::string> motionsBeingRead_;
    OrderedMap<std::string, std::vector<int>> groups_;
};

/// A graph's file laid over the one that it extends.
Json ReadExtended(const std::string& path, std::vector<std::string> trail = {}) {
    // The trail is passed by value and holds the paths from the first file down to this one, so a
    // loop of any length is caught.
    if (!AddOnce(trail, path)) throw Error("{} extends itself", path);
    Json json = Pack::ReadJson(path + ".json");
    // Taken out of the object, because GraphReader rejects keys that it does not know.
    const Json basePath = json.Take("extends");
    if (basePath.IsNull()) return json;
    Json base = ReadExtended(basePath.AsString(), trail);
    // Objects merge, so a state changed by {"speed": 2} keeps the base's "play". Lists such as
    // "transitions" are replaced whole.
    LayOver(base, json);
    return base;
}

std::unique_ptr<Graph> LoadGraph(const std::string& path) { return Graph::FromJson(ReadExtended(path)); }

}  // namespace

REGISTER_TYPE(StateBehaviour);

DESCRIBE(AnimationGraph) { type.LoadedBy<LoadGraph>(); }

std::unique_ptr<AnimationGraph> AnimationGraph::FromJson(const Json& json) {
    auto graph = std::make_unique<AnimationGraph>();
    GraphReader(*graph).Read(json);
    return graph;
}

int AnimationGraph::FindParameter(AnimationName name) const {
    // Compares hashes only, and the first match wins.
    const auto found = std::ranges::find(parameters, name.hash, &Parameter::hash);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimationGraph::Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace engine
