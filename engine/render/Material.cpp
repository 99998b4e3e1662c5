/*
 * Stores a material's properties by name, with the tint and the main texture's placement in fields
 * of their own instead of the maps. The named accessors redirect those two names to the fields, so
 * they agree with the accessors that take no name.
 */
#include "engine/render/Material.h"

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
const std::string kColor = "_Color";
const std::string kMainTex = "_MainTex";
ProcessLocal<std::shared_ptr<Material>> defaultSprite;
}  // namespace

// Integers and floats live in separate maps: a value stored with SetInt is not seen by GetFloat,
// which returns 0 for it.
int Material::GetInt(const std::string& property) const {
    auto it = ints_.find(property);
    return it == ints_.end() ? 0 : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(const std::string& property, Color value) {
    if (property == kColor)
        color_ = value;
    else
        colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    if (property == kColor) return color_;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
    if (property == kMainTex)
        mainOffset_ = offset;
    else
        textures_[property].offset = offset;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    if (property == kMainTex) return mainOffset_;
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
    if (property == kMainTex)
        mainScale_ = scale;
    else
        textures_[property].scale = scale;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
    if (property == kMainTex) return mainScale_;
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

// Looks at names only, so a property set to its default value counts as present.
bool Material::HasProperty(const std::string& property) const {
    // A sprite material always has a tint and a main texture.
    if (property == kColor || property == kMainTex) return true;
    return ints_.contains(property) || floats_.contains(property) || colors_.contains(property) ||
           textures_.contains(property);
}

std::shared_ptr<Material> Material::DefaultSprite() {
    // A reference to the stored pointer, so the material made below is kept. Callers share that
    // one object, and a change made through one shows for the others.
    auto& m = defaultSprite.Value();
    if (!m) m = std::make_shared<Material>("Sprite Default");
    return m;
}

}  // namespace engine
