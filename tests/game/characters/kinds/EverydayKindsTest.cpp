// The everyday kinds from their real prefabs: how each reacts to hits, kisses and death, for how
// long, what it reports, and what it releases.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/combat/CharacterKiss.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/kinds/CharacterHuman_BaseballBoy.h"
#include "game/characters/kinds/CharacterHuman_Normal.h"
#include "game/characters/kinds/CharacterHuman_Police.h"
#include "game/characters/kinds/CharacterHuman_Running.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

using nlohmann::json;

// A kind's prefab placed at x; the patrolling kinds walk between two points of the scene.
json Placed(const std::string& prefab, const std::string& name, float x) {
    json entry = {{"prefab", "prefabs/characters/" + prefab + ".json"}, {"name", name}, {"transform", {{"position", {x, 0, 0}}}}};
    // The runner and the officer start in patrolState, so they get two points to walk between. The
    // refs name the ids west and east, so a scene using them must also hold those two Point
    // objects.
    if (prefab == "Runner" || prefab == "Police") {
        const std::string type = prefab == "Runner" ? "CharacterHuman_Running" : "CharacterHuman_Police";
        // The double braces around a ref make it an object of its own. With single braces the two
        // pairs would merge into one JSON object with the key "ref" instead of a list of two
        // points.
        entry["overrides"] = {{{"component", type},
                               {"fields", {{"patrolState", {{"patrolPoints", {{{"ref", "west"}}, {{"ref", "east"}}}}}}}}}};
    }
    return entry;
}

// The id is what a patrol override refers to; the name is the same text.
json Point(const std::string& id, float x) { return {{"name", id}, {"id", id}, {"transform", {{"position", {x, 0, 0}}}}}; }

// What a test needs to know of one kind without naming its class.
struct Kind {
    // File name without folder or ending. Placed compares it to decide on patrol points, and the
    // tests use it as the trace label.
    std::string prefab;
    // The pickers return the address of a state inside the given character. That address belongs
    // to one object, so it is asked for again after every Place and not kept from one scene to the
    // next.
    std::function<CharacterBaseState*(CharacterBase&)> hurt;
    std::function<CharacterBaseState*(CharacterBase&)> shy;
    // The state the kind is in after its first frame, which the tests also expect it to rest in
    // later: idle for the man, woman and boy, patrol for the runner and the officer.
    std::function<CharacterBaseState*(CharacterBase&)> start;
};

// Wraps a picker written for one class as one that takes any CharacterBase. The reference
// dynamic_cast throws std::bad_cast if the prefab holds another class, so a mismatch fails the
// test instead of reading a wrong member.
template <class T>
std::function<CharacterBaseState*(CharacterBase&)> StateOf(CharacterBaseState* (*pick)(T&)) {
    return [pick](CharacterBase& c) { return pick(dynamic_cast<T&>(c)); };
}

// The lambdas spell out their return type because a lambda converts to a function pointer only
// when the return type matches exactly; left to deduction it would be a pointer to the concrete
// state class.
const Kind kMan{"Man", StateOf<CharacterHuman_Normal>([](auto& k) -> CharacterBaseState* { return &k.hurtState; }),
                StateOf<CharacterHuman_Normal>([](auto& k) -> CharacterBaseState* { return &k.nauseaState; }),
                StateOf<CharacterHuman_Normal>([](auto& k) -> CharacterBaseState* { return &k.idleState; })};
// The woman shares the man's class, so his pickers serve her too. They are copied during static
// initialization, which runs top to bottom, so kMan has to stay above.
const Kind kWoman{"Woman", kMan.hurt, kMan.shy, kMan.start};
const Kind kRunner{"Runner", StateOf<CharacterHuman_Running>([](auto& k) -> CharacterBaseState* { return &k.hurtState; }),
                   StateOf<CharacterHuman_Running>([](auto& k) -> CharacterBaseState* { return &k.nauseaState; }),
                   StateOf<CharacterHuman_Running>([](auto& k) -> CharacterBaseState* { return &k.patrolState; })};
