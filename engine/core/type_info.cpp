/*
 * Builds one TypeInfo per class on first request, taking its name and bases from the compiler's
 * run-time type information. TypeBuilder then adds the members that a class describes itself, and
 * Gather merges them with those of its ancestors when they are first needed. Offsets lead from the
 * start of an object to the base that owns a member. Lookup by name goes through an index that is
 * rebuilt after another class is described.
 */
#include "engine/core/type_info.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/describe.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"

namespace engine {
namespace {

std::string CppName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. When it fails it gives null, and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Replaced(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}

std::string LastName(const std::string& name) {
    // Separators inside template arguments do not count: "engine::Ref<game::Door>" gives
    // "Ref<game::Door>". With no separator, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.find_last_of(":.+", name.find_first_of("<`")) + 1);
}

/// The direct bases of a class and where they lie in it, read from the run-time type information of the Itanium ABI.
std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> BasesOf(const std::type_info& type) {
    // This kind of type information stands for exactly one public, non-virtual base, which lies at
    // offset 0.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return {{single->__base_type, 0}};
    std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> bases;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const auto& base : std::span(&several->__base_info[0], several->__base_count)) {
            // Where a virtual base lies depends on the complete object, so no fixed offset could
            // describe it.
            if (base.__is_virtual_p())
                throw Error("{} has a virtual base, which descriptions cannot follow", CppName(type));
            bases.emplace_back(base.__base_type, base.__offset());
        }
    }
    return bases;
}

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    for (const Member& member : members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

}  // namespace

/// Every class that was asked about. The packer reads records on several threads, hence the lock.
class TypeRegistry {
public:
    static TypeRegistry& Get() {
        static TypeRegistry registry;
        return registry;
    }

    TypeInfo& For(const std::type_info& type) {
        const std::lock_guard lock(mutex);
        const auto [entry, added] = types_.try_emplace(&type);
        // Elements of an unordered_map do not move when it grows, so `info` survives the nested
        // For calls that add the bases.
        TypeInfo& info = entry->second;
        if (!added) return info;
        info.cppName_ = CppName(type);
        info.name_ = LastName(info.cppName_);
        // The class itself comes first, then each base followed by that base's own ancestors.
        // Upcast, the member lookups and the run order rely on nearer classes coming before their
        // own bases.
        info.ancestors_.push_back({&info, 0});
        for (const auto& [base, offset] : BasesOf(type)) {
            // Offsets add up along the way: a base at 16 whose own base lies at 8 puts that
            // ancestor at 24.
            for (const auto& ancestor : For(*base).ancestors_)
                info.ancestors_.push_back({ancestor.type, offset + ancestor.offset});
        }
        return info;
    }

    void MarkDescribed(TypeInfo& info) {
        info.described_ = true;
        described_.push_back(&info);
        describedNames_.insert(info.cppName_);
        // An empty index makes Named build it again. Full names can change too, because a class
        // nested in the one just described is now joined by "+".
        byName_.clear();
    }

    /// Namespaces are joined by "." and classes by "+"; what is not a described class counts as a namespace.
    std::string StoredName(const std::string& cppName) const {
        // Searching back from the first "<" leaves template arguments alone. If "game::Hud" is
        // described, "game::Hud::Bar" becomes "game.Hud+Bar"; if not, "game.Hud.Bar".
        const std::size_t mark = cppName.rfind("::", cppName.find('<'));
        if (mark == cppName.npos) return cppName;
        const std::string scope = cppName.substr(0, mark);
        return StoredName(scope) + (describedNames_.contains(scope) ? '+' : '.') + cppName.substr(mark + 2);
    }

    const TypeInfo* Named(std::string_view name) {
        const std::lock_guard lock(mutex);
        if (byName_.empty()) IndexNames();
        const auto found = byName_.find(name);
        // An unknown name gives null, while a name shared by several classes throws.
        if (found == byName_.end()) return nullptr;
        const std::vector<const TypeInfo*>& matches = found->second;
        if (matches.size() == 1) return matches.front();
        throw Error("\"{}\" may be {} or {}", name, matches[0]->FullName(), matches[1]->FullName());
    }

    const std::vector<const TypeInfo*>& Described() const { return described_; }

    // Recursive, because For calls itself for the bases while holding it. Gather locks it too.
    std::recursive_mutex mutex;

private:
    void IndexNames() {
        for (const TypeInfo* type : described_) {
            byName_[type->FullName()].push_back(type);
            // The engine's classes keep their plain names, whatever the game calls its own.
            if (type->cppName_ == "engine::" + type->name_) byName_[type->name_].push_back(type);
        }
        // Short names are checked against this snapshot, not the growing index. Otherwise the
        // first of two classes named "Door" would take the name, and Named could not report that
        // it is ambiguous.
        const auto fullNames = byName_;
        for (const TypeInfo* type : described_) {
            if (!fullNames.contains(type->name_)) byName_[type->name_].push_back(type);
        }
    }

    std::unordered_map<const std::type_info*, TypeInfo> types_;
    std::vector<const TypeInfo*> described_;
    std::set<std::string> describedNames_;
    std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byName_;
};

// The cast to void* gives the start of the complete object, which matches the dynamic type from
// typeid and is where ancestor offsets begin.
Instance Instance::Of(Referable& target) { return {&TypeInfo::For(typeid(target)), dynamic_cast<void*>(&target)}; }

