#pragma once
// Conversions between record fields and the binary format's members, shared by the saved records.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/NrbfValue.h"

namespace nrbf_fields {

engine::NrbfMember String(std::string name, const std::optional<std::string>& value);
engine::NrbfMember StringArray(std::string name, const std::optional<std::vector<std::optional<std::string>>>& value);

// Each throws engine::NrbfError naming the class and member when it is missing or of another type.
const engine::NrbfMember& Find(const engine::NrbfClass& c, std::string_view member);
std::optional<std::string> ReadString(const engine::NrbfClass& c, std::string_view member);
std::optional<std::vector<std::optional<std::string>>> ReadStringArray(const engine::NrbfClass& c,
                                                                       std::string_view member);
bool ReadBool(const engine::NrbfClass& c, std::string_view member);
int ReadInt(const engine::NrbfClass& c, std::string_view member);
float ReadFloat(const engine::NrbfClass& c, std::string_view member);
double ReadDouble(const engine::NrbfClass& c, std::string_view member);

}  // namespace nrbf_fields
