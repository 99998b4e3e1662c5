#pragma once
// Loaders of the render assets that fields name by path:
// - Sprite: a shape document, through Sprites::Load ("sprites/panel.json");
// - Texture2D: the whole painted texture of a shape document, shared with its sprite;
// - Material: a material document of named properties, each table optional:
//     {"ints": {"_StencilComp": 6}, "floats": {"_Glow": 0.5}, "colors": {"_Color": "#ff8080"},
//      "textures": {"_MainTex": {"offset": [0, 0], "scale": [2, 1]}}}
//   Values read as fields do (docs/data-format.md); unknown keys are errors.
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterRenderAssetLoaders(TypeRegistry& registry);

}  // namespace engine
