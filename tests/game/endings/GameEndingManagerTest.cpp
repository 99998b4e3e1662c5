/*
 * Drives the ending manager on a headless engine: messages change counters, counters decide
 * conditions, and conditions decide which ending is chosen or recorded as unlocked. The tests and
 * the manager share the counter objects, so a test can write a count directly and the next choice
 * sees it. Lookups and message calls act at once, while the unlock wait and the reset to start
 * values need frames to run. Unlocks are checked through the save store, which lives in the rig's
 * fresh data folder, so one test's unlocks don't reach another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "game/endings/GameEndingManager.h"
#include "tests/game/endings/EndingsRig.h"

using endings_testing::Rig;

namespace {

using Key = TrackingValueKey;
using Update = QuestValueUpdateType;

// Reads the stored list afresh each time, so the tests see what was saved and not what the manager
// holds. A missing entry gives an empty list.
std::vector<std::string> Unlocked() { return engine::SaveStore::Load("UnlockedEndings", std::vector<std::string>{}); }

TEST(GameEndingManagerTest, MessagesUpdateEveryCounterOfTheirKeyByTheirRule) {
    Rig rig("endings-messages");
    auto& manager = engine::GameObject::Create("Endings").AddComponent<GameEndingManager>();
    auto kissA = Rig::Counter(Key::KissGirl, 2);
    auto kissB = Rig::Counter(Key::KissGirl, 0);
    auto dog = Rig::Counter(Key::WhiteDogFollow, 0);
    // The counter of another key sits between the two KissGirl counters, so an update that stopped
    // at its first match would miss kissB.
    manager.trackingValues = {kissA, dog, kissB};
    rig.Frames(1);  // the first frame resets to the start values

    struct Case {
        Key key;
        int amount;
        int type;
        int kissA, kissB, dog;
    };
    // The rows run in order on the same counters, so each expected value builds on the row before:
    // kissA goes 2 + 1 = 3, then 3 - 4 = -1, and stays there. Moving or adding a row changes those
    // below it.
    const Case cases[] = {
        {Key::KissGirl, 1, 0, 3, 1, 0},         // adds to every counter of the key
        {Key::KissGirl, -4, 0, -1, -3, 0},      // negative amounts, no clamp
        {Key::WhiteDogFollow, 1, 1, -1, -3, 1}, // sets
        {Key::WhiteDogFollow, 0, 1, -1, -3, 0}, // sets to 0
        {Key::KissBoy, 5, 0, -1, -3, 0},        // a key no counter follows
        {Key::KissGirl, 7, 2, -1, -3, 0},       // an unknown update type
    };
    for (const Case& c : cases) {
        manager.SendMessageToSystem(c.key, c.amount, static_cast<Update>(c.type));
        EXPECT_EQ(kissA->currentValue, c.kissA) << TrackingValueKeyName(c.key) << " " << c.amount;
        EXPECT_EQ(kissB->currentValue, c.kissB);
        EXPECT_EQ(dog->currentValue, c.dog);
    }
    // Brings back each counter's own start value and not zero: kissA returns from -1 to 2, kissB
    // from -3 to 0.
    manager.ResetTrackingValue();
    EXPECT_EQ(kissA->currentValue, 2);
    EXPECT_EQ(kissB->currentValue, 0);
}

TEST(GameEndingManagerTest, ChoicesTakeTheFirstSuccessSkippingLockedEndingsElseTheLast) {
    Rig rig("endings-choices");
    auto& manager = engine::GameObject::Create("Endings").AddComponent<GameEndingManager>();
    auto kills = Rig::Counter(Key::KillHuman);
    auto kisses = Rig::Counter(Key::KissGirl);
    manager.trackingValues = {kills, kisses};
    // The conditions refer to the same counters as the manager's list, so setting currentValue
    // below changes their outcome without any message.
    const Condition killedOne{kills, ConditionType::GreaterOrEquals, 1};
    const Condition killedNone{kills, ConditionType::LessOrEquals, 0};
    const Condition kissedOne{kisses, ConditionType::GreaterOrEquals, 1};
    const Condition otherTypeMeansAtLeast{kisses, static_cast<ConditionType>(7), 2};

    auto murderer = Rig::Ending("Murderer", {killedOne});
    auto lockedLover = Rig::Ending("LockedLover", {kissedOne}, true);
    auto saint = Rig::Ending("Saint", {killedNone, kissedOne});
    auto twice = Rig::Ending("Twice", {otherTypeMeansAtLeast});
    auto lockedLast = Rig::Ending("LockedLast", {killedOne, kissedOne}, true);
    // The order of this list is the priority. Saint stands before Twice, so it wins when both
    // hold, and the last entry doubles as the fallback.
    for (const auto& e : {murderer, lockedLover, saint, twice, lockedLast}) {
        DialogEndingHandler handler;
        handler.gameEnding = e;
        manager.gameEndingHandlers.push_back(handler);
    }

    struct Case {
        int kills, kisses;
        const char* ending;
    };
    // With -1 kills and 2 kisses, Murderer fails (-1 >= 1), LockedLover is skipped, and Saint
    // holds (-1 <= 0 and 2 >= 1) before Twice is reached. With 0 and -3, Saint fails on its kisses
    // and Twice on -3 >= 2, which leaves the last entry.
    const Case cases[] = {
        {1, 0, "Murderer"},   {1, 5, "Murderer"},
        {0, 1, "Saint"},      // the locked lover comes first but is never tested
        {0, 0, "LockedLast"}, // nothing holds: the last, although locked and failing
        {-1, 2, "Saint"},     {0, -3, "LockedLast"},
    };
    for (const Case& c : cases) {
        kills->currentValue = c.kills;
        kisses->currentValue = c.kisses;
        DialogEndingHandler* chosen = manager.GetGameEnding();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->gameEnding->endingName, c.ending) << c.kills << "/" << c.kisses;
    }
    // Saint fails at its first condition; Twice (any type but LessOrEquals tests >=) takes 2 kisses.
    kills->currentValue = 1;
    // Murderer has to go first, because one kill would satisfy it and hide the entries behind it.
    manager.gameEndingHandlers.erase(manager.gameEndingHandlers.begin());
    kisses->currentValue = 2;
    EXPECT_EQ(manager.GetGameEnding()->gameEnding->endingName, "Twice");

    // The outcome list tests every entry, locked or not; no condition means success.
    GameEndingHandler locked, open;
    locked.gameEnding = Rig::Ending("LockedOutcome", {}, true);
    open.gameEnding = Rig::Ending("Open");
    // Both entries would succeed, so getting the locked one shows that this lookup lacks the skip
    // that GetGameEnding makes.
    manager.earthAndMeteoriEndings = {locked, open};
    EXPECT_EQ(manager.GetEarthAndMeteoriEnding()->gameEnding->endingName, "LockedOutcome");
}

TEST(GameEndingManagerTest, EmptyListsLogAnErrorInsteadOfChoosing) {
    Rig rig("endings-empty");
    auto& manager = engine::GameObject::Create("Endings").AddComponent<GameEndingManager>();
    // Made before the two lookups so that it records the errors they log.
    engine::LogCapture log;
    EXPECT_EQ(manager.GetGameEnding(), nullptr);
    EXPECT_EQ(manager.GetEarthAndMeteoriEnding(), nullptr);
    EXPECT_TRUE(log.Contains("the list 'gameEndingHandlers' is empty", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("the list 'earthAndMeteoriEndings' is empty", engine::LogLevel::Error));
    manager.ShowCutScene();  // the flow stops at the empty list, nothing else happens
    rig.Frames(2);
}

TEST(GameEndingManagerTest, ANewUnlockSavesShowsTheMessageAndWaitsTwoRealSeconds) {
    Rig rig("endings-unlock");
    auto& manager = engine::GameObject::Create("Endings").AddComponent<GameEndingManager>();
    auto& popup = engine::GameObject::Create("Popup");
    auto& text = engine::GameObject::Create("Text", &popup.GetTransform()).AddComponent<engine::Text>();
    popup.SetActive(false);
    manager.unlockNewEndingPopup = &popup;
    manager.unlockNewEndingTxt = &text;
    // The stored name differs from the new one in case alone. A comparison that ignored case would
    // take NormalEnd as already unlocked and add nothing.
    engine::SaveStore::Save("UnlockedEndings", std::vector<std::string>{"normalend"});
    rig.Frames(1);

    engine::Time::SetTimeScale(0);  // the wait counts real time
    // The call runs as far as its wait before it returns, so text, popup and saved list can be
    // checked before another frame. The task is kept to ask later whether the wait is over.
    engine::Task<> unlock = manager.UnclockEnding("NormalEnd");
    EXPECT_EQ(text.GetText(), "You've unlocked the 'NormalEnd' ending to the ending list!");
    EXPECT_TRUE(popup.ActiveSelf());
    // Names differing in case are different endings.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"normalend", "NormalEnd"}));
    rig.Frames(119);  // 2,000 ms is 120 frames of 1/60 s
    EXPECT_FALSE(unlock.IsCompleted());
    rig.Frames(1);
    EXPECT_TRUE(unlock.IsCompleted());

    // Again: the text is set, nothing else, and it completes at once.
    popup.SetActive(false);
    // Cleared, like the popup above, so that what is seen afterwards can come from the second call
    // alone.
    text.SetText("");
    // The name is now in the saved list, so this path has no wait and the task is complete without
    // a frame. The list stays at two entries.
    engine::Task<> again = manager.UnclockEnding("NormalEnd");
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(text.GetText(), "You've unlocked the 'NormalEnd' ending to the ending list!");
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(Unlocked().size(), 2u);
}

TEST(GameEndingManagerTest, TheUnlockWaitEndsWithItsScene) {
    Rig rig("endings-unlock-destroyed");
    auto& manager = engine::GameObject::Create("Endings").AddComponent<GameEndingManager>();
    rig.Frames(1);
    // No popup or text is assigned in this test, and the name is still expected in the saved list.
    engine::Task<> unlock = manager.UnclockEnding("DogLover");
    rig.Frames(10);
    // Ten frames into a wait of 120, so the task can't have completed by itself and must end as
    // canceled.
    engine::Object::Destroy(manager.GetGameObject());
    rig.Frames(2);
    EXPECT_TRUE(unlock.IsCanceled());
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"DogLover"}));  // what was done stays done
}

}  // namespace
