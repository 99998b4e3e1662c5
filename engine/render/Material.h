#pragma once
// Named drawing properties shared by the renderers that point at one material: integers, floats,
// colours and texture placements. "_Color" tints what is drawn; the "_MainTex" offset and scale move
// and repeat the drawn texture (it wraps, so a growing offset scrolls it).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    std::string name;

    // The "_Color" property (white unless set).
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // The "_MainTex" placement.
    Vector2 MainTextureOffset() const { return mainOffset_; }
    void SetMainTextureOffset(Vector2 offset) { mainOffset_ = offset; }
    Vector2 MainTextureScale() const { return mainScale_; }
    void SetMainTextureScale(Vector2 scale) { mainScale_ = scale; }

    // Absent properties read as 0, 0, white, offset (0, 0) and scale (1, 1).
    void SetInt(const std::string& property, int value) { ints_[property] = value; }
    int GetInt(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, Color value);
    Color GetColor(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset);
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 scale);
    Vector2 GetTextureScale(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // The material every sprite renderer starts with (one per process, reset with each engine).
    static std::shared_ptr<Material> DefaultSprite();

private:
    struct Placement {
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    Color color_ = Color::White();
    Vector2 mainOffset_{0, 0};
    Vector2 mainScale_{1, 1};
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Placement> textures_;
};

}  // namespace engine
