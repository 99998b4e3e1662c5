#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("an audio clip has 1 or 2 channels");
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip samples do not fill whole frames");
}

}  // namespace engine
