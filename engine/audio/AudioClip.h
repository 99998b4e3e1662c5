#pragma once
// A sound held in memory: 16-bit PCM at 44.1 kHz, mono or stereo, interleaved.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    // `samples` holds channels x frames values, the channels of one frame side by side.
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);
    // Samples rendered on first use by `render` (frames x channels values): a sound that is never
    // played, as in a silent run, is never synthesised. Throws like the constructor above.
    using Render = std::function<std::vector<std::int16_t>()>;
    AudioClip(std::string name, int channels, std::size_t frames, Render render);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return kFrequency; }
    std::size_t FrameCount() const { return frames_; }
    // Seconds.
    double Length() const { return static_cast<double>(FrameCount()) / kFrequency; }
    // Renders them first if they were left for later; safe from any thread.
    const std::vector<std::int16_t>& Samples() const;

private:
    std::string name_;
    int channels_;
    std::size_t frames_;
    std::vector<std::int16_t> samples_;
    // Samples left for later; shared by copies, so a clip is rendered once whichever copy plays.
    struct Deferred {
        std::once_flag once;
        Render render;
        std::vector<std::int16_t> samples;
    };
    std::shared_ptr<Deferred> deferred_;
};

}  // namespace engine
