#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

// Sets SDL's audio driver for one test and puts the previous setting back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> previous_;
};

EngineConfig Windowed() {
    EngineConfig config;
    config.headless = false;  // the fixed clock stays: only the choice of backend changes
    return config;
}

std::shared_ptr<const AudioClip> Tone(int seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(44100 * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(i % 100 < 50 ? 8000 : -8000);
    return std::make_shared<const AudioClip>("tone", 1, std::move(samples));
}

// The mixer volumes of the channels that are playing.
std::vector<int> PlayingVolumes() {
    std::vector<int> volumes;
    std::string error;
    const MixerLibrary* mix = MixerLibrary::Get(error);
    if (!mix) return volumes;
    for (int ch = 0; ch < mix->allocateChannels(-1); ++ch)
        if (mix->playing(ch)) volumes.push_back(mix->volume(ch, -1));
    return volumes;
}

TEST(AudioDevice, HeadlessIsSilentAndOpensNoDevice) {
    AudioDriver driver("dummy");
    LogCapture log;
    Engine e;
    EXPECT_TRUE(e.Service<AudioDevice>().IsSilent());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AudioDevice, WithoutAnOpenableDeviceWarnsAndPlaysSilently) {
    AudioDriver driver("no-such-driver");
    LogCapture log;
    Engine e(Windowed());
    AudioDevice& device = e.Service<AudioDevice>();
    EXPECT_TRUE(device.IsSilent());
    EXPECT_TRUE(log.Contains("No audio device could be opened (", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("); playing without sound", LogLevel::Warning));

    // Silence, not failure: sources go on working and the plays are recorded.
    auto& source = GameObject::Create("Music").AddComponent<AudioSource>();
    source.clip = Tone(1);
    source.Play();
    e.RunFrames(59);
    EXPECT_TRUE(source.IsPlaying());
    e.RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.Recorded("tone").size(), 1u);
}

TEST(AudioDevice, MixerPlaysAndFollowsVolumeAndMuteLive) {
    // SDL's dummy driver opens like a sound card and discards what it is given.
    AudioDriver driver("dummy");
    LogCapture log;
    Engine e(Windowed());
    AudioDevice& device = e.Service<AudioDevice>();
    ASSERT_FALSE(device.IsSilent()) << (log.Lines().empty() ? "" : log.Lines()[0].text);

    auto& source = GameObject::Create("Music").AddComponent<AudioSource>();
    source.clip = Tone(10);  // the one-shot must outlast the test on the driver's real clock
    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(source.clip, 0.5f);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 32}));

    source.volume = 1.0f;
    e.RunFrame();
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128, 64}));
    source.mute = true;
    e.RunFrame();
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0}));  // muted, still running
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    EXPECT_TRUE(PlayingVolumes().empty());
    EXPECT_TRUE(device.Recorded().empty());  // only the silent backend records
}

}  // namespace
