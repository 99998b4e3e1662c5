/*
 * Resolves a path to a normalised key and shares one clip per key through the process-local cache.
 */
#include "engine/audio/AudioClips.h"

#include <filesystem>
#include <map>

#include "engine/audio/AudioRecipe.h"
#include "engine/audio/AudioSynthesizer.h"
#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {
ProcessLocal<std::map<std::string, std::shared_ptr<const AudioClip>>> cache;
}

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path file(path);
    if (file.is_relative()) file = fs::path(Application::AssetsPath()) / file;
    // Normalised after the assets folder is prepended, so relative and absolute spellings of one
    // file can meet in one entry.
    const std::string key = file.lexically_normal().string();
    auto& clips = cache.Value();
    if (auto it = clips.find(key); it != clips.end()) return it->second;
    // A recipe that throws here leaves nothing cached, so a later load tries the file again.
    auto clip = std::make_shared<const AudioClip>(
        AudioSynthesizer::RenderLater(AudioRecipe::FromFile(key), file.stem().string()));
    clips.emplace(key, clip);
    return clip;
}

}  // namespace engine
