/*
 * Holds a sound's samples, either given at once or rendered on the first call to Samples. Channel
 * and frame counts are fixed at construction, so a clip's length is known without rendering it.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
void CheckChannels(int channels) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip has 1 or 2 channels");
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), frames_(0), samples_(std::move(samples)) {
    // Has to come before the modulo, which would divide by zero for 0 channels.
    CheckChannels(channels_);
    // Five samples in stereo are refused; six make three frames.
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip samples do not fill whole frames");
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames, Render render)
    : name_(std::move(name)), channels_(channels), frames_(frames), deferred_(std::make_shared<Deferred>()) {
    CheckChannels(channels_);
    deferred_->render = std::move(render);
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (!deferred_) return samples_;
    Deferred& d = *deferred_;
    // Concurrent callers wait for the one rendering. If the renderer throws, the flag stays unset
    // and the next call tries again.
    std::call_once(d.once, [&] {
        std::vector<std::int16_t> samples = d.render ? d.render() : std::vector<std::int16_t>{};
        // Frees whatever the renderer captured, as it is not needed again.
        d.render = nullptr;
        // The length was promised up front: a renderer that disagrees is cut or padded with silence.
        samples.resize(frames_ * static_cast<std::size_t>(channels_), 0);
        d.samples = std::move(samples);
    });
    return d.samples;
}

}  // namespace engine
