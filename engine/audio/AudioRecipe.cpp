/*
 * Turns JSON text into a checked AudioRecipe and note names into frequencies. FromFile reads the
 * text and hands it to Parse, which builds the JSON tree and lets RecipeReader walk it from the
 * root through layers to envelopes and notes. The path of the current field travels down with each
 * call, so a failure at any depth can name its place. The first failure throws, and no partly read
 * recipe is returned.
 */
#include "engine/audio/AudioRecipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/data/QuickJson.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads one recipe; every failure names the file and the field's path within it.
class RecipeReader {
public:
    explicit RecipeReader(const std::string& origin) : origin_(origin) {}

    // Being noreturn, it lets callers use an iterator or value right after the check that guards
    // it, and lets WaveformOf finish without a return. A message reads like "tap.json:
    // layers[0].pan: must be from -1 to 1, got 2"; an empty path stands for the root and is left
    // out.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(origin_ + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    // A misspelt field would otherwise be ignored and silently give a default.
    void OnlyKnown(const Json& object, const std::string& path,
                   std::initializer_list<const char*> known) const {
        for (const auto& item : object.items()) {
            bool found =
                std::any_of(known.begin(), known.end(), [&](const char* k) { return item.key() == k; });
            if (!found) Fail(Join(path, item.key()), "unknown field");
        }
    }

    const Json& Object(const Json& value, const std::string& path) const {
        if (!value.is_object()) Fail(path, "must be an object");
        return value;
    }

    // The field's number, or `fallback` when it is absent.
    double Number(const Json& object, const char* key, const std::string& path, double fallback) const {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number()) Fail(Join(path, key), "must be a number");
        double v = it->get<double>();
        // Rejecting infinities and NaN here lets the range checks and integer casts built on this
        // method assume an ordinary number.
        if (!std::isfinite(v)) Fail(Join(path, key), "must be a finite number");
        return v;
    }
    double Required(const Json& object, const char* key, const std::string& path) const {
        if (!object.contains(key)) Fail(Join(path, key), "is missing");
        // The fallback of 0 is never used, because the field is known to exist by now.
        return Number(object, key, path, 0);
    }
    double Positive(const Json& object, const char* key, const std::string& path, double fallback,
                    bool required) const {
        double v = required ? Required(object, key, path) : Number(object, key, path, fallback);
        // Only a value that was written is checked. An absent optional field keeps its fallback of
        // 0, which length and sweepTo use to mean "not set", while an explicit 0 is an error.
        if (object.contains(key) && !(v > 0)) Fail(Join(path, key), "must be greater than 0, got " + Text(v));
        return v;
    }
    double InRange(const Json& object, const char* key, const std::string& path, double fallback, double lo,
                   double hi) const {
        double v = Number(object, key, path, fallback);
        if (v < lo || v > hi)
            Fail(Join(path, key), "must be from " + Text(lo) + " to " + Text(hi) + ", got " + Text(v));
        return v;
    }
    double NotNegative(const Json& object, const char* key, const std::string& path, double fallback) const {
        double v = Number(object, key, path, fallback);
        if (v < 0) Fail(Join(path, key), "must not be negative, got " + Text(v));
        return v;
    }

    AudioRecipe Recipe(const Json& root) const {
        Object(root, "");
        OnlyKnown(root, "", {"channels", "volume", "seed", "length", "layers"});
        AudioRecipe r;
        double channels = Number(root, "channels", "", 1);
        // Comparing as doubles before the cast refuses 1.5 instead of cutting it down to 1.
        if (channels != 1 && channels != 2) Fail("channels", "must be 1 or 2, got " + Text(channels));
        r.channels = static_cast<int>(channels);
        r.volume = NotNegative(root, "volume", "", 1);
        // The upper bound is the largest 32-bit unsigned value, so the cast below cannot overflow.
        double seed = InRange(root, "seed", "", 1, 0, 4294967295.0);
        if (seed != std::floor(seed)) Fail("seed", "must be a whole number");
        r.seed = static_cast<std::uint32_t>(seed);
        r.length = Positive(root, "length", "", 0, false);
        auto layers = root.find("layers");
        if (layers == root.end()) Fail("layers", "is missing");
        if (!layers->is_array() || layers->empty()) Fail("layers", "must be a list of at least one layer");
        if (r.length > AudioRecipe::kMaxSeconds)
            Fail("length",
                 "must be at most " + Text(AudioRecipe::kMaxSeconds) + " seconds, got " + Text(r.length));
        for (std::size_t i = 0; i < layers->size(); ++i) {
            const std::string path = "layers[" + std::to_string(i) + "]";
            r.layers.push_back(Layer((*layers)[i], path));
            // Rendering runs over every sample of a layer, even past a shorter clip length.
            const double end = r.layers.back().End();
            // A layer with start 599, length 1 and release 0.5 ends at 600.5 and is refused, even
            // if the recipe's own length is 10. The negated comparison would also refuse a NaN,
            // and an infinite sum of beats fails here too.
            if (!(end <= AudioRecipe::kMaxSeconds))
                Fail(path, "ends at " + Text(end) + " seconds, past the " + Text(AudioRecipe::kMaxSeconds) +
                               " seconds a clip may last");
        }
        return r;
    }

