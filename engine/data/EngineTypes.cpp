#include "engine/data/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    // Physics first: the render module's confiner names PolygonCollider2D in a method.
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterInputTypes(registry);
    RegisterAudioTypes(registry);
    RegisterAnimTypes(registry);
}

}  // namespace engine
