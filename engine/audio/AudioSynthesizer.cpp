/*
 * Computes PCM samples from a recipe. Render makes a buffer of doubles as long as the recipe's
 * duration, adds the layers to it one after another, and only then scales, clamps and converts to
 * 16 bits, so sums above full level survive until the end. Tones and sequence notes share AddNote,
 * while noise has its own generator. RenderLater puts the same work into a callback and fixes only
 * channels and frame count in advance.
 */
#include "engine/audio/AudioSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr double kRate = AudioClip::kFrequency;

// Expects a phase from 0 up to but not including 1, and returns -1 to 1. Triangle and saw start at
// 0 like the sine: the triangle peaks at 0.25 and bottoms at 0.75, and the saw jumps from near 1
// to -1 at 0.5.
double Wave(Waveform w, double phase) {
    switch (w) {
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            if (phase < 0.25) return 4.0 * phase;
            if (phase < 0.75) return 2.0 - 4.0 * phase;
            return 4.0 * phase - 4.0;
        case Waveform::Saw:
            return phase < 0.5 ? 2.0 * phase : 2.0 * phase - 2.0;
    }
    return 0;
}

// A small integer generator, so the same seed gives the same noise on every platform.
class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint64_t seed) : state_(seed) {}
    double Next() {  // -1 to 1
        // These constants and shifts fix the noise a seed gives; changing one changes the sound of
        // recipes with noise layers.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits fit a double exactly. Dividing by 2^52 gives 0 to just under 2, so the
        // result can be -1 but never 1.
        return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t state_;
};

// Mixes into an interleaved buffer, spreading each value over the channels by the layer's pan.
class Mix {
public:
    Mix(int channels, std::size_t frames)
        : channels_(channels), data_(frames * static_cast<std::size_t>(channels)) {}
    std::size_t Frames() const { return data_.size() / static_cast<std::size_t>(channels_); }
    void Add(std::size_t frame, double value, double pan) {
        // Layers may run past a shorter recipe length; their remaining frames are dropped here.
        if (frame >= Frames()) return;
        double* at = &data_[frame * static_cast<std::size_t>(channels_)];
        if (channels_ == 1) {
            at[0] += value;
            return;
        }
        // The centre keeps both sides at full level, and panning only lowers the far side: pan 0.5
        // gives left 0.5 and right 1.
        at[0] += value * std::min(1.0, 1.0 - pan);
        at[1] += value * std::min(1.0, 1.0 + pan);
    }
    const std::vector<double>& Data() const { return data_; }

private:
    int channels_;
    std::vector<double> data_;
};

std::size_t FrameAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

// One note of an oscillator: `startHz` sweeps exponentially to `endHz` over the hold.
void AddNote(Mix& mix, const AudioLayer& layer, double at, double held, double startHz, double endHz) {
    const std::size_t first = FrameAt(at);
    const std::size_t count = FrameAt(held + layer.envelope.release);
    const double ratio = endHz / startHz;
    double phase = 0;
    // The release is rendered as part of the note, so in a sequence it overlaps the notes that
    // follow.
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double level = layer.envelope.LevelAt(t, held);
        mix.Add(first + i, Wave(layer.waveform, phase) * level * layer.volume, layer.pan);
        // A sweep from 440 to 880 Hz is at about 622 Hz halfway through the hold. Limiting t to
        // the hold keeps the end pitch during the release. A sweep needs a hold above 0, which
        // parsed recipes ensure.
        const double hz = ratio == 1.0 ? startHz : startHz * std::pow(ratio, std::min(t, held) / held);
        // Adding up the phase step by step keeps the wave continuous while the pitch changes; the
        // next line wraps it into the range Wave expects.
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
}

void AddNoise(Mix& mix, const AudioLayer& layer, std::uint64_t seed) {
    NoiseGenerator noise(seed);
    const std::size_t first = FrameAt(layer.start);
    const std::size_t count = FrameAt(layer.length + layer.envelope.release);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        mix.Add(first + i, noise.Next() * layer.envelope.LevelAt(t, layer.length) * layer.volume, layer.pan);
    }
}

void AddSequence(Mix& mix, const AudioLayer& layer) {
    const double secondsPerBeat = 60.0 / layer.tempo;
    double at = layer.start;
    for (const AudioNote& note : layer.notes) {
        const double held = note.beats * secondsPerBeat;
        if (note.frequency > 0) AddNote(mix, layer, at, held, note.frequency, note.frequency);
        // Rests move the time on too. The release does not, so it never delays the next note.
        at += held;
    }
}

}  // namespace

AudioClip AudioSynthesizer::RenderLater(AudioRecipe recipe, std::string name) {
    const int channels = recipe.channels;
    // Both values are read before the recipe is moved from, and the frame count uses the same
    // formula as Render, so the two agree.
    const std::size_t frames = FrameAt(recipe.Duration());
    auto shared = std::make_shared<const AudioRecipe>(std::move(recipe));
    // The lambda returns the samples by value, so they outlive the temporary clip they come from.
    return AudioClip(name, channels, frames, [shared, name] { return Render(*shared, name).Samples(); });
}

AudioClip AudioSynthesizer::Render(const AudioRecipe& recipe, std::string name) {
    Mix mix(recipe.channels, FrameAt(recipe.Duration()));
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const AudioLayer& layer = recipe.layers[i];
        switch (layer.kind) {
            case AudioLayer::Kind::Tone:
                AddNote(mix, layer, layer.start, layer.length, layer.frequency,
                        layer.sweepTo > 0 ? layer.sweepTo : layer.frequency);
                break;
            // The seed fills the upper 32 bits and the layer's index the lower ones, so moving a
            // noise layer within the list changes its noise.
            case AudioLayer::Kind::Noise:
                // Each noise layer of a recipe gets its own stream.
                AddNoise(mix, layer, (static_cast<std::uint64_t>(recipe.seed) << 32) | i);
                break;
            case AudioLayer::Kind::Sequence:
                AddSequence(mix, layer);
                break;
        }
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mix.Data().size());
    for (double v : mix.Data())
        samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(v * recipe.volume, -1.0, 1.0) * 32767.0)));
    return AudioClip(std::move(name), recipe.channels, std::move(samples));
}

}  // namespace engine