const Kind kPolice{"Police", StateOf<CharacterHuman_Police>([](auto& k) -> CharacterBaseState* { return &k.hurtState; }),
                   StateOf<CharacterHuman_Police>([](auto& k) -> CharacterBaseState* { return &k.nauseaState; }),
                   StateOf<CharacterHuman_Police>([](auto& k) -> CharacterBaseState* { return &k.patrolState; })};
const Kind kBoy{"BaseballBoy", StateOf<CharacterHuman_BaseballBoy>([](auto& k) -> CharacterBaseState* { return &k.hurtState; }),
                StateOf<CharacterHuman_BaseballBoy>([](auto& k) -> CharacterBaseState* { return &k.nauseaState; }),
                StateOf<CharacterHuman_BaseballBoy>([](auto& k) -> CharacterBaseState* { return &k.idleState; })};

// Place opens a fresh scene with one character named Subject; a test then acts on it with Hit and
// Kiss, lets time pass, and reads the behaviour through State and the animation through Pose.
class EverydayKindsTest : public CharacterTest {
protected:
    // The time scale is global. Resetting it here keeps a test that stops at scale zero from
    // freezing the tests after it, even when a failed check ends it early.
    ~EverydayKindsTest() override { engine::Time::SetTimeScale(1); }

    // One character of the kind at x = 0, the patrol points far to either side, an attacker.
    void Place(const std::string& prefab, bool withPlayer = false) {
        if (withPlayer)
            Open({Point("west", -30), Point("east", 30), Placed(prefab, "Subject", 0), PlayerAt(-6)});
        else
            Open({Point("west", -30), Point("east", 30), Placed(prefab, "Subject", 0)});
        // The first frame lets the character enter its starting state, so State() can be compared
        // as soon as Place returns.
        Frames(1);
        Subject().characterStat.health = 10;  // blows of 1 never kill here; killing blows are of 100
        // Made after Open and replaced on every Place. It has no fighting parts here: hits and
        // kisses are called directly on the subject, and just the transform is handed over as
        // their source.
        attacker_ = &engine::GameObject::Create("Attacker");
        attacker_->GetTransform().SetPosition({-1.5f, 0, 0});
    }
    CharacterBase& Subject() { return Get<CharacterBase>("Subject"); }
    CharacterBaseState* State() { return Subject().CurrentState(); }
    engine::Transform* By() { return &attacker_->GetTransform(); }
    void Hit(int damage = 1) { Subject().TakeHit(damage, By()); }
    void Kiss() { Subject().TakeKiss(By()); }
    // The animation can differ from the behaviour: a character killed while hurt keeps hurtState
    // but shows "Die".
    std::string Pose() { return Get<engine::Animator>("Subject/" + RigPath()).CurrentStateName(); }
    // Prefabs keep the drawn rig either directly under the character or one level down under
    // Figure. The second path is assumed when the first is not found.
    std::string RigPath() { return Find("Subject").GetTransform().Find("Visual") ? "Visual" : "Figure/Visual"; }

    // Seconds the character stays in `held`, at most `limit`.
    double HeldFor(CharacterBaseState* held, double limit = 5) {
        // Steps frame by frame, so the result is a multiple of kStep, and callers allow one step
        // of error. It is 0 if the state is not held at the call, and about `limit` if the state
        // never ends.
        int frames = 0;
        while (State() == held && frames * kStep < limit) {
            Frames(1);
            ++frames;
        }
        return frames * kStep;
    }

    engine::GameObject* attacker_ = nullptr;
};

TEST_F(EverydayKindsTest, EachKindStartsInItsOwnState) {
    for (const Kind* kind : {&kMan, &kWoman, &kRunner, &kPolice, &kBoy}) {
        SCOPED_TRACE(kind->prefab);
        Place(kind->prefab);
        EXPECT_EQ(State(), kind->start(Subject()));
    }
}

