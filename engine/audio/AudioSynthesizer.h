#pragma once
// Renders a recipe to PCM: every layer is summed, scaled by the recipe's volume and clipped.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecipe.h"

namespace engine {

class AudioSynthesizer {
public:
    // The same recipe always gives the same samples: noise comes from the recipe's seed.
    static AudioClip Render(const AudioRecipe& recipe, std::string name);
    // The same clip, its samples rendered when first asked for.
    static AudioClip RenderLater(AudioRecipe recipe, std::string name);
};

}  // namespace engine
