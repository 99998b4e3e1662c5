// Every guarding and loving kind against the player's hits and kisses, in love and not; the lover's
// touch; the timed routines ended by love and death.
#include "engine/render/ParticleSystem.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "tests/game/characters/kinds/GuardTestSupport.h"

namespace guards_test {
namespace {

struct ActCase {
    Kind kind;
    bool inLove;
    bool kiss;  // else a hit of 1
    int healthLost;
    int playerHits;
    int kissGirl, kissBoy;
    int kissedEvents;
    const char* stateAfter;
};

class GuardKindsTest : public GuardTest {};

TEST_F(GuardKindsTest, EachKindAnswersHitsAndKissesAndIgnoresThemInLove) {
    const ActCase cases[] = {
        {Kind::Girl, false, false, 1, 1, 0, 0, 0, "hurt"},
        {Kind::Girl, false, true, 0, 0, 1, 0, 1, "chasing"},
        {Kind::Girl, true, false, 0, 0, 0, 0, 0, "love"},
        {Kind::Girl, true, true, 0, 0, 0, 0, 0, "love"},
        {Kind::Protecter, false, false, 1, 1, 0, 0, 0, "hurt"},
        {Kind::Protecter, false, true, 0, 0, 0, 1, 1, "shy"},
        {Kind::Soldier, false, false, 1, 1, 0, 0, 0, "hurt"},
        {Kind::Soldier, false, true, 0, 0, 0, 0, 0, "idle"},
        {Kind::Soldier, true, false, 0, 0, 0, 0, 0, "love"},
        {Kind::Soldier, true, true, 0, 0, 0, 0, 0, "love"},
        {Kind::BlackDog, false, false, 1, 1, 0, 0, 0, "idle"},
        {Kind::BlackDog, false, true, 0, 0, 0, 0, 0, "idle"},
        {Kind::BlackDog, true, false, 0, 0, 0, 0, 0, "love"},
        {Kind::BlackDog, true, true, 0, 0, 0, 0, 0, "love"},
        {Kind::WhiteDog, false, false, 1, 1, 0, 0, 0, "hurt"},
        {Kind::WhiteDog, false, true, 0, 0, 0, 0, 1, "following"},
        {Kind::WhiteDog, true, false, 0, 0, 0, 0, 0, "love"},
        {Kind::WhiteDog, true, true, 0, 0, 0, 0, 0, "love"},
    };
    for (const ActCase& c : cases) {
        std::string label = std::string(KindName(c.kind)) + (c.inLove ? " in love" : "") + (c.kiss ? " kissed" : " hit");
        Open({chars_test::PlayerAt(-6), Place(c.kind, "Kind", 0, {{"characterStat", {{"health", 5}}}})});
        Frames(1);
        int kissed = 0;
        Character("Kind").OnCharacterBeKissed.Add([&kissed](engine::Transform*) { ++kissed; });
        if (c.inLove) FallInLove("Kind");
        if (c.kiss)
            Character("Kind").TakeKiss(&T("Player"));
        else
            Character("Kind").TakeHit(1, &T("Player"));
        EXPECT_EQ(5 - Health("Kind"), c.healthLost) << label;
        EXPECT_EQ(Tracked(TrackingValueKey::PlayerHit), c.playerHits) << label;
        EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), c.kissGirl) << label;
        EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), c.kissBoy) << label;
        EXPECT_EQ(kissed, c.kissedEvents) << label;
        EXPECT_EQ(StateOf("Kind"), c.stateAfter) << label;
    }
}

TEST_F(GuardKindsTest, EveryKindStartsIdleAndUpdatesItsState) {
    for (Kind kind : {Kind::Girl, Kind::Protecter, Kind::Soldier, Kind::BlackDog, Kind::WhiteDog}) {
        Open({Place(kind, "Kind", 0)});
        EXPECT_EQ(StateOf("Kind"), "none") << KindName(kind) << " before its first frame";
        Frames(1);
        EXPECT_EQ(StateOf("Kind"), "idle") << KindName(kind);
        EXPECT_EQ(Anim("Kind"), "Idle") << KindName(kind);
    }
}

TEST_F(GuardKindsTest, TheLoversTouchPlaysDateEveryTimeButShowsLoveOnce) {
    // With the player's figure in the scene characters' bodies pass through each other; without it
    // they collide, and the touch must still be felt.
    for (bool withPlayer : {false, true})
    for (Kind kind : {Kind::Girl, Kind::Soldier, Kind::BlackDog, Kind::WhiteDog}) {
        std::vector<nlohmann::json> objects = {Place(kind, "Kind", 0, {{"lover", "Lover"}}), Someone("Lover", 6), Someone("Stranger", -6)};
        if (withPlayer) objects.push_back(chars_test::PlayerAt(-20));
        Open(objects);
        Frames(2);
        ClearSounds();
        // A stranger's touch is nothing.
        T("Stranger").SetPosition({-0.5f, 0, 0});
        Frames(3);
        EXPECT_EQ(StateOf("Kind"), "idle") << KindName(kind);
        T("Lover").SetPosition({0.6f, 0, 0});
        Frames(3);
        EXPECT_EQ(StateOf("Kind"), "love") << KindName(kind);
        EXPECT_EQ(Count("DATE"), 1) << KindName(kind);
        Frames(2);
        EXPECT_EQ(Anim("Kind"), "InLove") << KindName(kind);
        auto& hearts = Get<engine::ParticleSystem>("Kind/HeartEmoji");
        EXPECT_TRUE(hearts.IsPlaying()) << KindName(kind);
        Seconds(0.5);
        float loveTime = Get<engine::Animator>("Kind/Visual").NormalizedTime();
        // The lover steps away and touches again.
        T("Lover").SetPosition({6, 0, 0});
        Frames(3);
        T("Lover").SetPosition({0.6f, 0, 0});
        Frames(3);
        EXPECT_EQ(Count("DATE"), 2) << KindName(kind);
        EXPECT_EQ(StateOf("Kind"), "love") << KindName(kind);
        EXPECT_EQ(Anim("Kind"), "InLove") << KindName(kind);
        EXPECT_GT(Get<engine::Animator>("Kind/Visual").NormalizedTime(), loveTime) << KindName(kind) << ": not restarted";
    }
}

