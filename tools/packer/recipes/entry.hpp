#pragma once

#include "engine/engine.hpp"
#include "tools/packer/recipes/params.hpp"
#include "tools/packer/stage.hpp"

namespace packer {

/// One JSON object of a recipe, read with its parameters filled in. It notices keys that nobody asked for.
class Entry {
public:
    Entry(const engine::Json& json, const Params& params, Job& job) : json_(json), params_(params), job_(job) {}

    /// Null when the key is missing.
    engine::Json Value(std::string_view key);
    /// Likewise, but with its parameters left in.
    const engine::Json& Written(std::string_view key);
    /// A value of null counts as missing.
    bool Has(std::string_view key) { return !Value(key).IsNull(); }

    /// Reads a number, text, vector, colour or list of these. One number stands for a vector of equal parts.
    template <class T>
    T Get(std::string_view key, T value) {
        const engine::Json json = Value(key);
        if (!json.IsNull()) engine::Within(key, [&] { Convert(json, value); });
        return value;
    }
    template <class T>
    T Get(std::string_view key) {
        if (!Has(key)) throw engine::Error("\"{}\" is missing", key);
        return Get<T>(key, {});
    }

    engine::Color ReadColor(const engine::Json& color) { return job_.ReadColor(color); }
    /// Throws for the first key that was never asked for.
    void RejectUnknownKeys() const;

private:
    void Convert(const engine::Json& json, bool& value) { value = json.AsBool(); }
    void Convert(const engine::Json& json, int& value) { value = engine::RoundToInt(json.AsFloat()); }
    void Convert(const engine::Json& json, float& value) { value = json.AsFloat(); }
    void Convert(const engine::Json& json, std::string& value) { value = json.AsString(); }
    void Convert(const engine::Json& json, engine::Color& value) { value = ReadColor(json); }

    template <glm::length_t Size>
    void Convert(const engine::Json& json, glm::vec<Size, float>& value) {
        if (!json.IsNumber() && json.AsArray().size() != Size) throw engine::Error("expected {} numbers", Size);
        for (int i = 0; i < Size; ++i) value[i] = (json.IsNumber() ? json : json.AsArray()[i]).AsFloat();
    }

    template <class T>
    void Convert(const engine::Json& json, std::vector<T>& list) {
        list.clear();
        for (const engine::Json& item : json.AsArray()) Convert(item, list.emplace_back());
    }

    const engine::Json& json_;
    const Params& params_;
    Job& job_;
    std::set<std::string, std::less<>> asked_;
};

}  // namespace packer