private:
    // Builds paths such as "layers[0].envelope.attack"; at the root the key stands alone.
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    // Stream formatting leaves out trailing zeros, so 600.0 reads as "600" in a message.
    static std::string Text(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

    std::string String(const Json& object, const char* key, const std::string& path) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(Join(path, key), "is missing");
        if (!it->is_string()) Fail(Join(path, key), "must be a string");
        return it->get<std::string>();
    }

    AudioLayer Layer(const Json& value, const std::string& path) const {
        Object(value, path);
        AudioLayer layer;
        // The type is read first because it decides which other fields are allowed: sweepTo is
        // valid on a tone but an unknown field on noise.
        const std::string type = String(value, "type", path);
        if (type == "tone") {
            layer.kind = AudioLayer::Kind::Tone;
            OnlyKnown(
                value, path,
                {"type", "waveform", "frequency", "sweepTo", "start", "length", "volume", "pan", "envelope"});
            layer.waveform = WaveformOf(value, path);
            layer.frequency = Positive(value, "frequency", path, 0, true);
            layer.sweepTo = Positive(value, "sweepTo", path, 0, false);
            layer.length = Positive(value, "length", path, 0, true);
        } else if (type == "noise") {
            layer.kind = AudioLayer::Kind::Noise;
            OnlyKnown(value, path, {"type", "start", "length", "volume", "pan", "envelope"});
            layer.length = Positive(value, "length", path, 0, true);
        } else if (type == "sequence") {
            layer.kind = AudioLayer::Kind::Sequence;
            // A sequence has no length field, since its length follows from the notes.
            OnlyKnown(value, path,
                      {"type", "waveform", "tempo", "notes", "start", "volume", "pan", "envelope"});
            layer.waveform = WaveformOf(value, path);
            layer.tempo = Positive(value, "tempo", path, 0, true);
            layer.notes = Notes(value, path);
            double beats = 0;
            for (const AudioNote& n : layer.notes) beats += n.beats;
            // Rests count as well. Four notes of one beat at tempo 120 give 4 * 60 / 120 = 2
            // seconds. The release is not part of this; End adds it once, for the tail of the last
            // note.
            layer.length = beats * 60.0 / layer.tempo;
        } else {
            Fail(Join(path, "type"), "unknown layer type \"" + type + "\" (tone, noise or sequence)");
        }
        // The fields from here on are shared by the three layer types.
        layer.start = NotNegative(value, "start", path, 0);
        layer.volume = NotNegative(value, "volume", path, 1);
        layer.pan = InRange(value, "pan", path, 0, -1, 1);
        if (auto it = value.find("envelope"); it != value.end())
            layer.envelope = Envelope(*it, Join(path, "envelope"));
        return layer;
    }

    Waveform WaveformOf(const Json& layer, const std::string& path) const {
        // Only an absent waveform means sine; a value that is not a string fails in String.
        if (!layer.contains("waveform")) return Waveform::Sine;
        const std::string w = String(layer, "waveform", path);
        if (w == "sine") return Waveform::Sine;
        if (w == "square") return Waveform::Square;
        if (w == "triangle") return Waveform::Triangle;
        if (w == "saw") return Waveform::Saw;
        Fail(Join(path, "waveform"), "unknown waveform \"" + w + "\" (sine, square, triangle or saw)");
    }

    AudioEnvelope Envelope(const Json& value, const std::string& path) const {
        Object(value, path);
        OnlyKnown(value, path, {"attack", "decay", "sustain", "release"});
        AudioEnvelope e;
        e.attack = NotNegative(value, "attack", path, 0);
        e.decay = NotNegative(value, "decay", path, 0);
        // LevelAt uses sustain as a fraction of full level, hence the limit of 0 to 1. The default
        // of 1 makes an envelope without this field hold at full level.
        e.sustain = InRange(value, "sustain", path, 1, 0, 1);
        e.release = NotNegative(value, "release", path, 0);
        return e;
    }

    std::vector<AudioNote> Notes(const Json& layer, const std::string& path) const {
        auto it = layer.find("notes");
        const std::string notesPath = Join(path, "notes");
        if (it == layer.end()) Fail(notesPath, "is missing");
        if (!it->is_array() || it->empty()) Fail(notesPath, "must be a list of at least one note");
        std::vector<AudioNote> notes;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string notePath = notesPath + "[" + std::to_string(i) + "]";
            const Json& n = Object((*it)[i], notePath);
            OnlyKnown(n, notePath, {"note", "beats"});
            AudioNote note;
            const std::string name = String(n, "note", notePath);
            // A rest keeps the note's default frequency of 0, which the synthesizer skips while
            // still letting its beats pass.
            if (name != "rest") {
                try {
                    note.frequency = NoteFrequency(name);
                } catch (const std::invalid_argument& e) {
                    // NoteFrequency knows nothing of the file, so its error is thrown again as a
                    // runtime_error that carries the origin and the note's path.
                    Fail(Join(notePath, "note"), e.what());
                }
            }
            note.beats = Positive(n, "beats", notePath, 1, false);
            notes.push_back(note);
        }
        return notes;
    }

    // Held by reference: the string must outlive the reader, as it does within Parse.
    const std::string& origin_;
};

}  // namespace

