#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.hpp"
#include "engine/os/device.hpp"

namespace Game {

/// A designer's list as an asset. A derived class describes its fields with `DescribeList`.
template <class T>
class BaseListScriptable : public engine::Asset {
public:
    /// `m_Details`, and the inspector's buttons that write the list to a file and read it back.
    template <class List>
    static void DescribeList(engine::Type<List>& type) {
        type.Field("m_Details", &List::m_Details).Field("SaveJson", &List::SaveJson).Field("LoadJson", &List::LoadJson);
        type.Method(
            "SaveToJson", +[](List& list) { list.SaveToJson(); });
        type.Method(
            "LoadFromJson", +[](List& list) { list.LoadFromJson(); });
    }

    /// Throws for an index out of range.
    T& Item(int index) { return m_Details.at(index); }
    int Count() const { return engine::Count(m_Details); }
    void Add(T element) { m_Details.push_back(std::move(element)); }
    void Clear() { m_Details.clear(); }

    /// "lists/" + the asset's name + ".json" in the data folder, where `SaveToJson` writes and `LoadFromJson` reads.
    std::string JsonPath() const {
        return (std::filesystem::path(engine::Device::DataFolder()) / "lists" / (NameForFile() + ".json")).string();
    }

    void SaveToJson() const {
        std::filesystem::create_directories(std::filesystem::path(JsonPath()).parent_path());
        std::ofstream(JsonPath(), std::ios::binary) << engine::ToJson(engine::ValueOf(m_Details)).Dump();
        engine::Log::Info("{} saved to {}", NameForFile(), JsonPath());
    }

    /// A missing or unreadable file leaves the list as it was, with a warning.
    void LoadFromJson() {
        std::ifstream file(JsonPath(), std::ios::binary);
        if (!file) return engine::Log::Warning("{} has no list to load", JsonPath());
        std::ostringstream text;
        text << file.rdbuf();
        try {
            m_Details = engine::ValueReader().Read<std::vector<T>>(engine::Json::Parse(text.str()));
        } catch (const engine::Error& error) {
            engine::Log::Warning("{}: {}", JsonPath(), error.what());
        }
    }

    std::vector<T> m_Details;
    /// Buttons in the inspector.
    bool SaveJson = false;
    bool LoadJson = false;

private:
    std::string NameForFile() const {
        std::string name = Path().empty() ? "list" : Path();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }
};

}  // namespace Game
