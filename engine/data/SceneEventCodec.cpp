/*
 * Turns an event's calls into JSON and back, and remaps them when objects are copied. Read
 * resolves each target and finds its method in the TypeRegistry before ReadArgument, because the
 * registered parameter decides how the constant is parsed. Write leaves out "arg" for a call
 * without an argument, the form Read accepts for such methods. Read and Copy replace only calls_,
 * so the destination's listeners stay as they are.
 */
#include "engine/data/SceneEventCodec.h"

#include "engine/data/FieldIO.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

const SceneEventCodec& SceneEventCodec::Instance() {
    static const SceneEventCodec codec;
    return codec;
}

// Parses by the method's parameter kind, not by the JSON's own type. A bool or string mismatch
// breaks out of the switch to the shared failure at the end: "arg": 1 for a bool method lands
// there. The code counts on ctx.Fail not returning, or the None case would run on into Bool.
static MethodArgument ReadArgument(const MethodInfo& method, const Json& arg, ReadContext& ctx) {
    switch (method.argument) {
        case ArgumentKind::None: ctx.Fail("method '" + method.name + "' takes no argument, given " + arg.dump());
        case ArgumentKind::Bool:
            if (!arg.is_boolean()) break;
            return arg.get<bool>();
        case ArgumentKind::Int: {
            int v = 0;
            CodecFor<int>().Read(arg, &v, ctx);
            return v;
        }
        case ArgumentKind::Float: return ReadFloat(arg, ctx);
        case ArgumentKind::String:
            if (!arg.is_string()) break;
            return arg.get<std::string>();
        case ArgumentKind::Object: {
            Object* target = ResolveReference(arg, ctx);
            // A null reference is a valid argument and skips adaptObject, so null below means only
            // that the object does not fit the parameter.
            if (!target) return Ref<Object>();
            Object* adapted = method.adaptObject(target);
            if (!adapted)
                ctx.Fail("wrong value type: method '" + method.name + "' takes an argument of type " + method.argumentType +
                         ", given a " + TypeNameOf(typeid(*target)));
            return Ref<Object>(adapted);
        }
    }
    ctx.Fail("wrong value type: method '" + method.name + "' takes an argument of type " + method.argumentType + ", given " +
             DescribeJson(arg));
}

void SceneEventCodec::Read(const Json& value, void* field, ReadContext& ctx) const {
    if (!value.is_array())
        ctx.Fail("wrong value type: expected an event as an array of calls ({\"target\", \"method\", \"arg\"}), found " +
                 DescribeJson(value));
    const TypeRegistry& registry = TypeRegistry::Instance();
    // Calls gather in a local list that replaces the event's own after the last one is read, so a
    // failure halfway leaves the field unchanged.
    std::vector<SceneEvent::Call> calls;
    for (size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(ctx, i);
        const Json& call = value[i];
        if (!call.is_object()) ctx.Fail("wrong value type: expected a call object, found " + DescribeJson(call));
        for (auto& [key, v] : call.items())
            if (key != "target" && key != "method" && key != "arg")
                ctx.Fail("unknown key \"" + key + "\" in an event call (known: target, method, arg)");
        if (!call.contains("target") || !call.contains("method")) ctx.Fail("an event call needs a \"target\" and a \"method\"");
        if (!call["method"].is_string()) ctx.Fail("wrong value type: \"method\" must be a string, found " + DescribeJson(call["method"]));
        const std::string method = call["method"].get<std::string>();
        Object* target = ResolveReference(call["target"], ctx);
        if (!target) ctx.Fail("an event call needs a target, found null");
        const TypeInfo* type = registry.FindFor(*target);
        if (!type) ctx.Fail("unknown method '" + method + "': type " + TypeNameOf(typeid(*target)) + " is not registered");
        void* owner = nullptr;
        // Only the method's description is needed, so self is null and owner goes unused.
        const MethodInfo* m = registry.FindMethod(*type, method, nullptr, &owner);
        if (!m) ctx.Fail("unknown method '" + method + "' on " + type->name);
        MethodArgument argument;
        // Even "arg": null counts as given, and is an error for a method without a parameter.
        if (call.contains("arg")) argument = ReadArgument(*m, call["arg"], ctx);
        else if (m->argument != ArgumentKind::None)
            ctx.Fail("method '" + method + "' takes an argument of type " + m->argumentType + " and the call gives no \"arg\"");
        calls.push_back({Ref<Object>(target), method, std::move(argument)});
    }
    static_cast<SceneEvent*>(field)->calls_ = std::move(calls);
}

Json SceneEventCodec::Write(const void* field, const WriteContext& ctx) const {
    Json out = Json::array();
    for (const auto& call : static_cast<const SceneEvent*>(field)->calls_) {
        Object* target = call.target.Get();
        Json j = {{"target", target && ctx.writeReference ? ctx.writeReference(*target) : Json(nullptr)}, {"method", call.method}};
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, Ref<Object>>) {
                    Object* o = a.Get();
                    // An empty reference is written as null, not left out, since Read demands an
                    // "arg" for a method that has a parameter.
                    j["arg"] = o && ctx.writeReference ? ctx.writeReference(*o) : Json(nullptr);
                } else if constexpr (!std::is_same_v<A, std::monostate>) {
                    j["arg"] = a;
                }
            },
            call.argument);
        out.push_back(std::move(j));
    }
    return out;
}

void SceneEventCodec::Copy(const void* from, void* to, const CopyContext& ctx) const {
    // Works on a copy of the list, so the source keeps its own references. Each live target and
    // object argument goes through ctx.Map; method names and plain constants carry over as they
    // are.
    std::vector<SceneEvent::Call> calls = static_cast<const SceneEvent*>(from)->calls_;
    for (auto& call : calls) {
        if (Object* t = call.target.Get()) call.target = Ref<Object>(ctx.Map(t));
        if (auto* ref = std::get_if<Ref<Object>>(&call.argument); ref && ref->Get()) *ref = Ref<Object>(ctx.Map(ref->Get()));
    }
    static_cast<SceneEvent*>(to)->calls_ = std::move(calls);
}

}  // namespace engine