// Two kinds that love each other meet through several contacts at once (each one's sense with the
// other's body and sense, and each body with the other's sense), all reported to both sides: the
// meeting still plays "DATE" once per lover, whether they are put together or come closer step by
// step, and a new meeting plays it again.
TEST_F(GuardKindsTest, TwoLoversMeetingPlayDateOncePerLover) {
    const std::pair<Kind, Kind> couples[] = {
        {Kind::Girl, Kind::Soldier}, {Kind::BlackDog, Kind::WhiteDog}, {Kind::Soldier, Kind::BlackDog}, {Kind::Girl, Kind::WhiteDog}};
    for (bool withPlayer : {false, true})
    for (bool stepwise : {false, true})
    for (const auto& [a, b] : couples) {
        const std::string label = std::string(KindName(a)) + " and " + KindName(b) + (withPlayer ? ", player" : "") +
                                  (stepwise ? ", step by step" : ", at once");
        std::vector<nlohmann::json> objects = {Place(a, "A", 0, {{"lover", "B"}}), Place(b, "B", 8, {{"lover", "A"}})};
        if (withPlayer) objects.push_back(chars_test::PlayerAt(-20));
        Open(objects);
        Frames(2);
        ClearSounds();
        if (stepwise) {
            // Half a walking step per frame, so the contacts begin in different physics steps.
            for (float x = 3.0f; x > 0.6f; x -= 0.02f) {
                T("B").SetPosition({x, 0, 0});
                Frames(1);
            }
        } else {
            T("B").SetPosition({0.6f, 0, 0});
        }
        Frames(3);
        EXPECT_EQ(StateOf("A"), "love") << label;
        EXPECT_EQ(StateOf("B"), "love") << label;
        EXPECT_EQ(Count("DATE"), 2) << label;
        Frames(30);
        EXPECT_EQ(Count("DATE"), 2) << label << ": the meeting goes on";

        T("B").SetPosition({6, 0, 0});
        Frames(3);
        T("B").SetPosition({0.6f, 0, 0});
        Frames(3);
        EXPECT_EQ(Count("DATE"), 4) << label << ": a new meeting";
    }
}

TEST_F(GuardKindsTest, AKindWithoutALoverNeverFallsInLove) {
    for (Kind kind : {Kind::Girl, Kind::Soldier, Kind::BlackDog, Kind::WhiteDog}) {
        Open({Place(kind, "Kind", 0), Someone("Passer", 0.5f)});
        Frames(5);
        EXPECT_EQ(StateOf("Kind"), "idle") << KindName(kind);
        EXPECT_EQ(Count("DATE"), 0) << KindName(kind);
    }
}

// A hurt time still waiting when its character falls in love or dies must not switch it back.
TEST_F(GuardKindsTest, LoveAndDeathEndAWaitingHurtTime) {
    struct EndCase {
        Kind kind;
        bool death;
        const char* stateAfter;
    };
    for (EndCase c : {EndCase{Kind::Girl, false, "love"}, EndCase{Kind::Girl, true, "hurt"}, EndCase{Kind::Soldier, false, "love"},
                      EndCase{Kind::Soldier, true, "hurt"}, EndCase{Kind::WhiteDog, false, "love"},
                      EndCase{Kind::WhiteDog, true, "hurt"}, EndCase{Kind::Protecter, true, "hurt"}}) {
        std::string label = std::string(KindName(c.kind)) + (c.death ? " dies" : " falls in love");
        nlohmann::json fields = {{"characterStat", {{"health", 5}}}};
        if (c.kind != Kind::Protecter) fields["lover"] = "Lover";
        Open({Place(c.kind, "Kind", 0, fields), Someone("Lover", 8), Someone("Kisser", -3)});
        Frames(1);
        // Chasing or following first, so the remembered state is one a corpse must never take up.
        if (c.kind == Kind::Girl || c.kind == Kind::WhiteDog) Character("Kind").TakeKiss(&T("Kisser"));
        Character("Kind").TakeHit(1, &T("Kisser"));
        ASSERT_EQ(StateOf("Kind"), "hurt") << label;
        Seconds(0.5);
        if (c.death)
            Kill("Kind", "Kisser");
        else
            FallInLove("Kind");
        Seconds(3);
        EXPECT_EQ(StateOf("Kind"), c.stateAfter) << label;
        if (c.kind == Kind::WhiteDog) {
            EXPECT_EQ(Tracked(TrackingValueKey::WhiteDogFollow), 0) << label;
        }
    }
}

}  // namespace
}  // namespace guards_test
