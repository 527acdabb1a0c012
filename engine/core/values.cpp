/*
 * Walks described values by their `ValueType` tables to write them as JSON, fill them from JSON or
 * copy them deeply. Each of the three jobs centres on a switch over the kind, which deals with
 * plain values itself and recurses into elements, fields and shared records, so a new kind needs a
 * case in all three. The reader and the copier remember the shared records they have met for as
 * long as they live, so sharing is restored only among values that pass through the same object.
 */
#include "engine/core/values.hpp"

#include <cstring>

#include "engine/core/lists.hpp"
#include "engine/core/text.hpp"

namespace engine {
namespace {

using detail::As;
using Kind = ValueType::Kind;

int ReadEnum(const EnumInfo& enumeration, const Json& json) {
    if (const std::optional<int> value = enumeration.ValueOf(json.AsString())) return *value;
    throw Error("{} has no member \"{}\"", enumeration.FullName(), json.AsString());
}

/// Writes values as content would, giving null where a shared record contains itself.
class JsonWriter {
public:
    Json Write(const ValueType& type, void* data) {
        switch (type.kind) {
            case Kind::Bool: return As<bool>(data);
            case Kind::Integer: return type.getInteger(data);
            // Prints the fewest digits that read back as the same float and parses those, so 0.1f
            // is written as 0.1. Widening it to a double would write 0.10000000149011612.
            case Kind::Float: return ParseNumber(fmt::format("{}", As<float>(data))).value_or(0);
            case Kind::Double: return As<double>(data);
            case Kind::String: return As<std::string>(data);
            case Kind::Json: return As<Json>(data);
            case Kind::Enum: return type.enumeration->NameOf(As<int>(data));
            case Kind::Record: return WriteFields(*type.target, data, Json::Members());
            case Kind::List: return WriteList(type, data);
            case Kind::Optional: return type.count(data) ? Write(*type.element, type.at(data, 0)) : Json();
            case Kind::Map: return WriteMap(type, data);
            case Kind::Shared: return WriteShared(type, type.getShared(data));
            case Kind::Reference: break;
        }
        return {};
    }

private:
    // Adds to the record it is given, which lets `WriteShared` enter the "$type" first.
    Json WriteFields(const TypeInfo& type, void* data, Json record) {
        for (const FieldInfo& field : type.Fields()) {
            if (field.stored) record[field.name] = Write(*field.type, field.In(data));
        }
        return record;
    }

    Json WriteList(const ValueType& type, void* data) {
        Json::Array items;
        for (std::size_t i = 0; i < type.count(data); ++i) items.push_back(Write(*type.element, type.at(data, i)));
        return items;
    }

    Json WriteMap(const ValueType& type, void* data) {
        Json::Members members;
        for (const auto& [key, value] : type.entries(data)) {
            const Json name = Write(*type.key, const_cast<void*>(key));
            // JSON names are strings, so any other key is written as its JSON text: the integer 5
            // becomes "5", which `ReadMap` parses back.
            members.emplace_back(name.IsString() ? name.AsString() : name.Dump(), Write(*type.element, value));
        }
        return members;
    }

    Json WriteShared(const ValueType& type, const SharedInstance& shared) {
        // A record met again while it is still being written gives null, which ends a cycle. One
        // met again after it was finished is written out in full once more.
        if (!shared.data || !AddOnce(open_, shared.data.get())) return {};
        Json record = Json::Members();
        // The declared class needs no name, since `ReadShared` creates that one for an empty
        // pointer.
        if (shared.type != type.target) record["$type"] = shared.type->FullName();
        record = WriteFields(*shared.type, shared.data.get(), std::move(record));
        open_.pop_back();
        return record;
    }

