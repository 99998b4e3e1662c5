/*
 * Renders recipes to 16-bit samples and measures the result: length, peak, envelope, pitch,
 * panning and noise. Most tests pass JSON through Render, which parses and synthesizes in one step
 * without an engine or a sound device. Expected values are worked out by hand from the rate of
 * 44100 frames a second and a full scale of 32767. The last two tests instead go through
 * AudioClips::Load with an Engine alive, to cover caching and the recipes among the assets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioRecipe.h"
#include "engine/audio/AudioSynthesizer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace {

using namespace engine;

AudioClip Render(const std::string& json) {
    return AudioSynthesizer::Render(AudioRecipe::Parse(json, "test"), "test");
}

// Widening to int first matters for the lowest sample, -32768, whose magnitude does not fit in 16
// bits.
int Peak(const AudioClip& clip) {
    int peak = 0;
    for (auto s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

struct LengthCase {
    const char* name;
    const char* recipe;
    // Frames count moments in time, not stored values: the stereo case has 4410 frames but 8820
    // samples.
    std::size_t frames;
    int channels;
};

const LengthCase kLengthCases[] = {
    {"tone", R"({"layers":[{"type":"tone","frequency":440,"length":0.25}]})", 11025, 1},
    {"release adds to the hold",
     R"({"layers":[{"type":"tone","frequency":440,"length":0.25,"envelope":{"release":0.05}}]})", 13230, 1},
    {"start offsets the layer", R"({"layers":[{"type":"noise","start":0.1,"length":0.1}]})", 8820, 1},
    {"latest layer decides",
     R"({"layers":[{"type":"noise","length":0.1},{"type":"tone","frequency":300,"start":0.2,"length":0.3}]})",
     22050, 1},
    {"explicit length pads", R"({"length":0.5,"layers":[{"type":"noise","length":0.1}]})", 22050, 1},
    {"explicit length cuts", R"({"length":0.1,"layers":[{"type":"tone","frequency":440,"length":1}]})", 4410,
     1},
    {"sequence by tempo",
     R"({"layers":[{"type":"sequence","tempo":120,"notes":[{"note":"C4"},{"note":"rest","beats":2},{"note":"E4"}]}]})",
     88200, 1},
    {"stereo", R"({"channels":2,"layers":[{"type":"tone","frequency":440,"length":0.1}]})", 4410, 2},
};

TEST(AudioSynthesis, LengthFollowsLayersTempoAndExplicitLength) {
    for (const LengthCase& c : kLengthCases) {
        SCOPED_TRACE(c.name);
        AudioClip clip = Render(c.recipe);
        EXPECT_EQ(clip.FrameCount(), c.frames);
        EXPECT_EQ(clip.Channels(), c.channels);
        EXPECT_EQ(clip.Samples().size(), c.frames * static_cast<std::size_t>(c.channels));
        EXPECT_NEAR(clip.Length(), static_cast<double>(c.frames) / 44100.0, 1e-12);
    }
}

struct PeakCase {
    const char* name;
    const char* recipe;
    // Full scale times the volumes, rounded: 0.5 * 32767 = 16383.5 becomes 16384, and 0.5 * 0.5
    // gives 8192. A product above 1 stops at 32767 instead of wrapping round.
    int peak;
};

// 441 Hz repeats every 100 samples, so the sine's crest falls exactly on a sample.
const PeakCase kPeakCases[] = {
    {"full", R"({"layers":[{"type":"tone","frequency":441,"length":0.1}]})", 32767},
    {"layer volume", R"({"layers":[{"type":"tone","frequency":441,"length":0.1,"volume":0.5}]})", 16384},
    {"layer x recipe volume",
     R"({"volume":0.5,"layers":[{"type":"tone","frequency":441,"length":0.1,"volume":0.5}]})", 8192},
    {"layers add up",
     R"({"layers":[{"type":"tone","frequency":441,"length":0.1,"volume":0.25},
                   {"type":"tone","frequency":441,"length":0.1,"volume":0.25}]})",
     16384},
    {"clipped", R"({"volume":2,"layers":[{"type":"tone","frequency":441,"length":0.1}]})", 32767},
    {"square",
     R"({"layers":[{"type":"tone","waveform":"square","frequency":441,"length":0.1,"volume":0.3}]})", 9830},
};

// A clip left for later knows its length at once and, when first played, holds what rendering at
// once gives; copies made before that share the one rendering.
TEST(AudioSynthesis, RenderedLaterKnowsItsLengthAndSoundsTheSame) {
    for (const LengthCase& c : kLengthCases) {
        SCOPED_TRACE(c.name);
        AudioClip later = AudioSynthesizer::RenderLater(AudioRecipe::Parse(c.recipe, "test"), "later");
        // Length and channels are asked for before Samples, so they must come from the recipe and
        // not from finished samples.
        EXPECT_EQ(later.FrameCount(), c.frames);
        EXPECT_EQ(later.Channels(), c.channels);
        EXPECT_NEAR(later.Length(), static_cast<double>(c.frames) / 44100.0, 1e-12);
        AudioClip copy = later;
        EXPECT_EQ(later.Samples(), Render(c.recipe).Samples());
        // Equal addresses, not just equal contents: the copy uses the same buffer and has not been
        // rendered a second time.
        EXPECT_EQ(copy.Samples().data(), later.Samples().data());
    }
}

TEST(AudioSynthesis, PeakLevelFollowsVolumes) {
    for (const PeakCase& c : kPeakCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Peak(Render(c.recipe)), c.peak, 1);
    }
}

TEST(AudioSynthesis, EnvelopeShapesTheLevelAtKnownSamples) {
    // A square wave is always at full swing, so each sample's size is the envelope's level.
    AudioClip clip = Render(R"({"layers":[{"type":"tone","waveform":"square","frequency":100,"length":0.2,
        "envelope":{"attack":0.02,"decay":0.04,"sustain":0.5,"release":0.1}}]})");
    struct Point {
        double t, level;
    };
    const Point points[] = {{0, 0},      {0.01, 0.5}, {0.02, 1},    {0.04, 0.75}, {0.06, 0.5},
                            {0.15, 0.5}, {0.2, 0.5},  {0.25, 0.25}, {0.28, 0.1}};
    // Stops the test on a wrong length, since the loop below indexes samples as late as 0.28 s,
    // which is frame 12348.
    ASSERT_EQ(clip.FrameCount(), 13230u);
    for (const Point& p : points) {
        SCOPED_TRACE(p.t);
        // Rounds because a product such as 0.28 * 44100 may come out just under the whole number,
        // and truncating would then pick the sample before.
        const auto i = static_cast<std::size_t>(std::lround(p.t * 44100));
        EXPECT_NEAR(std::abs(clip.Samples()[i]), p.level * 32767, 1.0);
    }
}

TEST(AudioSynthesis, EnvelopeReleasedEarlyFallsFromWhereItGot) {
    const AudioEnvelope e{0.1, 0.1, 0.5, 0.1};
    struct Point {
        double t, held, level;
    };
    const Point points[] = {
        {0.05, 0.05, 0.5},  // released mid-attack: the release starts at half level
        {0.1, 0.05, 0.25},  {0.15, 0.05, 0}, {0.15, 0.15, 0.75},  // released mid-decay
        {0.2, 0.15, 0.375}, {-0.01, 1, 0},   {1.0, 1, 0.5},
    };
    for (const Point& p : points)
        EXPECT_NEAR(e.LevelAt(p.t, p.held), p.level, 1e-9) << p.t << " held " << p.held;
}

// The count tells the curve apart from a straight one: a linear glide would average 500 Hz and
// give about 1000 sign changes instead of 866. Zero counts as positive, so a sample that lands on
// it adds no extra change.
TEST(AudioSynthesis, SweepGlidesExponentially) {
    // A sine from 200 to 800 Hz over 1 s runs (800-200)/ln 4 = 432.8 cycles: two sign changes each.
    AudioClip clip = Render(R"({"layers":[{"type":"tone","frequency":200,"sweepTo":800,"length":1}]})");
    int crossings = 0;
    const auto& s = clip.Samples();
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    EXPECT_NEAR(crossings, 2 * 432.8, 3);
}

// Stereo samples alternate left and right, hence the steps of two. A pan of -1 must leave the
// right channel at exactly 0, not merely quiet.
TEST(AudioSynthesis, PanPlacesALayerBetweenTheChannels) {
    AudioClip clip = Render(R"({"channels":2,"layers":[{"type":"noise","length":0.05,"pan":-1}]})");
    int left = 0, right = 0;
    for (std::size_t i = 0; i < clip.Samples().size(); i += 2) {
        left = std::max(left, std::abs(static_cast<int>(clip.Samples()[i])));
        right = std::max(right, std::abs(static_cast<int>(clip.Samples()[i + 1])));
    }
    EXPECT_GT(left, 30000);
    EXPECT_EQ(right, 0);
}

TEST(AudioSynthesis, NoiseIsTheSameForTheSameSeedOnly) {
    auto withSeed = [](int seed) {
        return Render(R"({"seed":)" + std::to_string(seed) +
                      R"(,"layers":[{"type":"noise","length":0.05},{"type":"noise","length":0.05}]})");
    };
    AudioClip a = withSeed(7), again = withSeed(7), other = withSeed(8);
    EXPECT_EQ(a.Samples(), again.Samples());
    EXPECT_NE(a.Samples(), other.Samples());
    // Two noise layers of one recipe are separate streams: panned apart, the channels differ.
    AudioClip apart = Render(R"({"channels":2,"layers":[{"type":"noise","length":0.05,"pan":-1},
                                                        {"type":"noise","length":0.05,"pan":1}]})");
    // The clip has 0.05 * 44100 = 2205 frames. Separate streams still agree by chance now and
    // then, so a few equal pairs are allowed, whereas a shared stream would match in nearly all of
    // them.
    int same = 0;
    for (std::size_t i = 0; i < apart.Samples().size(); i += 2)
        same += apart.Samples()[i] == apart.Samples()[i + 1];
    EXPECT_LT(same, 10);
}

// Each semitone multiplies the frequency by the twelfth root of 2, counted from A4 = 440 Hz. C4
// lies nine semitones lower: 440 / 2^(9/12) = 261.6256. A#4 and Bb4 name the same pitch.
TEST(AudioSynthesis, NoteNamesGiveEqualTemperament) {
    struct Note {
        const char* name;
        double hz;
    };
    const Note notes[] = {{"A4", 440},      {"C4", 261.6256}, {"A#4", 466.1638}, {"Bb4", 466.1638},
                          {"E5", 659.2551}, {"C0", 16.3516},  {"G9", 12543.854}};
    for (const Note& n : notes) EXPECT_NEAR(NoteFrequency(n.name), n.hz, 1e-3) << n.name;
}

// The samples are copied out of the first engine's scope, which must close before the second
// engine starts. Within one engine the second Load has to return the very same clip, while across
// engines only the samples have to agree.
TEST(AudioSynthesis, LoadCachesPerProcessAndRendersAlike) {
    const std::string path = std::string(TEST_FIXTURES) + "/audio/blip.json";
    std::vector<std::int16_t> first;
    {
        Engine e;
        auto clip = AudioClips::Load(path);
        EXPECT_EQ(clip->Name(), "blip");
        EXPECT_EQ(AudioClips::Load(path), clip);
        first = clip->Samples();
    }
    Engine e;  // a new process: the recipe is read and rendered again, to the same samples
    EXPECT_EQ(AudioClips::Load(path)->Samples(), first);
}

TEST(AudioSynthesis, EverySampleRecipeInTheAssetsLoads) {
    Engine e;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Application::AssetsPath() + "/audio")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        ++count;
        auto clip = AudioClips::Load("audio/" + entry.path().filename().string());
        EXPECT_GT(clip->Length(), 0.0);
        EXPECT_GT(Peak(*clip), 1000);  // audible, and not an accidentally empty mix
    }
    // Without this, an empty folder would let the test pass with nothing checked.
    EXPECT_GE(count, 4);
}

}  // namespace