// The player's own kiss and punch find each prefab: its layer and body are those blows look for.
TEST_F(EverydayKindsTest, ThePlayersKissAndPunchReachEveryKind) {
    for (const Kind* kind : {&kMan, &kWoman, &kRunner, &kPolice, &kBoy}) {
        SCOPED_TRACE(kind->prefab);
        // Opened without Place, since the blows must come from the real player, who stands 1.3
        // units away. The patrolling kinds get no patrol points here.
        Open({PlayerAt(0), {{"prefab", "prefabs/characters/" + kind->prefab + ".json"},
                            {"name", "Subject"},
                            {"transform", {{"position", {-1.3, 0, 0}}}}}});
        Frames(1);
        Subject().characterStat.health = 10;
        Get<CharacterKiss>("Player").DoKiss();
        Seconds(0.4);
        // The sum shows that one kiss landed and was counted once; the next check shows under
        // which gender.
        EXPECT_EQ(Tracked(TrackingValueKey::KissGirl) + Tracked(TrackingValueKey::KissBoy), 1);
        EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), kind == &kWoman ? 1 : 0);
        // This outlasts the one-second shyness of the man, woman and runner. The boy is still shy
        // when the punch comes, and it must turn him to hurt as well.
        Seconds(1.5);
        Get<CharacterAttack>("Player").Attack();
        Seconds(0.3);
        EXPECT_EQ(Subject().characterStat.health, 9);
        EXPECT_EQ(State(), kind->hurt(Subject()));
        EXPECT_EQ(Tracked(TrackingValueKey::PlayerHit), 1);
    }
}

TEST_F(EverydayKindsTest, AHitHoldsEveryKindHurtForOneSecondThenItRests) {
    for (const Kind* kind : {&kMan, &kWoman, &kRunner, &kPolice, &kBoy}) {
        SCOPED_TRACE(kind->prefab);
        Place(kind->prefab);
        Hit();
        // No frame runs between the hit and these checks, so state and pose have to change within
        // the call itself.
        EXPECT_EQ(State(), kind->hurt(Subject()));
        EXPECT_EQ(Pose(), "HitDmg");
        EXPECT_NEAR(HeldFor(kind->hurt(Subject())), 1.0, kStep);
        EXPECT_EQ(State(), kind->start(Subject()));
        EXPECT_FALSE(Subject().IsDeath());
    }
}

TEST_F(EverydayKindsTest, AKissReactsByKindAndIsCountedByGender) {
    struct Case {
        const Kind* kind;
        TrackingValueKey counted;
        bool shy;
        double shyFor;  // how long the shyness lasts; 0 for none
    };
    // The officer's kiss is reported and counted like the others but changes no state.
    const Case cases[] = {{&kMan, TrackingValueKey::KissBoy, true, 1.0},
                          {&kWoman, TrackingValueKey::KissGirl, true, 1.0},
                          {&kRunner, TrackingValueKey::KissBoy, true, 1.0},
                          {&kPolice, TrackingValueKey::KissBoy, false, 0},
                          {&kBoy, TrackingValueKey::KissBoy, true, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->prefab);
        Place(c.kind->prefab);
        int raised = 0;
        // The listener writes to a local of this loop round, so the subject must not be kissed
        // after the round ends.
        Subject().OnCharacterBeKissed.Add([&](engine::Transform*) { ++raised; });
        Kiss();
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(Tracked(c.counted), 1);
        EXPECT_EQ(Tracked(c.counted == TrackingValueKey::KissBoy ? TrackingValueKey::KissGirl : TrackingValueKey::KissBoy), 0);
        if (!c.shy) {
            EXPECT_EQ(State(), c.kind->start(Subject()));
            continue;
        }
        EXPECT_EQ(State(), c.kind->shy(Subject()));
        EXPECT_EQ(Pose(), "Shy");
        EXPECT_NEAR(HeldFor(c.kind->shy(Subject())), c.shyFor, kStep);
        // For the boy HeldFor gives up at its limit of 5, so his row shows that he stays shy at
        // least that long, not that he then rests.
        if (c.shyFor < 5) {
            EXPECT_EQ(State(), c.kind->start(Subject()));
        }
    }
}

