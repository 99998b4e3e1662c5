#pragma once
// Reading, writing and copying the fields of a registered type, and the lookups the field codecs
// need (records, enums, references, assets). Codec templates call these; they are defined once.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/data/FieldCodec.h"
#include "engine/data/TypeInfo.h"

namespace engine {

class DataAsset;

// Sets the fields named in `fields` (a JSON object); fields left out keep their values.
void ReadFields(const TypeInfo& type, void* self, const Json& fields, ReadContext& ctx);
// Every field, bases first, in registration order.
Json WriteFields(const TypeInfo& type, const void* self, const WriteContext& ctx);
void CopyFields(const TypeInfo& type, const void* from, void* to, const CopyContext& ctx);

// The record type registered for `type`; fails at ctx when there is none.
const TypeInfo& RequireRecord(std::type_index type, const ReadContext* ctx);
const EnumInfo& RequireEnum(std::type_index type, const ReadContext* ctx);
// The registered name of a type, else its C++ name.
std::string TypeNameOf(std::type_index type);

// A reference in any of its forms ({"ref"}, {"path"}, {"prefab"}, with "path" and "component"
// refinements) or null. Fails at ctx when it names nothing.
Object* ResolveReference(const Json& value, ReadContext& ctx);

// Assets named by their path under the assets folder; loaded once and shared. Fail at ctx.
std::shared_ptr<DataAsset> LoadDataAssetField(const std::string& path, ReadContext& ctx);
std::shared_ptr<void> LoadAssetField(std::type_index type, const std::string& path, ReadContext& ctx);
// The path an asset was loaded from; empty for one made in code.
std::string AssetPathOf(const void* asset);

}  // namespace engine
