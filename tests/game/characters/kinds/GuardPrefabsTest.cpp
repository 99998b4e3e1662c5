// The guarding and loving kinds as the map author places them: each prefab's setup, the dog rig's
// animator states, the guard post, and the player's own kiss starting the girl's chase.
#include "engine/physics/Collider2D.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/combat/CharacterKiss.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "tests/game/characters/kinds/GuardTestSupport.h"

namespace guards_test {
namespace {

// Opens small scenes built from the real prefabs and checks that the prefab data supplies what the
// character code relies on: layer, stats, weapon, child objects, animator states and colliders. A
// test opens its scene first and runs a frame before looking anything up. The loops reopen the
// scene for the next kind, so references are fetched again inside the loop instead of being
// carried over. The last two tests add a player and let physics and chasing run for many frames,
// with a fixed frame limit.
class GuardPrefabsTest : public GuardTest {};

TEST_F(GuardPrefabsTest, EachPrefabCarriesItsKindGenderWeaponAndLoverSense) {
    struct PrefabCase {
        Kind kind;
        CharacterGender gender;
        WeaponType weapon;
        bool lover;
    };
    // The character is called "Kind" in all five scenes, so the failure messages add KindName to
    // tell the rows apart.
    for (PrefabCase c : {PrefabCase{Kind::Girl, CharacterGender::Female, WeaponType::Hand, true},
                         PrefabCase{Kind::Protecter, CharacterGender::Male, WeaponType::BaseballBat, false},
                         PrefabCase{Kind::Soldier, CharacterGender::Male, WeaponType::Hand, true},
                         PrefabCase{Kind::BlackDog, CharacterGender::Male, WeaponType::Hand, true},
                         PrefabCase{Kind::WhiteDog, CharacterGender::Female, WeaponType::Hand, true}}) {
        Open({Place(c.kind, "Kind", 0)});
        Frames(1);
        CharacterBase& kind = Character("Kind");
        EXPECT_EQ(Find("Kind").Layer(), 6) << KindName(c.kind);
        EXPECT_EQ(kind.Gender(), c.gender) << KindName(c.kind);
        EXPECT_GT(kind.characterStat.health, 0) << KindName(c.kind);
        EXPECT_GT(kind.characterStat.damage, 0) << KindName(c.kind);
        EXPECT_EQ(Get<CharacterAttack>("Kind").AttackType(), c.weapon) << KindName(c.kind);
        // The cast asks whether the class implements ILover, which the prefab cannot change. The
        // protector is the one row expecting false, and it skips the child lookups below.
        EXPECT_EQ(dynamic_cast<ILover*>(&kind) != nullptr, c.lover) << KindName(c.kind);
        if (c.lover) {
            // The pointer is used on the next lines, so a missing collider has to end the test
            // here. The kinds after it are then not checked.
            auto* sense = Find("Kind/LoverSense").GetComponent<engine::Collider2D>();
            ASSERT_NE(sense, nullptr) << KindName(c.kind);
            EXPECT_TRUE(sense->isTrigger) << KindName(c.kind);
            EXPECT_EQ(Find("Kind/HeartEmoji").ActiveSelf(), false) << KindName(c.kind) << ": hearts wait for love";
        }
    }
}

TEST_F(GuardPrefabsTest, TheDogRigPlaysEveryStateTheDogsAskFor) {
    Open({Place(Kind::WhiteDog, "Dog", 0)});
    Frames(1);
    auto& animator = Get<engine::Animator>("Dog/Visual");
    for (const char* state : {"Idle", "Walk", "Hit", "Melee", "HitDmg", "Shy", "Die", "InLove"}) {
        // The state name is read back with no frame in between, so a zero-length fade has to
        // switch the state within the call itself.
        animator.CrossFade(state, 0);
        EXPECT_EQ(animator.CurrentStateName(), state);
    }
    // The walk parameter takes an idle dog into its walk and back.
    animator.CrossFade("Idle", 0);
    // Unlike the direct fades above, this request goes through a parameter, so frames must run
    // before the new state can be read.
    Get<CharacterAnimation>("Dog").WalkAnim();
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    Get<CharacterAnimation>("Dog").IdleAnim();
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

// Every character's animator provides the states the character code cross-fades to, the dogs'
// too: a cross-fade to any of them logs nothing, and the action states end in idle or walk.
TEST_F(GuardPrefabsTest, TheDogAnimatorKeepsTheWholeAnimatorContract) {
    for (Kind kind : {Kind::BlackDog, Kind::WhiteDog}) {
        Open({Place(kind, "Dog", 0)});
        Frames(1);
        auto& animator = Get<engine::Animator>("Dog/Visual");
        auto& animation = Get<CharacterAnimation>("Dog");
        struct Fade {
            // A pointer to member lets one loop call all ten animation methods on the same dog.
            void (CharacterAnimation::*op)();
            const char* state;
            bool attacking;
            // True where the state must still be showing after 1.5 seconds, false where it must
            // have given way to Idle by then.
            bool holds;
        };
        const Fade fades[] = {
            {&CharacterAnimation::NormalAttack, "Hit", true, false},   {&CharacterAnimation::BaseballBatAttack, "Melee", true, false},
            {&CharacterAnimation::GunAttack, "Shoot", true, false},    {&CharacterAnimation::KissAnim, "Kiss", false, false},
            {&CharacterAnimation::HitDmgAnim, "HitDmg", false, false}, {&CharacterAnimation::ShyAnim, "Shy", false, false},
            {&CharacterAnimation::InLoveAnim, "InLove", false, true},  {&CharacterAnimation::SitdownAnim, "Sitdown", false, true},
            {&CharacterAnimation::CrossFadeIdle, "Idle", false, true}, {&CharacterAnimation::DieAnim, "Die", false, true},
        };
        // Created once the scene has loaded and run a frame, so the check at the end concerns what
        // the fades log.
        engine::LogCapture log;
        // The rows share one dog, so order matters. InLove holds, so Sitdown starts from it, Idle
        // then starts from Sitdown, and Die comes last.
        for (const Fade& f : fades) {
            const std::string label = std::string(KindName(kind)) + " " + f.state;
            (animation.*f.op)();
            Frames(1);
            EXPECT_EQ(animator.CurrentStateName(), f.state) << label;
            // The three attacks come first, so the Kiss row also shows that the flag they raised
            // is down again.
            EXPECT_EQ(Get<CharacterAttack>("Dog").attackAnimPlaying, f.attacking) << label;
            Seconds(1.5);
            EXPECT_EQ(animator.CurrentStateName(), f.holds ? f.state : "Idle") << label;
        }
        // Messages below Error level are let through.
        for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST_F(GuardPrefabsTest, TheGuardPostBlocksTheWayUntilItsKeeperLetsGo) {
    Open({chars_test::PlayerAt(-3), Post("Gate", 0)});
    Frames(1);
    EXPECT_EQ(Find("Gate").Layer(), 9);
    auto* wall = Find("Gate").GetComponent<engine::Collider2D>();
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->isTrigger);
    auto& body = Get<engine::Rigidbody2D>("Player");
    // The push is renewed each frame because contact with the post takes the sideways speed away.
    // The vertical speed is passed back unchanged so the loop does not disturb it.
    for (int i = 0; i < 64; ++i) {
        body.SetVelocity({6, body.Velocity().y});
        Frames(1);
    }
    EXPECT_LT(Position("Player").x, -0.9f) << "stopped at the post";
    // Repeating the same push with the post switched off shows that the post, and nothing else on
    // the path, stopped the player.
    Find("Gate").SetActive(false);
    for (int i = 0; i < 64; ++i) {
        body.SetVelocity({6, body.Velocity().y});
        Frames(1);
    }
    EXPECT_GT(Position("Player").x, 1.0f) << "through once it is gone";
}

TEST_F(GuardPrefabsTest, ThePlayersKissSetsTheGirlOnTheFigureUntilHerBlowLands) {
    Open({chars_test::PlayerAt(0), Place(Kind::Girl, "Girl", -1.6f)});
    // Chasing moves a character while the game is in play, so without this she would never reach
    // the player.
    SetPlayState(GamePlayState::InGamePlay);
    Frames(1);
    // The count and her state are checked before another frame runs, so the kiss must reach her
    // within this call, from 1.6 units away.
    Get<CharacterKiss>("Player").Kiss();
    EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), 1);
    EXPECT_EQ(StateOf("Girl"), "chasing");
    int frames = 0;
    // The limit of 192 frames keeps the test from hanging if she never arrives. The expectation
    // after the loop then fails.
    while (!Get<CharacterHuman_Player>("Player").ispunched && frames < 192) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(Get<CharacterHuman_Player>("Player").ispunched) << "she walked up and hit the figure";
}

}  // namespace
}  // namespace guards_test