TEST_F(EverydayKindsTest, ASecondHitHalfASecondLaterHoldsTheHurtOneSecondFromIt) {
    Place("Man");
    Hit();
    Seconds(0.5);
    Hit();
    // Counted from the second hit, so 1.5 seconds in all. If the first hit's timer were still
    // running, it would end the state after 0.5.
    EXPECT_NEAR(HeldFor(kMan.hurt(Subject())), 1.0, kStep);
    EXPECT_EQ(State(), kMan.start(Subject()));
}

// The latest of a hit and a kiss holds its own state for one second from it, then the kind rests.
TEST_F(EverydayKindsTest, AKissDuringTheHurtTimeOrAHitDuringTheShyTimeTakesOver) {
    for (const Kind* kind : {&kMan, &kRunner}) {
        for (bool kissSecond : {true, false}) {
            SCOPED_TRACE(kind->prefab + (kissSecond ? ": hit, then kiss" : ": kiss, then hit"));
            Place(kind->prefab);
            if (kissSecond) Hit(); else Kiss();
            Seconds(0.5);
            if (kissSecond) Kiss(); else Hit();
            // Picked after Place, because the state belongs to the character just created.
            CharacterBaseState* second = kissSecond ? kind->shy(Subject()) : kind->hurt(Subject());
            EXPECT_EQ(State(), second);
            // A timer left over from the first blow would cut this to 0.5.
            EXPECT_NEAR(HeldFor(second), 1.0, kStep);
            EXPECT_EQ(State(), kind->start(Subject()));
        }
    }
}

TEST_F(EverydayKindsTest, AKillingHitStartsNoHurtAndTheCorpseStaysInItsDeathPose) {
    for (const Kind* kind : {&kMan, &kRunner, &kPolice, &kBoy}) {
        SCOPED_TRACE(kind->prefab);
        Place(kind->prefab);
        Seconds(0.5);  // the patrolling kinds are on their way
        // Idle for the man and the boy, patrol for the runner and the officer. The last two keep
        // patrolState as corpses, so the checks on speed and position matter most for them.
        CharacterBaseState* before = State();
        Hit(100);
        EXPECT_TRUE(Subject().IsDeath());
        EXPECT_EQ(State(), before) << "no hurt state on a killing hit";
        EXPECT_EQ(Get<engine::Rigidbody2D>("Subject").Velocity().x, 0.0f) << "stopped before the death pose";
        EXPECT_EQ(Get<CharacterAnimation>("Subject").CurrentStates(), CharacterAnimation::States::Idle);
        EXPECT_EQ(Tracked(TrackingValueKey::KillHuman), 1);
        // The body gets a second to settle before its place is noted; from then on it must not
        // move.
        Seconds(1);
        float x = Position("Subject").x;
        Seconds(2);
        EXPECT_EQ(Pose(), "Die");
        EXPECT_NEAR(Position("Subject").x, x, 1e-4) << "a corpse does not walk";
        // A corpse takes no further blows: the kill count stays at 1 and the kiss is not counted.
        Hit(100);
        Kiss();
        EXPECT_EQ(Tracked(TrackingValueKey::KillHuman), 1);
        EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 0);
    }
}

// A hurt time that is still waiting when the character dies is dropped: the corpse is not turned
// back to idle or patrol.
TEST_F(EverydayKindsTest, DeathDropsAWaitingHurtTime) {
    for (const Kind* kind : {&kMan, &kRunner, &kPolice, &kBoy}) {
        SCOPED_TRACE(kind->prefab);
        Place(kind->prefab);
        Hit();
        Seconds(0.5);
        Hit(100);
        ASSERT_TRUE(Subject().IsDeath());
        // The hurt time had 0.5 seconds left at death, so a timer still alive would have switched
        // the state well within these two.
        Seconds(2);
        EXPECT_EQ(State(), kind->hurt(Subject()));
        EXPECT_EQ(Pose(), "Die");
    }
}

