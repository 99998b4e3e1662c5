#pragma once
// The audio source as scene and prefab data name it, and the loader of the clips its fields name
// by recipe path ("audio/tap.json"), through AudioClips.
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
