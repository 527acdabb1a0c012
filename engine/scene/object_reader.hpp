#pragma once

#include <unordered_map>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// The text of a reference, split into the path of an object and what follows ":".
struct ObjectReference {
    explicit ObjectReference(const std::string& text);

    /// The object, or the component of it that the text or else the wanted class asks for.
    AnyRef Pick(Object& object, const TypeInfo& wanted) const;

    std::string path;
    std::string component;
};

/// Makes an object tree from a flattened source, which must outlive it. All objects exist before any field is read, so
/// references may point anywhere in the tree, and templates may refer to each other.
class ObjectReader final : public AssetReader {
public:
    /// The tree with its components at their defaults. It belongs nowhere yet.
    std::unique_ptr<Object> MakeObjects(const Json& source);
    void ReadComponents();

    AnyRef Resolve(const std::string& text, const TypeInfo& wanted) override;

private:
    struct Unread {
        Component* component;
        std::string_view key;
        const Json* fields;
    };

    void Fill(Object& object, const Json& source);
    void ReadEntry(Object& object, const std::string& key, const Json& value);
    Object* FindObject(const std::string& path);
    Object* FindNearest(const std::string& name);

    Object* root_ = nullptr;
    /// The object whose component is being read.
    Object* here_ = nullptr;
    std::vector<Unread> unread_;
    std::unordered_map<std::string, std::vector<Object*>> byName_;
};

}  // namespace engine