TEST_F(EverydayKindsTest, APoliceOfficerKissedWhilePatrollingWalksOn) {
    Place("Police");
    Seconds(0.5);
    float x = Position("Subject").x;
    Kiss();
    Seconds(0.5);
    EXPECT_EQ(State(), kPolice.start(Subject()));
    // The distance is taken without sign, as the officer may be heading to either point.
    EXPECT_GT(std::abs(Position("Subject").x - x), 0.3f);
    // A kiss during the hurt time leaves the hurt time as it was.
    Hit();
    Seconds(0.5);
    Kiss();
    EXPECT_EQ(State(), kPolice.hurt(Subject()));
    // Half of the hurt time had passed before the kiss. A kiss that restarted it would give 1.0
    // here.
    EXPECT_NEAR(HeldFor(kPolice.hurt(Subject())), 0.5, kStep);
    // Both kisses count, though neither changed his state.
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 2);
}

TEST_F(EverydayKindsTest, AKilledPoliceOfficerReleasesTheHiddenItemOnce) {
    Place("Police");
    // Looked up while still a child of the officer. The reference is kept because after the
    // release this path no longer leads to it.
    engine::GameObject& item = Find("Subject/GunPickup");  // the gun pick-up, hidden
    EXPECT_FALSE(item.ActiveSelf());
    Kiss();
    Hit();
    EXPECT_FALSE(item.ActiveSelf()) << "only death releases it";
    Hit(100);
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_EQ(item.GetTransform().Parent(), nullptr);
    // Put back by hand, it stays put: the corpse releases nothing more.
    item.SetActive(false);
    item.GetTransform().SetParent(&Find("Subject").GetTransform(), true);
    Hit(100);
    Seconds(1);
    EXPECT_FALSE(item.ActiveSelf());
}

// The released pick-up lies where its carrier stood and the player's figure can take it.
TEST_F(EverydayKindsTest, WhatACarrierReleasesThePlayerCanTake) {
    struct Case {
        const char* prefab;
        const char* item;
        bool byKiss;
        WeaponType weapon;
    };
    for (const Case& c : {Case{"Police", "GunPickup", false, WeaponType::Gun}, Case{"BaseballBoy", "BatPickup", true, WeaponType::BaseballBat}}) {
        SCOPED_TRACE(c.prefab);
        Place(c.prefab, true);
        if (c.byKiss)
            Kiss();
        else
            Hit(100);
        // Searching the scene's roots finds the item only once it has been detached from its
        // carrier.
        engine::GameObject* item = engine_->Scenes().ActiveScene().FindRoot(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->GetTransform().Position().x, Position("Subject").x, 1e-4);
        Seconds(0.5);
        Find("Player").GetTransform().SetPosition({item->GetTransform().Position().x, 0, 0});
        Frames(2);
        EXPECT_EQ(Get<CharacterAttack>("Player").AttackType(), c.weapon);
        EXPECT_TRUE(item->IsDestroyPending());
    }
}

TEST_F(EverydayKindsTest, ABoyKissedBeforeAnyHitReturnsToShyAfterHisHurtTime) {
    Place("BaseballBoy");
    Kiss();
    Seconds(3);
    EXPECT_EQ(State(), kBoy.shy(Subject()));
    Hit();
    EXPECT_NEAR(HeldFor(kBoy.hurt(Subject())), 1.0, kStep);
    // The hurt time leads back to the state he was hit in, here shy, not to his starting state.
    EXPECT_EQ(State(), kBoy.shy(Subject()));
}

TEST_F(EverydayKindsTest, ABoyHitKissedAndHitAgainEndsIdleAsHisFirstHurtTimeRemembered) {
    Place("BaseballBoy");
    Hit();
    Seconds(1.5);
    ASSERT_EQ(State(), kBoy.start(Subject()));
    Kiss();
    ASSERT_EQ(State(), kBoy.shy(Subject()));
    // His first hit was taken while idle, and that memory is not replaced by this one, so he ends
    // idle although he was shy just before.
    Hit();
    EXPECT_EQ(State(), kBoy.hurt(Subject()));
    EXPECT_NEAR(HeldFor(kBoy.hurt(Subject())), 1.0, kStep);
    EXPECT_EQ(State(), kBoy.start(Subject())) << "no longer shy";
}

