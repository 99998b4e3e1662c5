#pragma once
// A clip described as layers of tones, noise and note sequences, read from JSON (docs/audio.md).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioEnvelope.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

struct AudioNote {
    double frequency = 0;  // Hz; 0 is a rest
    double beats = 1;
};

struct AudioLayer {
    enum class Kind { Tone, Noise, Sequence };
    Kind kind = Kind::Tone;
    Waveform waveform = Waveform::Sine;
    double frequency = 0;  // tone: Hz at the start
    double sweepTo = 0;    // tone: Hz at the end of the hold; 0 keeps the frequency
    double start = 0;      // seconds into the clip
    double length = 0;     // seconds held; a sequence's is the sum of its notes
    double volume = 1;
    double pan = 0;    // -1 left to 1 right; stereo clips only
    double tempo = 0;  // sequence: beats per minute
    std::vector<AudioNote> notes;
    AudioEnvelope envelope;

    // Seconds into the clip at which the layer falls silent.
    double End() const { return start + length + envelope.release; }
};

struct AudioRecipe {
    // The longest clip (and layer end) a recipe may describe; longer ones fail to parse.
    static constexpr double kMaxSeconds = 600;

    int channels = 1;
    double volume = 1;
    std::uint32_t seed = 1;  // the noise layers' generator starts here
    double length = 0;       // seconds; 0: up to the end of the last layer
    std::vector<AudioLayer> layers;

    double Duration() const;

    // Throws std::runtime_error naming `origin`, the field and what is wrong with it.
    static AudioRecipe Parse(std::string_view json, const std::string& origin);
    static AudioRecipe FromFile(const std::string& path);
};

// "A4" -> 440 Hz; letter, an optional '#' or 'b', then the octave. Throws std::invalid_argument.
double NoteFrequency(std::string_view name);

}  // namespace engine
