/*
 * Fills a table of function pointers from SDL2_mixer's shared object at run time. OpenOnce is
 * given the library name, a label for messages and the binding step, and its result is handed
 * straight back to the caller.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    return OpenOnce<MixerLibrary>(
        {"libSDL2_mixer-2.0.so.0"}, "the mixer library",
        [](const SharedLibrary& library, MixerLibrary& api, std::string& why) {
            // The chain stops at the first entry point that does not bind, so success means the
            // whole table is filled.
            return library.Bind(api.openAudioDevice, "Mix_OpenAudioDevice", why) &&
                   library.Bind(api.closeAudio, "Mix_CloseAudio", why) &&
                   library.Bind(api.allocateChannels, "Mix_AllocateChannels", why) &&
                   library.Bind(api.quickLoadRaw, "Mix_QuickLoad_RAW", why) &&
                   library.Bind(api.freeChunk, "Mix_FreeChunk", why) &&
                   library.Bind(api.playChannel, "Mix_PlayChannel", why) &&
                   library.Bind(api.haltChannel, "Mix_HaltChannel", why) &&
                   library.Bind(api.playing, "Mix_Playing", why) && library.Bind(api.volume, "Mix_Volume", why);
        },
        error);
}

}  // namespace engine
