#include "engine/audio/AudioTypes.h"

#include <memory>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& r) {
    // Clips are immutable and fields hold them as const; the registry keys loaders by the plain
    // type, so the loader hands the clip over without its const and the field takes it back.
    r.RegisterAssetLoader<AudioClip>("AudioClip", [](const AssetRequest& request) {
        return std::const_pointer_cast<AudioClip>(AudioClips::Load(request.path));
    });
    // PlayOneShot takes two arguments, more than an event passes.
    r.RegisterComponent<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
