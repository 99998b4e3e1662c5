#pragma once
// The mixer library's entry points, loaded when a window first opens the speakers: headless runs
// never do, and linking it would map its many codec libraries into every start-up.
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannel) playChannel = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;

    // The library, loaded once for the process. Null, with `error` saying why, when it is not
    // installed or lacks an entry point.
    static const MixerLibrary* Get(std::string& error);
};

}  // namespace engine
