#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/core/json.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class TypeInfo;
class ValueReader;

/// An object of a class together with that class.
struct Instance {
    /// `target` as its most derived class.
    static Instance Of(Referable& target);

    const TypeInfo* type = nullptr;
    void* data = nullptr;
};

/// What a `shared_ptr` points at, as its most derived class; both empty for a null pointer.
struct SharedInstance {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> data;
};

/// The shape of a C++ value, with the operations that its kind needs. Generic code walks values through this.
struct ValueType {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        String,
        Json,
        Enum,       ///< stored as `int`
        Record,     ///< a described class held by value; vectors, rotations and colours are records
        List,       ///< `vector`, `deque` or `array`
        Optional,   ///< a list of no or one element
        Map,        ///< `OrderedMap`
        Shared,     ///< `shared_ptr` or `weak_ptr` to a described class or one derived from it
        Reference,  ///< `Ref`, stored as `AnyRef`
    };

    Kind kind = Kind::Bool;
    std::size_t size = 0;
    void* (*create)() = nullptr;
    void (*destroy)(void* value) = nullptr;

    /// Integer. Setting returns false, and changes nothing, when the number does not fit.
    std::int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, std::int64_t number) = nullptr;
    /// Enum.
    const EnumInfo* enumeration = nullptr;
    /// Record, Shared, Reference.
    const TypeInfo* target = nullptr;

    /// List, Optional, Map. Resizing an `array` to another length throws.
    const ValueType* element = nullptr;
    std::size_t (*count)(const void* value) = nullptr;
    void (*resize)(void* value, std::size_t count) = nullptr;
    void* (*at)(const void* value, std::size_t index) = nullptr;

    /// Map, which can be resized only to 0.
    const ValueType* key = nullptr;
    std::vector<std::pair<const void*, void*>> (*entries)(const void* value) = nullptr;
    void* (*insert)(void* value, const void* key) = nullptr;

    /// Shared. The instance must be of the target class or one derived from it.
    SharedInstance (*getShared)(const void* value) = nullptr;
    void (*setShared)(void* value, const SharedInstance& instance) = nullptr;
};

/// A value of any described shape, owned or seen in place.
class Value {
public:
    Value() = default;
    /// Owns a new default value.
    explicit Value(const ValueType& type) : type_(&type), data_(type.create()), owner_(data_, type.destroy) {}
    /// Sees a value that lives elsewhere.
    Value(const ValueType& type, void* data) : type_(&type), data_(data) {}

    explicit operator bool() const { return type_ != nullptr; }
    const ValueType& Shape() const { return *type_; }
    void* Data() const { return data_; }
    bool Owned() const { return owner_ != nullptr; }

private:
    const ValueType* type_ = nullptr;
    void* data_ = nullptr;
    std::shared_ptr<void> owner_;
};

/// A described data member.
struct FieldInfo {
    void* In(void* instance) const { return static_cast<std::byte*>(instance) + offset; }

    std::string name;
    const ValueType* type = nullptr;
    std::ptrdiff_t offset = 0;
    /// Loaded, copied and saved. The others are run-time state, only reachable by name.
    bool stored = true;
};

/// A described function.
struct MethodInfo {
    using Callable = std::array<std::byte, 2 * sizeof(void*)>;

    /// `arguments` has a value for each parameter; `instance` is ignored by a static. Empty result for `void`.
    Value Call(void* instance, std::span<const Value> arguments = {}) const;

    std::string name;
    std::vector<const ValueType*> parameters;
    const ValueType* result = nullptr;
    bool isStatic = false;
    std::ptrdiff_t offset = 0;
    Callable callable{};
    void (*thunk)(const Callable& callable, void* instance, const Value* arguments, void* result) = nullptr;
};

/// A value reached through functions; never loaded, copied or saved.
struct PropertyInfo {
    std::string name;
    MethodInfo get;
    /// Has no `thunk` when the property is read-only.
    MethodInfo set;
};

/// A described static data member.
struct StaticInfo {
    std::string name;
    const ValueType* type = nullptr;
    void* (*address)(void* holder) = nullptr;
    void* holder = nullptr;
};

/// What is known of a class: its bases, and whatever it and they described.
class TypeInfo {
public:
    /// Works for any class, described or not.
    static const TypeInfo& For(const std::type_info& type);
    /// A described class by its name or full name, or none. A name that two classes share throws.
    static const TypeInfo* Named(std::string_view name);
    /// The name in saves of any class or enumeration.
    static std::string FullNameOf(const std::type_info& type);
    /// Every described class, by full name.
    static std::vector<const TypeInfo*> All();

    /// "Beacon".
    const std::string& Name() const { return name_; }
    /// As stored in saves: "Game.Traffic.Beacon", "Outer+Inner".
    std::string FullName() const;
    bool Described() const { return described_; }

    bool IsA(const TypeInfo& base) const {
        for (const Ancestor& ancestor : ancestors_) {
            if (ancestor.type == &base) return true;
        }
        return false;
    }
    /// The part of an instance of this class that is a `base`, or none.
    void* Upcast(void* instance, const TypeInfo& base) const;

    /// A class's own members come before those of its bases.
    const std::vector<FieldInfo>& Fields() const { return Merged().fields; }
    const std::vector<MethodInfo>& Methods() const { return Merged().methods; }
    const std::vector<PropertyInfo>& Properties() const { return Merged().properties; }
    const std::vector<StaticInfo>& Statics() const { return Merged().statics; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    const StaticInfo* FindStatic(std::string_view name) const;

    bool Creatable() const { return create_ != nullptr; }
    /// A new instance that the caller owns. Throws for an abstract or undescribed class.
    void* Create() const;
    SharedInstance CreateShared() const;

    /// Lower runs earlier; inherited.
    int RunOrder() const { return Merged().runOrder; }

    /// Reads an instance from content; false leaves the JSON to the general rules.
    using Reader = bool (*)(void* instance, const Json& json, ValueReader& reader);
    Reader CustomReader() const { return reader_; }
    /// Loads an asset of this class that is not a JSON record.
    using Loader = std::unique_ptr<Referable> (*)(const std::string& path);
    Loader CustomLoader() const { return loader_; }

    /// A bit for each component hook that the class has turned out not to override.
    mutable unsigned unusedHooks = 0;

private:
    friend class TypeBuilder;
    friend class TypeRegistry;

    struct Ancestor {
        const TypeInfo* type;
        std::ptrdiff_t offset;
    };
    struct MemberSet {
        std::vector<FieldInfo> fields;
        std::vector<MethodInfo> methods;
        std::vector<PropertyInfo> properties;
        std::vector<StaticInfo> statics;
        int runOrder = 0;
    };

    const MemberSet& Merged() const { return all_ ? *all_ : Gather(); }
    const MemberSet& Gather() const;

    std::string name_;
    std::string cppName_;
    std::string storedName_;
    bool described_ = false;
    /// Itself first.
    std::vector<Ancestor> ancestors_;
    MemberSet own_;
    mutable std::unique_ptr<MemberSet> all_;
    void* (*create_)() = nullptr;
    void (*destroy_)(void*) = nullptr;
    Reader reader_ = nullptr;
    Loader loader_ = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeInfo::For(typeid(T));
    return type;
}

}  // namespace engine
