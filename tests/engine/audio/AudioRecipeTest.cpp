/*
 * Feeds faulty audio recipes to the parser and the clip loader and compares the start of each
 * error text with the expected one. ErrorOf turns a thrown error into a string, so tables of
 * recipe and message can drive the checks in plain loops. The first two tests parse JSON held in
 * memory under a made-up file name. The last one creates an Engine and goes through
 * AudioClips::Load with files on disk, so it also covers opening the file and reporting its path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioRecipe.h"
#include "engine/core/Engine.h"

namespace {

using namespace engine;

// Only std::runtime_error is turned into text. An exception of another type leaves this function
// and fails the test, so the error type is checked along with the message. The fallback text
// cannot match an expected message, since those begin with a file name or path.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

struct BadRecipe {
    const char* name;
    const char* json;
    const char* message;  // the whole message follows "bad.json: "
};

// Where a recipe has two faults, the entry also fixes which one is reported. In "misspelt field"
// the second layer has an unknown "lenght" and therefore no "length" either; the unknown field
// must win, or the author of the recipe would be told of a missing field they believe they wrote.
// Indexes in the messages count from 0, so that second layer is layers[1].
const BadRecipe kBadRecipes[] = {
    {"not JSON", R"({"layers": [)", "not valid JSON"},
    {"number out of range", R"({"layers":[{"type":"noise","length":5e999}]})",
     "not valid JSON: [json.exception.out_of_range.406] number overflow parsing '5e999'"},
    {"not an object", R"([1, 2])", "must be an object"},
    {"no layers", R"({"volume": 1})", "layers: is missing"},
    {"empty layers", R"({"layers": []})", "layers: must be a list of at least one layer"},
    {"unknown waveform", R"({"layers":[{"type":"tone","waveform":"sinus","frequency":440,"length":1}]})",
     "layers[0].waveform: unknown waveform \"sinus\" (sine, square, triangle or saw)"},
    {"negative length", R"({"layers":[{"type":"noise","length":-0.5}]})",
     "layers[0].length: must be greater than 0, got -0.5"},
    {"negative clip length", R"({"length":-1,"layers":[{"type":"noise","length":1}]})",
     "length: must be greater than 0, got -1"},
    {"missing length", R"({"layers":[{"type":"tone","frequency":440}]})", "layers[0].length: is missing"},
    {"unknown layer type", R"({"layers":[{"type":"beep","length":1}]})",
     "layers[0].type: unknown layer type \"beep\" (tone, noise or sequence)"},
    {"misspelt field", R"({"layers":[{"type":"noise","length":1,"volume":1},{"type":"noise","lenght":1}]})",
     "layers[1].lenght: unknown field"},
    {"field of another layer type", R"({"layers":[{"type":"noise","length":1,"frequency":440}]})",
     "layers[0].frequency: unknown field"},
    {"three channels", R"({"channels":3,"layers":[{"type":"noise","length":1}]})",
     "channels: must be 1 or 2, got 3"},
    {"sustain above 1", R"({"layers":[{"type":"noise","length":1,"envelope":{"sustain":1.5}}]})",
     "layers[0].envelope.sustain: must be from 0 to 1, got 1.5"},
    {"negative release", R"({"layers":[{"type":"noise","length":1,"envelope":{"release":-1}}]})",
     "layers[0].envelope.release: must not be negative, got -1"},
    {"frequency as text", R"({"layers":[{"type":"tone","frequency":"440","length":1}]})",
     "layers[0].frequency: must be a number"},
    {"zero frequency", R"({"layers":[{"type":"tone","frequency":0,"length":1}]})",
     "layers[0].frequency: must be greater than 0, got 0"},
    {"pan out of range", R"({"layers":[{"type":"noise","length":1,"pan":2}]})",
     "layers[0].pan: must be from -1 to 1, got 2"},
    {"sequence without tempo", R"({"layers":[{"type":"sequence","notes":[{"note":"C4"}]}]})",
     "layers[0].tempo: is missing"},
    {"sequence without notes", R"({"layers":[{"type":"sequence","tempo":90,"notes":[]}]})",
     "layers[0].notes: must be a list of at least one note"},
    {"unknown note", R"({"layers":[{"type":"sequence","tempo":90,"notes":[{"note":"C4"},{"note":"H4"}]}]})",
     "layers[0].notes[1].note: unknown note \"H4\" (a letter A-G, an optional '#' or 'b', an octave 0-9; or "
     "rest)"},
    {"note without octave", R"({"layers":[{"type":"sequence","tempo":90,"notes":[{"note":"C#"}]}]})",
     "layers[0].notes[0].note: unknown note \"C#\""},
    {"negative beats", R"({"layers":[{"type":"sequence","tempo":90,"notes":[{"note":"C4","beats":-1}]}]})",
     "layers[0].notes[0].beats: must be greater than 0, got -1"},
    {"fractional seed", R"({"seed":1.5,"layers":[{"type":"noise","length":1}]})",
     "seed: must be a whole number"},
};

TEST(AudioRecipe, BadRecipesFailNamingTheFileAndTheField) {
    for (const BadRecipe& c : kBadRecipes) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { AudioRecipe::Parse(c.json, "bad.json"); });
        // Searching backwards from position 0 can only match at position 0, so this is a "starts
        // with" test that ignores the rest of the error. The entry for "C#" relies on that and
        // stops after the quoted note, while the one for "H4" spells out the accepted forms too.
        EXPECT_EQ(error.rfind(std::string("bad.json: ") + c.message, 0), 0u) << error;
    }
}

// The end time is worked out from start, length and tempo. One beat at a tempo of 1e-300 lasts 60
// / 1e-300 = 6e+301 seconds, which a double still holds, so the limit catches it rather than an
// overflow. The late start ends at 1e9 + 1 seconds, which the message shortens to 1e+09.
TEST(AudioRecipe, TimesBeyondTheLongestClipFailInsteadOfExhaustingMemory) {
    // Each would otherwise allocate or loop over trillions of samples.
    const BadRecipe cases[] = {
        {"huge clip length", R"({"length":1e30,"layers":[{"type":"noise","length":1}]})",
         "length: must be at most 600 seconds, got 1e+30"},
        {"huge layer under a short clip",
         R"({"length":1,"layers":[{"type":"tone","frequency":440,"length":1e12}]})",
         "layers[0]: ends at 1e+12 seconds, past the 600 seconds a clip may last"},
        {"late start", R"({"layers":[{"type":"noise","length":1},{"type":"noise","start":1e9,"length":1}]})",
         "layers[1]: ends at 1e+09 seconds"},
        {"vanishing tempo", R"({"layers":[{"type":"sequence","tempo":1e-300,"notes":[{"note":"C4"}]}]})",
         "layers[0]: ends at 6e+301 seconds"},
    };
    for (const BadRecipe& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { AudioRecipe::Parse(c.json, "bad.json"); });
        EXPECT_EQ(error.rfind(std::string("bad.json: ") + c.message, 0), 0u) << error;
    }
    // The limit is inclusive: exactly 600 seconds must parse. Nothing is rendered here, so the
    // check stays cheap.
    EXPECT_EQ(ErrorOf([&] {
                  AudioRecipe::Parse(R"({"length":600,"layers":[{"type":"noise","length":1}]})", "ok.json");
              }),
              "(no error)");
}

TEST(AudioRecipe, LoadingABadFileNamesItsPath) {
    Engine e;
    const std::string dir = std::string(TEST_FIXTURES) + "/audio/";
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"truncated.json", ": not valid JSON"},
        {"unknown-waveform.json", ": layers[0].waveform: unknown waveform \"sinus\""},
        {"missing.json", ": cannot open the audio recipe"},
    };
    for (const Case& c : cases) {
        const std::string path = dir + c.file;
        // The message has to begin with the path just as it was passed to Load, followed directly
        // by the colon that opens each expected text.
        EXPECT_EQ(ErrorOf([&] { AudioClips::Load(path); }).rfind(path + c.message, 0), 0u) << c.file;
    }
    // A number no double holds fails as other bad JSON does, naming the file.
    const std::string overflow = testing::TempDir() + "audio-overflow.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(overflow) << R"({"layers":[{"type":"noise","length":1e400}]})";
    EXPECT_EQ(ErrorOf([&] { AudioClips::Load(overflow); }).rfind(overflow + ": not valid JSON", 0), 0u);
    std::remove(overflow.c_str());
    // A failed load is not cached: the next one fails the same way rather than returning nothing.
    EXPECT_NE(ErrorOf([&] { AudioClips::Load(dir + "truncated.json"); }), "(no error)");
}

}  // namespace
