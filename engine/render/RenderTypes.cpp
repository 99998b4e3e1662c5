/*
 * Describes the rendering components to the type registry by pairing text names with member
 * pointers. RegisterRenderTypes is the entry point and runs the asset loaders first, then the
 * renderer, particle and camera groups. Inside a group, enumerations and records are registered
 * ahead of the components.
 */
#include "engine/render/RenderTypes.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssetTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldOverlay.h"

namespace engine {

namespace {

// The strings are the names used from outside the code, so a C++ member can be renamed freely
// while its string stays the same. A field points straight at the member, while a method goes
// through the setter. Here color, size and drawMode, among others, are exposed as fields with no
// setter beside them.
void RegisterRenderers(TypeRegistry& r) {
    // An enumerator can be named in data through its entry in this list, so a new draw mode needs
    // a pair here as well.
    r.RegisterEnum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", SpriteDrawMode::Simple}, {"Tiled", SpriteDrawMode::Tiled}});
    r.RegisterComponent<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("sharedMaterial", &SpriteRenderer::sharedMaterial)
        .Method("SetFlipX", &SpriteRenderer::SetFlipX)
        .Method("SetFlipY", &SpriteRenderer::SetFlipY)
        .Method("SetSortingLayerName", &SpriteRenderer::SetSortingLayerName)
        .Method("SetSortingOrder", &SpriteRenderer::SetSortingOrder);
    // The name sortingOrder also appears on SpriteRenderer. Each registration binds it to its own
    // class's member, so the two do not collide.
    r.RegisterComponent<WorldOverlay>("WorldOverlay")
        .Field("sortingOrder", &WorldOverlay::sortingOrder)
        .Method("SetSortingOrder", &WorldOverlay::SetSortingOrder);
}

void RegisterParticles(TypeRegistry& r) {
    r.RegisterEnum<ParticleShape>("ParticleShape", {{"Circle", ParticleShape::Circle}, {"Cone", ParticleShape::Cone}});
    // Records are plain values with named fields, registered without methods because they are not
    // components.
    r.RegisterRecord<FloatRange>("FloatRange").Field("min", &FloatRange::min).Field("max", &FloatRange::max);
    r.RegisterRecord<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    // Play takes withChildren; Stop takes two arguments, more than an event passes.
    r.RegisterComponent<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("colorStart", &ParticleSystem::colorStart)
        .Field("colorEnd", &ParticleSystem::colorEnd)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sortingLayerName", &ParticleSystem::sortingLayerName)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Method("Play", &ParticleSystem::Play)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

// Camera and VirtualCamera each register an orthographicSize of their own. A setter for it is
// registered on Camera alone.
void RegisterCameras(TypeRegistry& r) {
    r.RegisterComponent<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Method("SetOrthographicSize", &Camera::SetOrthographicSize);
    r.RegisterComponent<VirtualCamera>("VirtualCamera")
        .Field("follow", &VirtualCamera::follow)
        .Field("damping", &VirtualCamera::damping)
        .Field("orthographicSize", &VirtualCamera::orthographicSize)
        .Method("SetFollow", &VirtualCamera::SetFollow);
    // The gains have callable setters, while the base amplitude and frequency are fields only.
    r.RegisterComponent<CameraNoise>("CameraNoise")
        .Field("amplitude", &CameraNoise::amplitude)
        .Field("frequency", &CameraNoise::frequency)
        .Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain)
        .Method("SetAmplitudeGain", &CameraNoise::SetAmplitudeGain)
        .Method("SetFrequencyGain", &CameraNoise::SetFrequencyGain);
    // The cast on SetBoundingShape selects the overload that takes a PolygonCollider2D pointer.
    // With several overloads, the bare member name would not tell the compiler which one to
    // register.
    r.RegisterComponent<CameraConfiner2D>("CameraConfiner2D")
        .Field("boundingCollider", &CameraConfiner2D::boundingCollider)
        .Field("boundingShape", &CameraConfiner2D::boundingShape)
        .Method("SetBoundingShape", static_cast<void (CameraConfiner2D::*)(PolygonCollider2D*)>(&CameraConfiner2D::SetBoundingShape));
}

}  // namespace

// A new group of components has to be called from here to become known to the registry. The
// loaders come before the components whose fields, such as sprite and sharedMaterial, name assets.
void RegisterRenderTypes(TypeRegistry& r) {
    RegisterRenderAssetLoaders(r);
    RegisterRenderers(r);
    RegisterParticles(r);
    RegisterCameras(r);
}

}  // namespace engine
