/*
 * Reads the calls that content binds to events, and makes them when the event fires. Reading finds
 * the receiver and tries out the arguments, so that a wrong name or value is reported then, but it
 * keeps the arguments as JSON and references. Firing looks the member up again by name through
 * `Callee`, converts the arguments afresh and calls the method or sets the field.
 */
#include "engine/scene/call_list.hpp"

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

namespace engine {
namespace {

/// A method, property or field that a bound call can reach.
class Callee {
public:
    // A method wins over a property's setter, and that over a field, so at most one of `method_`
    // and `field_` is set. A property without a setter does not count.
    Callee(Referable& target, const std::string& name) : target_(target), instance_(Instance::Of(target)) {
        method_ = instance_.type->FindMethod(name);
        const PropertyInfo* property = instance_.type->FindProperty(name);
        if (!method_ && property && property->set.thunk) method_ = &property->set;
        if (!method_) field_ = instance_.type->FindField(name);
    }

    explicit operator bool() const { return method_ || field_; }

    /// The parameters of a method, or the field's one.
    std::vector<const ValueType*> Parameters() const {
        // Needs a callee that was found: with neither a field nor a method, the next line would go
        // through a null pointer.
        if (field_) return {field_->type};
        return method_->parameters;
    }

    /// A method of several parameters bound with its arguments takes them as an array, with the references among them
    /// in `references`, at their places.
    void Call(const Json& argument, AnyRef reference, const std::vector<Ref<Referable>>& references) const {
        std::vector<Value> arguments;
        if (field_) {
            // This value stands on the field's own memory, so filling it sets the field. Those of
            // a method are fresh ones with defaults.
            arguments.emplace_back(*field_->type, field_->In(instance_.data));
        } else {
            for (const ValueType* parameter : method_->parameters) arguments.emplace_back(*parameter);
        }
        // `references` has an entry for each parameter, empty ones included, so its not being
        // empty is what marks an array of arguments.
        if (!references.empty()) {
            for (std::size_t i = 0; i < arguments.size(); ++i)
                Fill(arguments[i], argument.AsArray().at(i), references[i]);
        } else if (!arguments.empty()) {
            // Without arguments of its own, the first parameter takes the event's value and the others their defaults.
            Fill(arguments.front(), argument, reference);
        }
        // Only a field needs the notice that it changed; the cast drops the method's result so
        // that both branches are void.
        field_ ? target_.OnFieldsChanged() : void(method_->Call(instance_.data, arguments));
    }

private:
    // A reference parameter takes `reference` even when that is empty, and ignores the JSON. A
    // null argument leaves the value as it was: the default of a parameter, or what the field
    // already holds.
    static void Fill(Value& value, const Json& argument, AnyRef reference) {
        if (value.Shape().kind == ValueType::Kind::Reference) {
            *static_cast<AnyRef*>(value.Data()) = reference;
        } else if (!argument.IsNull()) {
            AssetReader().Read(value, argument);
        }
    }

    Referable& target_;
    Instance instance_;
    const MethodInfo* method_ = nullptr;
    const FieldInfo* field_ = nullptr;
};

// The thing named goes first, then its components in their order, where the first match wins. Only
// an `Object` has components to fall back on.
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
    // Unknown keys are refused, so that a misspelt "with" does not quietly become a call without
    // arguments.
    for (const Json::Member& entry : json.AsObject()) {
        if (entry.first != "on" && entry.first != "call" && entry.first != "with")
            throw Error("a call has no \"{}\"", entry.first);
    }
    const Json* on = json.Find("on");
    call.member = json.At("call").AsString();
    call.target = FindReceiver(*reader.Read<Ref<Referable>>(on ? *on : Json(".")), call.member);

    const Json* with = json.Find("with");
    if (!with) return true;
    const std::vector<const ValueType*> parameters = Callee(*call.target, call.member).Parameters();
    if (parameters.empty()) throw Error("{} takes no argument", call.member);
    // The reference that a value names, or none.
    const auto read = [&](const ValueType& parameter, const Json& value) -> Ref<Referable> {
        // Reads into a value that is thrown away: this checks the JSON against the parameter's
        // type while the content is being read.
        const Value checked(parameter);
        reader.Read(checked, value);
        if (parameter.kind != ValueType::Kind::Reference) return {};
        return static_cast<AnyRef*>(checked.Data())->Target();
    };
    // A single parameter takes "with" as it stands, without an array round it. For `"with": 3` on
    // a number, `read` gives no reference, so `argument` becomes 3 and `references` stays empty.
    if (parameters.size() == 1) {
        call.reference = read(*parameters.front(), *with);
        if (!call.reference) call.argument = *with;
        return true;
    }
    if (!with->IsArray() || with->AsArray().size() != parameters.size())
        throw Error("{} takes {} arguments, as an array", call.member, parameters.size());
    call.argument = *with;
    // Adds an entry even where the argument is a plain value, which keeps the places in step with
    // the parameters for `Callee::Call`.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        call.references.push_back(read(*parameters[i], with->AsArray()[i]));
    return true;
}

bool ReadCallList(CallList& list, const Json& json, ValueReader& reader) {
    list.calls.clear();
    // Null gives an empty list, and a single call is wrapped into an array of one.
    if (!json.IsNull()) reader.Read(ValueOf(list.calls), json.IsArray() ? json : Json(Json::Array{json}));
    return true;
}

}  // namespace

DESCRIBE(BoundCall) { FIELDS(target, member, argument, reference, references).ReadBy<ReadBoundCall>(); }

DESCRIBE(CallList) { FIELDS(calls).ReadBy<ReadCallList>(); }

void CallList::operator()(const Json& eventValue) const {
    // Goes through a copy, since a call may change this very list. The target is tested only when
    // its turn comes, as an earlier call may have destroyed it.
    for (const BoundCall& call : std::vector(calls)) {
        if (!call.target) continue;
        Guarded(call.target.As<Component>().Get(), [&] {
            const Callee callee(*call.target, call.member);
            if (!callee) throw Error("there is no \"{}\" to call", call.member);
            // A null argument means that content gave no value, so the event's own is passed on; a
            // reference parameter ignores it.
            callee.Call(call.argument.IsNull() ? eventValue : call.argument, call.reference, call.references);
        });
    }
}

}  // namespace engine
