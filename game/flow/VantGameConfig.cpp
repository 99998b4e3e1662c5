/*
 * Turns the settings record into readable JSON, and into a class node of the .NET binary format
 * and back. ToNrbf and FromNrbf must use the same class name and member names, or a saved record
 * no longer loads. The JSON is output only; the class has no way to parse it.
 */
#include "game/flow/VantGameConfig.h"

#include <nlohmann/json.hpp>

#include "game/flow/NrbfFields.h"

namespace Vantrix {

// The namespace is part of the name, so FromNrbf refuses a node called just VantGameConfig.
static constexpr const char* kClassName = "Vantrix.VantGameConfig";

std::string VantGameConfig::ToString() const {
    // ordered_json keeps the keys in the order of insertion; the plain json type would sort them
    // by name.
    nlohmann::ordered_json j;
    // An absent text becomes JSON null, which stays distinct from an empty string.
    j["notificationTitle"] = notificationTitle ? nlohmann::ordered_json(*notificationTitle) : nullptr;
    j["notificationDesc"] = notificationDesc ? nlohmann::ordered_json(*notificationDesc) : nullptr;
    j["isInternetConnectionRequired"] = isInternetConnectionRequired;
    // dump throws nlohmann's type_error if a text is not valid UTF-8.
    return j.dump(4);
}

engine::NrbfValue VantGameConfig::ToNrbf() const {
    auto c = std::make_shared<engine::NrbfClass>();
    c->name = kClassName;
    c->members = {nrbf_fields::String("notificationTitle", notificationTitle),
                  nrbf_fields::String("notificationDesc", notificationDesc),
                  engine::NrbfMember::Primitive("isInternetConnectionRequired",
                                                engine::NrbfPrimitive::Boolean(isInternetConnectionRequired))};
    return engine::NrbfValue(c);
}

std::optional<VantGameConfig> VantGameConfig::FromNrbf(const engine::NrbfValue& root) {
    if (root.Kind() != engine::NrbfKind::Class || root.AsClass()->name != kClassName) return std::nullopt;
    const engine::NrbfClass& c = *root.AsClass();
    VantGameConfig v;
    v.notificationTitle = nrbf_fields::ReadString(c, "notificationTitle");
    v.notificationDesc = nrbf_fields::ReadString(c, "notificationDesc");
    v.isInternetConnectionRequired = nrbf_fields::ReadBool(c, "isInternetConnectionRequired");
    return v;
}

}  // namespace Vantrix
