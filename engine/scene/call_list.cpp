#include "engine/scene/call_list.hpp"

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

namespace engine {
namespace {

/// A method, property or field that a bound call can reach.
class Callee {
public:
    Callee(Referable& target, const std::string& name) : target_(target), instance_(Instance::Of(target)) {
        method_ = instance_.type->FindMethod(name);
        const PropertyInfo* property = instance_.type->FindProperty(name);
        if (!method_ && property && property->set.thunk) method_ = &property->set;
        if (!method_) field_ = instance_.type->FindField(name);
    }

    explicit operator bool() const { return method_ || field_; }

    /// None for a method without parameters.
    const ValueType* Parameter() const {
        if (field_) return field_->type;
        return method_->parameters.empty() ? nullptr : method_->parameters.front();
    }

    void Call(const Json& argument, AnyRef reference) const {
        std::vector<Value> arguments;
        if (field_) {
            arguments.emplace_back(*field_->type, field_->In(instance_.data));
        } else {
            for (const ValueType* parameter : method_->parameters) arguments.emplace_back(*parameter);
        }
        if (!arguments.empty() && Parameter()->kind == ValueType::Kind::Reference) {
            *static_cast<AnyRef*>(arguments.front().Data()) = reference;
        } else if (!arguments.empty() && !argument.IsNull()) {
            AssetReader().Read(arguments.front(), argument);
        }
        field_ ? target_.OnFieldsChanged() : void(method_->Call(instance_.data, arguments));
    }

private:
    Referable& target_;
    Instance instance_;
    const MethodInfo* method_ = nullptr;
    const FieldInfo* field_ = nullptr;
};

Referable& FindReceiver(Referable& named, const std::string& member) {
    if (Callee(named, member)) return named;
    const auto* object = dynamic_cast<Object*>(&named);
    if (!object) throw Error("{} has no \"{}\"", Instance::Of(named).type->Name(), member);
    for (const auto& component : object->ComponentList()) {
        if (Callee(*component, member)) return *component;
    }
    throw Error("nothing on {} has \"{}\"", object->Path(), member);
}

bool ReadBoundCall(BoundCall& call, const Json& json, ValueReader& reader) {
    for (const Json::Member& entry : json.AsObject()) {
        if (entry.first != "on" && entry.first != "call" && entry.first != "with")
            throw Error("a call has no \"{}\"", entry.first);
    }
    const Json* on = json.Find("on");
    call.member = json.At("call").AsString();
    call.target = FindReceiver(*reader.Read<Ref<Referable>>(on ? *on : Json(".")), call.member);

    const Json* with = json.Find("with");
    if (!with) return true;
    const ValueType* parameter = Callee(*call.target, call.member).Parameter();
    if (!parameter) throw Error("{} takes no argument", call.member);
    const Value checked(*parameter);
    reader.Read(checked, *with);
    if (parameter->kind == ValueType::Kind::Reference) {
        call.reference = static_cast<AnyRef*>(checked.Data())->Target();
    } else {
        call.argument = *with;
    }
    return true;
}

bool ReadCallList(CallList& list, const Json& json, ValueReader& reader) {
    list.calls.clear();
    if (!json.IsNull()) reader.Read(ValueOf(list.calls), json.IsArray() ? json : Json(Json::Array{json}));
    return true;
}

}  // namespace

DESCRIBE(BoundCall) { FIELDS(target, member, argument, reference).ReadBy<ReadBoundCall>(); }

DESCRIBE(CallList) { FIELDS(calls).ReadBy<ReadCallList>(); }

void CallList::operator()(const Json& eventValue) const {
    for (const BoundCall& call : std::vector(calls)) {
        if (!call.target) continue;
        Guarded(call.target.As<Component>().Get(), [&] {
            const Callee callee(*call.target, call.member);
            if (!callee) throw Error("there is no \"{}\" to call", call.member);
            callee.Call(call.argument.IsNull() ? eventValue : call.argument, call.reference);
        });
    }
}

}  // namespace engine