Value MethodInfo::Call(void* instance, std::span<const Value> arguments) const {
    if (arguments.size() != parameters.size())
        throw Error("{} takes {} arguments, not {}", name, parameters.size(), arguments.size());
    // The thunk writes into storage that already has the result type; a method without a result
    // leaves an empty Value.
    Value answer = result ? Value(*result) : Value();
    // `instance` must be an object of the class whose member set this method came from, since
    // `offset` is counted from there.
    thunk(callable, isStatic ? nullptr : static_cast<std::byte*>(instance) + offset, arguments.data(), answer.Data());
    return answer;
}

void detail::ThrowWrongLength(std::size_t expected, std::size_t given) {
    throw Error("expected {} items, not {}", expected, given);
}

const TypeInfo& TypeInfo::For(const std::type_info& type) { return TypeRegistry::Get().For(type); }
const TypeInfo* TypeInfo::Named(std::string_view name) { return TypeRegistry::Get().Named(name); }
std::string TypeInfo::FullNameOf(const std::type_info& type) { return For(type).FullName(); }

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all = TypeRegistry::Get().Described();
    // Sorting by name makes the order independent of the order in which classes were described,
    // except among equal names.
    std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->FullName() < b->FullName(); });
    return all;
}

std::string TypeInfo::FullName() const {
    // A name set by hand wins over the one derived from C++.
    return storedName_.empty() ? TypeRegistry::Get().StoredName(cppName_) : storedName_;
}

void* TypeInfo::Upcast(void* instance, const TypeInfo& base) const {
    for (const Ancestor& ancestor : ancestors_) {
        // Comparing addresses is enough, as the registry holds one TypeInfo for each entry. A
        // class counts as its own ancestor at offset 0, and an unrelated `base` gives null.
        if (ancestor.type == &base) return static_cast<std::byte*>(instance) + ancestor.offset;
    }
    return nullptr;
}

// The first match wins, so a member of the class hides one of the same name in its bases.
const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindNamed(Fields(), name); }
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const { return FindNamed(Methods(), name); }
const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const { return FindNamed(Properties(), name); }
const StaticInfo* TypeInfo::FindStatic(std::string_view name) const { return FindNamed(Statics(), name); }

void* TypeInfo::Create() const {
    if (!create_) throw Error("cannot make a {}: it is {}", name_, described_ ? "abstract" : "not described");
    return create_();
}

// A shared_ptr<void> cannot know how to delete the object, so the class's own `destroy_` goes with
// it.
SharedInstance TypeInfo::CreateShared() const { return {this, std::shared_ptr<void>(Create(), destroy_)}; }

const TypeInfo::MemberSet& TypeInfo::Gather() const {
    const std::lock_guard lock(TypeRegistry::Get().mutex);
    // Once built, the set is returned as it is, so members have to be described, in the bases as
    // well, before the first lookup.
    if (all_) return *all_;
    auto all = std::make_unique<MemberSet>();
    for (const auto& [ancestor, offset] : ancestors_) {
        const MemberSet& own = ancestor->own_;
        // Rebases the copy from the ancestor to this class: a field at 8 in a base at 16 ends up
        // at 24. The ancestor's own entry stays as it was.
        for (const FieldInfo& field : own.fields) all->fields.emplace_back(field).offset += offset;
        for (const MethodInfo& method : own.methods) all->methods.emplace_back(method).offset += offset;
        for (const PropertyInfo& property : own.properties) {
            PropertyInfo& added = all->properties.emplace_back(property);
            added.get.offset += offset;
            added.set.offset += offset;
        }
        // Statics do not lie inside an object, so they need no offset.
        all->statics.insert(all->statics.end(), own.statics.begin(), own.statics.end());
        // Zero counts as unset, so the nearest class with a run order decides.
        if (all->runOrder == 0) all->runOrder = own.runOrder;
    }
    // Stored only when complete, so an exception on the way leaves nothing half gathered.
    all_ = std::move(all);
    return *all_;
}

bool TypeBuilder::Register(void (*describe)()) {
    describe();
    return true;
}

TypeBuilder::TypeBuilder(const std::type_info& type, void* (*create)(), void (*destroy)(void*))
    : info_(TypeRegistry::Get().For(type)) {
    // Describing a class again must not list it twice.
    if (!info_.described_) TypeRegistry::Get().MarkDescribed(info_);
    info_.create_ = create;
    info_.destroy_ = destroy;
}

void TypeBuilder::SetStoredName(const char* name) {
    info_.storedName_ = name;
    // The short name follows the stored one: "Game.Hud+Bar" makes it "Bar".
    info_.name_ = LastName(name);
}

void TypeBuilder::AddField(const char* name, const ValueType& type, std::ptrdiff_t offset, bool stored) {
    info_.own_.fields.push_back({name, &type, offset, stored});
}

void TypeBuilder::AddMethod(const char* name, MethodInfo method) {
    method.name = name;
    info_.own_.methods.push_back(std::move(method));
}

void TypeBuilder::AddProperty(const char* name, MethodInfo get, MethodInfo set) {
    // Both accessors carry the property's name, which Call quotes when the argument count is
    // wrong.
    get.name = set.name = name;
    info_.own_.properties.push_back({name, std::move(get), std::move(set)});
}

void TypeBuilder::AddStatic(const char* name, const ValueType& type, void* (*address)(void*), void* holder) {
    info_.own_.statics.push_back({name, &type, address, holder});
}

}  // namespace engine
