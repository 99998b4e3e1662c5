// The player's body: knocked back by hits, never hurt, never counted.
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

// Hits the player from a bare object 2 units to its left and watches the push, the pause flag
// ispunched and the counters. The attacker stands at the player's height, so the push runs along x
// and to the right. Velocities are read straight after TakeHit, before friction can reduce them,
// and the length of the pause is measured by stepping frames.
class PlayerBodyTest : public CharacterTest {
protected:
    void SetUp() override {
        Open({PlayerAt(0)});
        Seconds(0.5);  // on the ground
        attacker_ = &engine::GameObject::Create("Attacker");
        attacker_->GetTransform().SetPosition({Position("Player").x - 2, Position("Player").y, 0});
    }
    CharacterHuman_Player& Body() { return Get<CharacterHuman_Player>("Player"); }
    float VelocityX() { return Get<engine::Rigidbody2D>("Player").Velocity().x; }
    engine::GameObject* attacker_ = nullptr;
};

TEST_F(PlayerBodyTest, AHitKnocksBackAndPausesForFifteenHundredths) {
    Body().TakeHit(5, &attacker_->GetTransform());
    EXPECT_TRUE(Body().ispunched);
    EXPECT_NEAR(VelocityX(), 6.0f, 1e-4);
    EXPECT_EQ(Get<engine::Animator>("Player/Visual").CurrentStateName(), "HitDmg");
    int frames = 0;
    // 0.15 s is 9.6 frames, and one step of tolerance accepts 9 or 10. The limit of 64 ends the
    // loop if the pause never does.
    while (Body().ispunched && frames < 64) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, 0.15, kStep);
    EXPECT_EQ(VelocityX(), 0.0f);
    EXPECT_EQ(Body().characterStat.health, 100);
    EXPECT_FALSE(Body().IsDeath());
    EXPECT_EQ(Tracked(TrackingValueKey::PlayerHit), 0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PlayerBodyTest, ASecondHitRestartsThePauseAndAddsItsPush) {
    Body().TakeHit(1, &attacker_->GetTransform());
    // Seconds rounds to whole frames, so 0.1 s is 6 frames, and the push has partly worn off by
    // then.
    Seconds(0.1);
    float left = VelocityX();
    ASSERT_GT(left, 0.0f);
    Body().TakeHit(1, &attacker_->GetTransform());
    EXPECT_NEAR(VelocityX(), left + 6.0f, 1e-3);
    Seconds(0.1);
    // 12 frames, 0.1875 s, have passed since the first hit, so without a restart the pause would
    // be over.
    EXPECT_TRUE(Body().ispunched) << "0.2 s after the first hit, 0.1 s after the second";
    // 4 more frames make 10 since the second hit, 0.156 s, just past the end of the pause.
    Seconds(0.07);
    EXPECT_FALSE(Body().ispunched);
}

TEST_F(PlayerBodyTest, AnAttackerAtTheSamePlaceDoesNotPushButStillPauses) {
    // With no offset between the two there is no direction to push in.
    attacker_->GetTransform().SetPosition(Position("Player"));
    Body().TakeHit(1, &attacker_->GetTransform());
    EXPECT_EQ(VelocityX(), 0.0f);
    EXPECT_TRUE(Body().ispunched);
}

TEST_F(PlayerBodyTest, ThePauseStandsStillAtTimeScaleZero) {
    Body().TakeHit(1, &attacker_->GetTransform());
    Seconds(0.1);
    engine::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_TRUE(Body().ispunched);
    engine::Time::SetTimeScale(1);
    // Of the scaled time, 6 + 2 frames give 0.125 s, still within the pause. The 3 frames that
    // follow bring it to 0.172 s.
    Seconds(0.03);
    EXPECT_TRUE(Body().ispunched);
    Seconds(0.04);
    EXPECT_FALSE(Body().ispunched);
}

TEST_F(PlayerBodyTest, AKissOnTheBodyCountsNothing) {
    engine::LogCapture log;
    int kissed = 0;
    // The listener is added before the kiss, so a raised event would be counted.
    Body().OnCharacterBeKissed.Add([&](engine::Transform*) { ++kissed; });
    Body().TakeKiss(&attacker_->GetTransform());
    EXPECT_EQ(kissed, 0);
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 0);
    EXPECT_EQ(log.Count("Kisss"), 1);
}

}  // namespace
}  // namespace chars_test