TEST_F(EverydayKindsTest, ABoyHitTwiceReturnsToTheStateBeforeTheFirstHit) {
    Place("BaseballBoy");
    Kiss();
    Hit();
    Seconds(0.5);
    // This hit comes while he is hurt. If it stored the current state anew, he would return to
    // hurt instead of shy.
    Hit();
    EXPECT_NEAR(HeldFor(kBoy.hurt(Subject())), 1.0, kStep);
    EXPECT_EQ(State(), kBoy.shy(Subject()));
}

TEST_F(EverydayKindsTest, TheBoysBatIsReleasedOnceByTheFirstKissOrByDeath) {
    for (bool kissFirst : {true, false}) {
        SCOPED_TRACE(kissFirst ? "kissed twice, then killed" : "killed");
        Place("BaseballBoy");
        auto& boy = Get<CharacterHuman_BaseballBoy>("Subject");
        engine::GameObject& bat = Find("Subject/BatPickup");
        // Two separate objects: the pick-up is hidden until released, while the bat in his hand is
        // visible until then.
        engine::GameObject& held = Find("Subject/" + RigPath() + "/Body/ArmFront/HeldBat");
        EXPECT_FALSE(bat.ActiveSelf());
        EXPECT_TRUE(held.ActiveSelf());
        Hit();
        EXPECT_FALSE(bat.ActiveSelf()) << "a hit releases nothing";
        if (kissFirst) {
            Kiss();
            EXPECT_TRUE(bat.ActiveSelf());
            EXPECT_EQ(bat.GetTransform().Parent(), nullptr);
            // Hidden and put back by hand, so a second release by the next kiss or by death would
            // show up as an active, detached bat.
            bat.SetActive(false);
            bat.GetTransform().SetParent(&Find("Subject").GetTransform(), true);
            Kiss();
        }
        Hit(100);
        EXPECT_TRUE(boy.WasSpawnBat());
        EXPECT_FALSE(held.ActiveSelf());
        // After a kiss the bat must stay as the test put it back, hidden and attached; without
        // one, death itself has just released it.
        EXPECT_EQ(bat.ActiveSelf(), !kissFirst) << "released once only";
        EXPECT_EQ(bat.GetTransform().Parent() == nullptr, !kissFirst);
    }
}

TEST_F(EverydayKindsTest, HurtAndShyTimesStandStillAtTimeScaleZero) {
    struct Case {
        const Kind* kind;
        bool kiss;
    };
    for (const Case& c : {Case{&kMan, false}, Case{&kRunner, true}, Case{&kPolice, false}, Case{&kBoy, false}}) {
        SCOPED_TRACE(c.kind->prefab);
        Place(c.kind->prefab);
        if (c.kiss)
            Kiss();
        else
            Hit();
        CharacterBaseState* held = State();
        Seconds(0.5);
        engine::Time::SetTimeScale(0);
        // Frames still run here while game time stands still. A timer on real time would end the
        // state during these three seconds.
        Seconds(3);
        EXPECT_EQ(State(), held);
        engine::Time::SetTimeScale(1);
        // 0.5 of the one second was used before the stop, so 0.5 is left.
        EXPECT_NEAR(HeldFor(held), 0.5, kStep);
        EXPECT_EQ(State(), c.kind->start(Subject()));
    }
}

TEST_F(EverydayKindsTest, ARunnerPatrolsBetweenItsPointsAgainAfterItsHurtTime) {
    Place("Runner");
    Seconds(0.5);
    // The direction is left open; the runner just has to be moving before the hit.
    float heading = Get<engine::Rigidbody2D>("Subject").Velocity().x;
    EXPECT_NE(heading, 0.0f);
    Hit();
    EXPECT_EQ(Get<engine::Rigidbody2D>("Subject").Velocity().x, 0.0f);
    Seconds(0.5);
    float x = Position("Subject").x;
    // This ends 0.95 seconds after the hit, just inside the hurt time.
    Seconds(0.45);
    EXPECT_NEAR(Position("Subject").x, x, 0.05f) << "standing while hurt";
    // Now 1.5 seconds after the hit: about half a second of walking has to cover more than 0.5
    // units.
    Seconds(0.55);
    EXPECT_GT(std::abs(Position("Subject").x - x), 0.5f) << "walking again";
}

}  // namespace
}  // namespace chars_test