    // The shared records being written at this moment, outermost first.
    std::vector<void*> open_;
};

}  // namespace

void ValueReader::Read(const Value& value, const Json& json) {
    const ValueType& type = value.Shape();
    void* data = value.Data();
    switch (type.kind) {
        case Kind::Bool: As<bool>(data) = json.AsBool(); break;
        case Kind::Integer:
            if (!type.setInteger(data, json.AsInteger())) throw Error("{} is out of range", json.AsInteger());
            break;
        case Kind::Float: As<float>(data) = json.AsFloat(); break;
        case Kind::Double: As<double>(data) = json.AsDouble(); break;
        case Kind::String: As<std::string>(data) = json.AsString(); break;
        case Kind::Json: As<Json>(data) = json; break;
        case Kind::Enum: As<int>(data) = ReadEnum(*type.enumeration, json); break;
        case Kind::Record: ReadRecord({type.target, data}, json); break;
        case Kind::List: {
            const Json::Array& items = json.AsArray();
            // Elements that survive the resize are read in place, so a record among them keeps the
            // members that its item leaves out.
            type.resize(data, items.size());
            for (std::size_t i = 0; i < items.size(); ++i) {
                Within(std::to_string(i), [&] { Read({*type.element, type.at(data, i)}, items[i]); });
            }
            break;
        }
        case Kind::Optional:
            type.resize(data, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) Read({*type.element, type.at(data, 0)}, json);
            break;
        case Kind::Map: ReadMap(value, json); break;
        case Kind::Shared: ReadShared(value, json); break;
        case Kind::Reference:
            As<AnyRef>(data) = json.IsNull() ? AnyRef() : Resolve(json.AsString(), *type.target);
            break;
    }
}

void ValueReader::ReadFields(Instance instance, const Json& json) {
    for (const Json::Member& member : json.AsObject()) {
        // `ReadShared` has dealt with these two before it gets here; looked up as fields, they
        // would throw.
        if (member.first == "$type" || member.first == "$id") continue;
        const FieldInfo* field = instance.type->FindField(member.first);
        if (!field || !field->stored) throw Error("{} has no field \"{}\"", instance.type->Name(), member.first);
        Within(member.first, [&] { Read({*field->type, field->In(instance.data)}, member.second); });
    }
}

AnyRef ValueReader::Resolve(const std::string& text, const TypeInfo&) {
    throw Error("cannot refer to \"{}\" from here", text);
}

void ValueReader::ReadRecord(Instance instance, const Json& json) {
    const TypeInfo::Reader custom = instance.type->CustomReader();
    if (custom && custom(instance.data, json, *this)) return;
    if (!json.IsArray()) return ReadFields(instance, json);

    const Json::Array& items = json.AsArray();
    // The array form follows the order of `Fields()`, counting stored fields only. With three of
    // them, [1, 2] sets the first two and leaves the third as it was, while a fourth item would be
    // left over and throw.
    std::size_t next = 0;
    for (const FieldInfo& field : instance.type->Fields()) {
        if (!field.stored || next == items.size()) continue;
        Within(field.name, [&] { Read({*field.type, field.In(instance.data)}, items[next++]); });
    }
    if (next < items.size()) throw Error("{} has only {} fields", instance.type->Name(), next);
}

void ValueReader::ReadShared(const Value& value, const Json& json) {
    const ValueType& type = value.Shape();
    if (json.IsNull()) return type.setShared(value.Data(), {});

    // Starts from the record that the pointer holds now, so content changes it in place, for its
    // other holders too, unless it names another class or refers to another record.
    SharedInstance shared = type.getShared(value.Data());
    const Json* sharedId = json.Find("$ref");
    if (sharedId) {
        const auto found = sharedById_.find(sharedId->AsString());
        if (found == sharedById_.end()) throw Error("no record before this has the \"$id\" {}", sharedId->Dump());
        shared = found->second;
    } else if (const Json* name = json.Find("$type")) {
        const TypeInfo* named = TypeInfo::Named(name->AsString());
        if (!named) throw Error("unknown type {}", name->Dump());
        // An empty pointer has a null type here, so any named class is created. Naming the class
        // that the record already has keeps the record.
        if (named != shared.type) shared = named->CreateShared();
    } else if (!shared.data) {
        shared = type.target->CreateShared();
    }
    // Checked before the pointer is set, because `setShared` would quietly turn an unrelated class
    // into null.
    if (!shared.type->IsA(*type.target)) throw Error("a {} is not a {}", shared.type->Name(), type.target->Name());
    type.setShared(value.Data(), shared);
    // The record was filled where its "$id" stood, so whatever else stands beside a "$ref" is not
    // looked at.
    if (sharedId) return;
    // Entered before the fields are read, so that a record further in can refer back to this one.
    // An id given twice means the later record from then on.
    if (const Json* id = json.Find("$id")) sharedById_[id->AsString()] = shared;
    ReadRecord({shared.type, shared.data.get()}, json);
}

void ValueReader::ReadMap(const Value& value, const Json& json) {
    const ValueType& type = value.Shape();
    // Emptied first: unlike a record, a map keeps nothing that the content leaves out.
    type.resize(value.Data(), 0);
    for (const Json::Member& member : json.AsObject()) {
        Within(member.first, [&] {
            const Value key(*type.key);
            // The name "5" is parsed into the number 5 for an integer key. Other kinds get the
            // name as a JSON string, which is what strings and enumerations read.
            Read(key, type.key->kind == Kind::Integer ? Json::Parse(member.first) : Json(member.first));
            Read({*type.element, type.insert(value.Data(), key.Data())}, member.second);
        });
    }
}

void ValueCopier::Copy(const ValueType& type, const void* from, void* to) {
    switch (type.kind) {
        case Kind::Bool:
        case Kind::Integer:
        case Kind::Float:
        case Kind::Double:
        // These kinds are plain bytes without ownership, so copying `size` of them copies the
        // whole value.
        case Kind::Enum: std::memcpy(to, from, type.size); break;
        case Kind::String: As<std::string>(to) = As<std::string>(from); break;
        case Kind::Json: As<Json>(to) = As<Json>(from); break;
        case Kind::Record: CopyFields(*type.target, from, to); break;
        case Kind::List:
        case Kind::Optional:
            type.resize(to, type.count(from));
            for (std::size_t i = 0; i < type.count(from); ++i) Copy(*type.element, type.at(from, i), type.at(to, i));
            break;
        case Kind::Map:
            type.resize(to, 0);
            for (const auto& [key, value] : type.entries(from)) {
                const Value keyCopy(*type.key);
                Copy(*type.key, key, keyCopy.Data());
                Copy(*type.element, value, type.insert(to, keyCopy.Data()));
            }
            break;
        case Kind::Shared: {
            const SharedInstance original = type.getShared(from);
            // The first meeting with a record creates its copy, and later ones find that copy and
            // share it. The entry is filled before the fields are copied, so a cycle that leads
            // back here ends. A null pointer goes under the null key, whose instance stays empty.
            // Nested copies may add entries meanwhile, since a `std::map` keeps its references
            // valid.
            const auto [copy, added] = copies_.try_emplace(original.data.get());
            if (added && original.data) {
                copy->second = original.type->CreateShared();
                CopyFields(*original.type, original.data.get(), copy->second.data.get());
            }
            type.setShared(to, copy->second);
            break;
        }
        case Kind::Reference: As<AnyRef>(to) = Remap(As<AnyRef>(from)); break;
    }
}

void ValueCopier::CopyFields(const TypeInfo& type, const void* from, void* to) {
    for (const FieldInfo& field : type.Fields()) {
        if (field.stored) Copy(*field.type, field.In(const_cast<void*>(from)), field.In(to));
    }
}

Json ToJson(const Value& value) { return JsonWriter().Write(value.Shape(), value.Data()); }

}  // namespace engine
