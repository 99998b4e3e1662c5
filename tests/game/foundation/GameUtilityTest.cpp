/*
 * Tests number abbreviation, shared waits, reachability and player record loading in GameUtility.
 * Each test builds its own Engine, except the one that calls ShortestNumberText directly with a
 * separator. Where a failure shows up as a log line, a LogCapture is opened after the Engine
 * starts and before the call, so it sees what that call writes. The record tests also need their
 * data folder set in the config before the Engine takes it over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/NumberText.h"
#include "tests/game/support/GameHarness.h"

using Lumeno::GameUtility;

namespace {

struct TextCase {
    double value;
    // An upper bound on decimals, not a fixed count: 1000 with 1 gives "1K", not "1.0K".
    int afterDot;
    const char* text;
};

class SimpleTextCases : public ::testing::TestWithParam<TextCase> {
protected:
    engine::Engine engine;
};

TEST_P(SimpleTextCases, AbbreviateByThousands) {
    const TextCase& c = GetParam();
    // The expected texts are written with a dot, so under a comma locale this stops the case
    // before it reports a misleading mismatch.
    ASSERT_EQ(engine::Application::DecimalSeparator(), ".");
    EXPECT_EQ(GameUtility::SimpleText(c.value, c.afterDot), c.text) << c.value << " with " << c.afterDot;
}

// The suffix is picked from the unrounded value: 999.5 is below 1000, so it rounds to "1000" with
// no K. Values below 1000, negatives included, are rounded to whole numbers whatever afterDot
// says, so 3.5 with 4 decimals gives "4". Ties go to the even neighbour: 1500 and 2500 with 0
// decimals become 1.5 and 2.5 and both give "2K". Past 999Q the suffixes start again in front of
// Q, so 1e30 is 1000Q and reads "1KQ".
INSTANTIATE_TEST_SUITE_P(
    Values, SimpleTextCases,
    ::testing::Values(
        TextCase{999, 1, "999"}, TextCase{1000, 1, "1K"}, TextCase{1500, 1, "1.5K"},
        TextCase{1250, 1, "1.2K"},         // midpoint to the even neighbour
        TextCase{1350, 1, "1.4K"}, TextCase{1500, 0, "2K"}, TextCase{2500, 0, "2K"},
        TextCase{1250000, 1, "1.2M"}, TextCase{999999, 1, "1000K"},  // rounding carries, suffix stays
        TextCase{999.5, 1, "1000"}, TextCase{2.5, 1, "2"}, TextCase{3.5, 4, "4"}, TextCase{0, 2, "0"},
        TextCase{-0.4, 1, "0"}, TextCase{-5000, 1, "-5000"}, TextCase{-1e20, 1, "-1E+20"},
        TextCase{12345.678, 2, "12.35K"}, TextCase{123456789, 2, "123.46M"}, TextCase{1e9, 3, "1G"},
        TextCase{1e12, 1, "1T"}, TextCase{1e15, 1, "1P"}, TextCase{1e18, 1, "1E"}, TextCase{1e21, 1, "1Z"},
        TextCase{1e24, 1, "1Y"}, TextCase{1e27, 1, "1Q"}, TextCase{999e27, 1, "999Q"}, TextCase{1e30, 1, "1KQ"},
        TextCase{2.5e33, 1, "2MQ"},  // the second abbreviation has no decimals
        TextCase{1e42, 1, "1PQ"}));

TEST(SimpleText, DecimalsOutsideTheRoundingRangeAreRefusedOnlyWhereASuffixApplies) {
    engine::Engine engine;
    EXPECT_THROW(GameUtility::SimpleText(1500, 16), std::out_of_range);
    EXPECT_THROW(GameUtility::SimpleText(1500, -1), std::out_of_range);
    // 500 takes no suffix, so its decimal count is neither used nor checked.
    EXPECT_EQ(GameUtility::SimpleText(500, 16), "500");
}

TEST(SimpleText, ValuesThatAreNotFiniteGiveAnEmptyTextAndAnError) {
    engine::Engine engine;
    engine::LogCapture log;
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(GameUtility::SimpleText(v, 1), "");
    // One error for each of the three values, since the empty text alone does not tell a caller
    // what went wrong.
    EXPECT_EQ(log.Count("not a finite number"), 3);
}

TEST(SimpleText, WritesTheShortestFormWithTheGivenSeparator) {
    // The separator is an argument here, so no locale has to be installed.
    EXPECT_EQ(Lumeno::ShortestNumberText(1.5, ","), "1,5");
    EXPECT_EQ(Lumeno::ShortestNumberText(1.25e20, ","), "1,25E+20");
    // The switch to an exponent lies between these two: 0.0001 is still written out, while 0.00001
    // becomes "1E-05" with an exponent of at least two digits.
    EXPECT_EQ(Lumeno::ShortestNumberText(0.0001, ","), "0,0001");
    EXPECT_EQ(Lumeno::ShortestNumberText(0.00001, ","), "1E-05");
    EXPECT_EQ(Lumeno::ShortestNumberText(123456789012345.0, ","), "123456789012345");
}

TEST(SimpleText, UsesTheCultureDecimalSeparator) {
    const char* old = std::getenv("LC_ALL");
    // Copied into a string because setenv may invalidate the pointer that getenv returned. The
    // optional keeps an unset variable apart from one set to an empty text.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Read after LC_ALL changes. If the comma locale is not installed, this is not a comma and the
    // test is skipped below.
    const std::string separator = engine::Application::DecimalSeparator();
    std::string text;
    {
        // Lives only in this block, so it starts under the changed locale and is gone before the
        // variable is put back.
        engine::Engine engine;
        text = GameUtility::SimpleText(1500, 1);
    }
    // Put back before the skip and the check, because GTEST_SKIP leaves the test at once and the
    // variable belongs to the whole process.
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
    if (separator != ",") GTEST_SKIP() << "no comma locale installed";
    EXPECT_EQ(text, "1,5K");
}

struct Waiter : engine::Behaviour {
    int resumed = 0;
    engine::Routine Wait(float seconds) {
        co_await GameUtility::GetWait(seconds);
        // Reached only once the wait is over, so the count tells how many routines have gone on.
        ++resumed;
    }
};

TEST(GetWait, OneSharedWaitPerDurationThatWaitsInGameTime) {
    engine::Engine engine;
    // Compares addresses, not durations: the same length must give the very same wait object.
    EXPECT_EQ(&GameUtility::GetWait(0.1f), &GameUtility::GetWait(0.1f));
    EXPECT_NE(&GameUtility::GetWait(0.1f), &GameUtility::GetWait(0.2f));
    EXPECT_FLOAT_EQ(GameUtility::GetWait(0.2f).Seconds(), 0.2f);

    auto& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Wait(0.5f));
    waiter.StartRoutine(waiter.Wait(0.5f));  // the same wait object serves both
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) engine.RunFrame();
    EXPECT_EQ(waiter.resumed, 0);  // game time stands still
    engine::Time::SetTimeScale(1);
    // At 60 frames a second, 0.5 s is 30 frames. The 60 frames at time scale 0 count for nothing,
    // so 29 leave both routines waiting and the 30th resumes both, taking the count from 0 to 2.
    for (int i = 0; i < 29; ++i) engine.RunFrame();
    EXPECT_EQ(waiter.resumed, 0);
    engine.RunFrame();
    EXPECT_EQ(waiter.resumed, 2);
}

TEST(InternetReachable, FollowsThePlatformReachability) {
    engine::Engine engine;
    engine::Application::SetReachabilityOverride(0);
    EXPECT_FALSE(GameUtility::InternetReachable());
    engine::Application::SetReachabilityOverride(1);
    EXPECT_TRUE(GameUtility::InternetReachable());
    engine::Application::SetReachabilityOverride(-1);
}

TEST(LoadPlayerData, AFileThatCannotBeExaminedGivesNoRecordAndAnError) {
    game_testing::DataFolder data("player-unexaminable");
    engine::EngineConfig config;
    config.dataDir = data.Path().string();
    engine::Engine engine(std::move(config));
    // A link to itself: asking whether the file exists fails with a loop error.
    std::filesystem::create_symlink(data.File("player.vantrix"), data.File("player.vantrix"));
    engine::LogCapture log;
    std::optional<UserData> record;
    EXPECT_NO_THROW(record = GameUtility::LoadPlayerData());
    // An empty optional means the record could not be determined, which differs from a default
    // record for a missing file.
    EXPECT_FALSE(record.has_value());
    EXPECT_TRUE(log.Contains("cannot be examined", engine::LogLevel::Error));
    // This line belongs to the missing file case. Its absence shows that a failed check is not
    // taken as "no file".
    EXPECT_FALSE(log.Contains("Generate Zero Data"));
}

TEST(LoadPlayerData, NoFileGivesAFreshRecordWithTheWarning) {
    game_testing::DataFolder data("player-missing");
    engine::EngineConfig config;
    config.dataDir = data.Path().string();
    engine::Engine engine(std::move(config));
    engine::LogCapture log;
    auto record = GameUtility::LoadPlayerData();
    ASSERT_TRUE(record.has_value());
    // A missing file is a normal first start: the caller gets a default record and the log a
    // warning, not an error.
    EXPECT_EQ(*record, UserData{});
    EXPECT_TRUE(log.Contains("Saved file not found in " + GameUtility::PlayerFilePath() + " Generate Zero Data",
                             engine::LogLevel::Warning));
}

}  // namespace
