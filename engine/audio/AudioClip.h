#pragma once
// A sound held in memory: 16-bit PCM at 44.1 kHz, mono or stereo, interleaved.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    // `samples` holds channels x frames values, the channels of one frame side by side.
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return kFrequency; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    double Length() const { return static_cast<double>(FrameCount()) / kFrequency; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
