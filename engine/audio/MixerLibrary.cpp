#include "engine/audio/MixerLibrary.h"

#include <mutex>

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
    MixerLibrary api;
    std::string error;  // empty when the library is usable
};

Loaded Load() {
    Loaded loaded;
    std::string& error = loaded.error;
    static const SharedLibrary library({"libSDL2_mixer-2.0.so.0"}, error);
    if (!library.IsOpen()) {
        error = "the mixer library could not be loaded: " + error;
        return loaded;
    }
    MixerLibrary& api = loaded.api;
    const bool bound = library.Bind(api.openAudioDevice, "Mix_OpenAudioDevice", error) &&
                       library.Bind(api.closeAudio, "Mix_CloseAudio", error) &&
                       library.Bind(api.allocateChannels, "Mix_AllocateChannels", error) &&
                       library.Bind(api.quickLoadRaw, "Mix_QuickLoad_RAW", error) &&
                       library.Bind(api.freeChunk, "Mix_FreeChunk", error) &&
                       library.Bind(api.playChannel, "Mix_PlayChannel", error) &&
                       library.Bind(api.haltChannel, "Mix_HaltChannel", error) &&
                       library.Bind(api.playing, "Mix_Playing", error) &&
                       library.Bind(api.volume, "Mix_Volume", error);
    (void)bound;  // a failed bind has set `error`
    return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    error = loaded.error;
    return loaded.error.empty() ? &loaded.api : nullptr;
}

}  // namespace engine