// A set length wins over the layers, whether they end earlier or later. With length 1 and a layer
// ending at 2.5 the clip lasts 1 second and the rest of the layer is cut; with length 0 it lasts
// 2.5. Without either the result is 0.
double AudioRecipe::Duration() const {
    if (length > 0) return length;
    double end = 0;
    for (const AudioLayer& l : layers) end = std::max(end, l.End());
    return end;
}

AudioRecipe AudioRecipe::Parse(std::string_view json, const std::string& origin) {
    RecipeReader reader(origin);
    Json root;
    try {
        std::optional<Json> plain = ParsePlainJson(json);
        // When ParsePlainJson gives no value, the full parser decides, and its exception supplies
        // the error text.
        root = plain ? std::move(*plain) : Json::parse(json);
    } catch (const Json::exception& e) {  // syntax errors and numbers out of range alike
        reader.Fail("", std::string("not valid JSON: ") + e.what());
    }
    // Outside the try block, as the reader's own errors already name the origin and field.
    return reader.Recipe(root);
}

AudioRecipe AudioRecipe::FromFile(const std::string& path) {
    // Binary mode gives the parser the file's bytes without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the audio recipe");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// Upper-case letters only. "A4" gives semitone 9 and MIDI number (4 + 1) * 12 + 9 = 69, which is
// 440 Hz; "C4" gives 60, about 261.6 Hz.
double NoteFrequency(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, counted from C
    auto bad = [&] {
        return std::invalid_argument("unknown note \"" + std::string(name) +
                                     "\" (a letter A-G, an optional '#' or 'b', an octave 0-9; or rest)");
    };
    // The size test comes first so that name[0] is never read from an empty name.
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') throw bad();
    // An accidental may push this outside 0 to 11, and the sum below still comes out right: "Cb4"
    // is -1 and gives 59, the same as "B3", and "B#3" is 12 and gives 60, the same as "C4".
    int semitone = kSemitone[name[0] - 'A'];
    if (name.size() == 3) {
        if (name[1] == '#')
            ++semitone;
        else if (name[1] == 'b')
            --semitone;
        else
            throw bad();
    }
    const char octave = name.back();
    if (octave < '0' || octave > '9') throw bad();
    // Equal temperament around A4 = 440 Hz; MIDI numbering puts C4 at 60 and A4 at 69.
    const int midi = (octave - '0' + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace engine
