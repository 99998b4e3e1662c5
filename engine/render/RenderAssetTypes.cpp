/*
 * Turns asset requests into render objects and hooks one loader per type into the type registry. A
 * material is built in a single walk over its JSON: LoadMaterial checks each table name,
 * ReadProperty picks the codec by that name, and the decoded values are set on one new Material. A
 * FieldScope is opened per table, property and placement key, so the shared ReadContext follows
 * the walk. Sprites and textures skip that path and go through Sprites::Load.
 */
#include "engine/render/RenderAssetTypes.h"

#include <filesystem>
#include <memory>

#include "engine/data/JsonFile.h"
#include "engine/data/ValueCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// V has to be the type that the codec writes through the pointer, as with Vector2 and
// Vector2Codec.
template <class V>
V ReadValue(const FieldCodec& codec, const Json& value, ReadContext& ctx) {
    V out{};
    codec.Read(value, &out, ctx);
    return out;
}

// Either key may be absent, which leaves that half of the placement as the material had it:
// {"scale": [2, 1]} sets the scale and does not touch the offset.
void ReadPlacement(Material& material, const std::string& property, const Json& value, ReadContext& ctx) {
    if (!value.is_object()) ctx.Fail("wrong value type: expected {\"offset\": [x, y], \"scale\": [x, y]}, found " + DescribeJson(value));
    for (auto& [key, v] : value.items()) {
        FieldScope scope(ctx, key);
        if (key == "offset")
            material.SetTextureOffset(property, ReadValue<Vector2>(Vector2Codec::Instance(), v, ctx));
        else if (key == "scale")
            material.SetTextureScale(property, ReadValue<Vector2>(Vector2Codec::Instance(), v, ctx));
        else
            ctx.Fail("unknown key '" + key + "' of a texture placement (known: offset, scale)");
    }
}

void ReadProperty(Material& material, const std::string& table, const std::string& property, const Json& value,
                  ReadContext& ctx) {
    // The last branch takes "textures" without naming it, relying on LoadMaterial's check of table
    // names. A new table needs a change in both places.
    if (table == "ints")
        material.SetInt(property, ReadValue<int>(IntCodec::Instance(), value, ctx));
    else if (table == "floats")
        material.SetFloat(property, ReadValue<float>(FloatCodec::Instance(), value, ctx));
    else if (table == "colors")
        material.SetColor(property, ReadValue<Color>(ColorCodec::Instance(), value, ctx));
    else
        ReadPlacement(material, property, value, ctx);
}

std::shared_ptr<Material> LoadMaterial(const AssetRequest& request) {
    Json document = JsonFile::Read(request.file);
    ReadContext ctx{{request.file, "", "", ""}};
    if (!document.is_object()) ctx.Fail("a material is an object of property tables, found " + DescribeJson(document));
    // The material is named after its path without directory and last extension:
    // "materials/glow.json" gives "glow".
    auto material = std::make_shared<Material>(std::filesystem::path(request.path).stem().string());
    for (auto& [table, properties] : document.items()) {
        FieldScope scope(ctx, table);
        if (table != "ints" && table != "floats" && table != "colors" && table != "textures")
            ctx.Fail("unknown key '" + table + "' of a material (known: ints, floats, colors, textures)");
        if (!properties.is_object()) ctx.Fail("wrong value type: expected an object of properties, found " + DescribeJson(properties));
        for (auto& [property, value] : properties.items()) {
            FieldScope inner(ctx, property);
            ReadProperty(*material, table, property, value, ctx);
        }
    }
    return material;
}

}  // namespace

void RegisterRenderAssetLoaders(TypeRegistry& r) {
    r.RegisterAssetLoader<Sprite>("Sprite", [](const AssetRequest& request) { return Sprites::Load(request.path); });
    r.RegisterAssetLoader<Texture2D>("Texture2D",
                                     [](const AssetRequest& request) { return Sprites::Load(request.path)->Texture(); });
    r.RegisterAssetLoader<Material>("Material", LoadMaterial);
}

}  // namespace engine
