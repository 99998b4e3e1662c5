/*
 * Drives the ending manager from the tracked counts to the unlocked ending. ShowCutScene picks an
 * outcome and plays the earth-and-meteor sequence; after a short pause the chosen ending's cut
 * scene opens its dialogue, and the end of that dialogue unlocks the ending. The fixture builds
 * the scene in code, and the tests steer the choice by setting the counters before they start the
 * flow. Time advances by rig frames alone, so expected delays are counted in frames at sixty to
 * the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "game/endings/GameEndingManager.h"
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"
#include "game/flow/GamePlayManager.h"
#include "game/services/GX_AdManager.h"
#include "tests/game/endings/EndingsRig.h"

using endings_testing::Rig;

namespace {

// The three sequences' parts, a manager with two outcomes (bomb on the meteor, else the meteor
// hits) and two endings (a kiss, else the fall-back), each with its cut scene.
class EndingFlowTest : public ::testing::Test {
protected:
    // Builds from the bottom up, since the manager's lists refer to the sequence, the records and
    // the cut scenes; one frame runs once all of it is wired.
    EndingFlowTest() : rig("ending-flow") {
        ads = &engine::GameObject::Create("Ads").AddComponent<GX_AdManager>();
        dialogue = &rig.MakeDialogueSystem();
        auto& sequenceObject = engine::GameObject::Create("Sequence");
        // Makes a named child of the sequence object at a local position and returns its
        // transform. The positions passed in are the layout that a later test expects back.
        auto part = [&](const char* name, engine::Vector3 at) {
            auto& t = engine::GameObject::Create(name, &sequenceObject.GetTransform()).GetTransform();
            t.SetLocalPosition(at);
            return &t;
        };
        sequence = &sequenceObject.AddComponent<EarthAndMeteoriCutScene>();
        sequence->earthTrans = part("Earth", {-4, -1, 0});
        sequence->meteoriTrans = part("Meteor", {5, 3, 0});
        sequence->nuclearBombTrans = part("Bomb", {-4, 1, 0});
        sequence->flashTrans = part("Flash", {-4, -1, 0});
        sequence->bombRiseDistance = 4;
        sequence->flashScale = 20;
        // Hidden from the start, so that an active object tells the tests that a sequence is
        // playing.
        sequenceObject.SetActive(false);

        cutScenes = &engine::GameObject::Create("CutScenes").AddComponent<CutSceneManager>();
        cutScenes->earthAndMeteoriCutScene = sequence;
        manager = &engine::GameObject::Create("Endings").AddComponent<GameEndingManager>();
        // The same counter objects go to the manager and into the endings' conditions, so a test
        // that sets currentValue changes what the conditions see.
        bombs = Rig::Counter(TrackingValueKey::UseNuclearBombInMeteori);
        kisses = Rig::Counter(TrackingValueKey::KissGirl);
        manager->trackingValues = {bombs, kisses};

        nuclear = Rig::Ending("NuclearToMeteori", {{bombs, ConditionType::GreaterOrEquals, 1}});
        // No conditions, so this outcome can serve as the fall-back; it is listed after the one
        // that needs a bomb.
        collide = Rig::Ending("MeteoriCollid");
        GameEndingHandler a, b;
        a.gameEnding = nuclear;
        // Bound by method name, so this string must match a method the manager offers under that
        // name.
        a.successEvent.AddCall(*manager, "NuclearToMeteori");
        b.gameEnding = collide;
        b.successEvent.AddCall(*manager, "MeteoriCollid");
        manager->earthAndMeteoriEndings = {a, b};

        lover = Rig::Ending("HappyLastTime", {{kisses, ConditionType::GreaterOrEquals, 1}});
        normal = Rig::Ending("NormalEnd");
        AddEnding(lover, CutSceneName::HappyLastTime, "Kissed.");
        AddEnding(normal, CutSceneName::NormalEnd, "Boom.");
        rig.Frames(1);
    }

    // Ties a record to a cut scene: both the scene and the handler carry the same CutSceneName, by
    // which the manager finds what to show. The line of dialogue differs per ending, so tests can
    // tell from the text which one opened.
    void AddEnding(const std::shared_ptr<GameEndingSO>& record, CutSceneName name, const std::string& line) {
        auto& object = engine::GameObject::Create(record->endingName);
        auto& cut = object.AddComponent<NormalEndCutScene>();
        cut.cutSceneName = name;
        cut.dialogue = endings_testing::OneLineDialogue("Narrator", line);
        cutScenes->cutScenes.push_back(engine::Ref<CutScene>(&cut));
        DialogEndingHandler handler;
        handler.gameEnding = record;
        handler.cutSceneName = name;
        handler.successEvent.AddCall(*manager, "ShowDialogCutScene");
        // Added after the manager's call as a witness: endingEvents shows whether the handler's
        // event was raised, and for which record.
        handler.successEvent.AddListener([this, record] { endingEvents.push_back(record->endingName); });
        // The list stores a copy, so the handler has to be complete before this line.
        manager->gameEndingHandlers.push_back(handler);
    }

    // Frames until the dialogue popup shows, at most limit; the frames it took.
    int FramesUntilDialogue(int limit) {
        // Runs a frame before looking, so a popup that is already open gives 1. The -1 after the
        // loop lets callers catch a flow that got stuck with a check for more than 0.
        for (int i = 1; i <= limit; ++i) {
            rig.Frames(1);
            if (dialogue->IsShowing()) return i;
        }
        return -1;
    }

    Rig rig;
    GX_AdManager* ads = nullptr;
    DialogueSystem* dialogue = nullptr;
    EarthAndMeteoriCutScene* sequence = nullptr;
    CutSceneManager* cutScenes = nullptr;
    GameEndingManager* manager = nullptr;
    std::shared_ptr<TrackingValue> bombs, kisses;
    std::shared_ptr<GameEndingSO> nuclear, collide, lover, normal;
    std::vector<std::string> endingEvents;
};

TEST_F(EndingFlowTest, TheChosenOutcomePlaysThreeSecondsAndAPauseThenTheChosenEndingsDialogue) {
    // A kiss but no bomb: the two choices are independent, so the meteor hits and the lover's
    // ending follows.
    kisses->currentValue = 1;
    manager->ShowCutScene();
    EXPECT_TRUE(sequence->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sequence->meteoriTrans->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sequence->nuclearBombTrans->GetGameObject().ActiveSelf());
    // 3 s of tweens (180 frames) and the 0.3 s real pause (18 frames), give or take the frame the
    // task resumes in.
    const int frames = FramesUntilDialogue(400);
    // 180 + 18 = 198 frames at the least, with two more allowed for resuming.
    EXPECT_GE(frames, 198);
    EXPECT_LE(frames, 200);
    EXPECT_FALSE(sequence->GetGameObject().ActiveSelf());
    // In this outcome the earth is what disappears; when the bomb is used it stays and the meteor
    // goes.
    EXPECT_FALSE(sequence->earthTrans->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialogue->CurrentSentence(), "Kissed.");
    EXPECT_EQ(manager->endingName, std::optional<std::string>("HappyLastTime"));
    EXPECT_EQ(endingEvents, (std::vector<std::string>{"HappyLastTime"}));
    // The very first ending asks for no ad and remembers that it has passed.
    EXPECT_EQ(ads->showInterstitialRequests, 0);
    EXPECT_TRUE(engine::SaveStore::Load("Firstcutscene", false));
    EXPECT_FALSE(ads->bannerShown);
}

// The game state's own sequence slot starts empty; the ending sequence neither fills nor calls it:
// it plays the outcome the ending tracker selected.
TEST_F(EndingFlowTest, TheGameStatesSequenceSlotIsLeftAloneByTheEndingSequence) {
    // Two slots share this name, one on GamePlayManager and one on GameEndingManager; the test
    // keeps them apart.
    EXPECT_FALSE(*GamePlayManager::OnShowEarthAndMeteoriCutScene);
    int calls = 0;
    *GamePlayManager::OnShowEarthAndMeteoriCutScene = [&calls] {
        // Counts calls and hands back an empty task, so the slot could be awaited if something did
        // call it.
        ++calls;
        return engine::Task<>{};
    };
    bombs->currentValue = 1;
    manager->ShowCutScene();
    EXPECT_TRUE(sequence->nuclearBombTrans->GetGameObject().ActiveSelf()) << "the tracker's selection plays";
    ASSERT_GT(FramesUntilDialogue(400), 0);
    EXPECT_TRUE(*GameEndingManager::OnShowEarthAndMeteoriCutScene);
    EXPECT_EQ(calls, 0);
    (*GamePlayManager::OnShowEarthAndMeteoriCutScene)();
    // The direct call proves that the handler was still in place, so the zero above does not come
    // from a replaced slot.
    EXPECT_EQ(calls, 1) << "still the handler put there";
}

TEST_F(EndingFlowTest, LaterEndingsAskForAnInterstitialAndEverySequenceStartsFromTheSavedLayout) {
    // Marks the first ending as already seen, which is what makes the flow ask for an ad.
    engine::SaveStore::Save("Firstcutscene", true);
    bombs->currentValue = 1;
    manager->ShowCutScene();
    ASSERT_GT(FramesUntilDialogue(400), 0);
    EXPECT_EQ(ads->showInterstitialRequests, 1);
    // The bomb reached the meteor, which is hidden with the bomb; the flash went there.
    EXPECT_FALSE(sequence->meteoriTrans->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sequence->earthTrans->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialogue->CurrentSentence(), "Boom.");

    // The next sequence starts from the authored layout, whatever the last one left.
    dialogue->StopDialogue();
    // Changes the outcome from bomb to collision, so the second run differs from the first in more
    // than its start.
    bombs->currentValue = 0;
    manager->ShowCutScene();
    // Read before any frame has run, so the layout must be restored inside ShowCutScene, ahead of
    // the first tween step.
    EXPECT_EQ(sequence->meteoriTrans->LocalPosition(), (engine::Vector3{5, 3, 0}));
    EXPECT_EQ(sequence->nuclearBombTrans->LocalPosition(), (engine::Vector3{-4, 1, 0}));
    EXPECT_EQ(sequence->flashTrans->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(sequence->meteoriTrans->GetGameObject().ActiveSelf());
    // Meaningful because the earlier dialogue was stopped; a popup left open would end the wait at
    // the first frame.
    ASSERT_GT(FramesUntilDialogue(400), 0);
    EXPECT_EQ(ads->showInterstitialRequests, 2);
}

TEST_F(EndingFlowTest, AReplayPlaysTheGivenRecordsWithoutChoiceAdOrEndingEvent) {
    // With the flag set, an ordinary run would ask for an ad, so the zero requests below come from
    // the replay itself.
    engine::SaveStore::Save("Firstcutscene", true);
    // Both counters are zero, so the counts would pick the collision and the normal ending; seeing
    // the bomb and "Kissed." shows that the given records were used.
    manager->ShowCutScene(nuclear, lover);  // neither would be chosen by the counts
    EXPECT_TRUE(sequence->nuclearBombTrans->GetGameObject().ActiveSelf());
    ASSERT_GT(FramesUntilDialogue(400), 0);
    EXPECT_EQ(dialogue->CurrentSentence(), "Kissed.");
    EXPECT_EQ(manager->endingName, std::optional<std::string>("HappyLastTime"));
    // The dialogue opens without raising the handler's event, so nothing that listens for a newly
    // reached ending hears of a replay.
    EXPECT_TRUE(endingEvents.empty());
    EXPECT_EQ(ads->showInterstitialRequests, 0);
}

TEST_F(EndingFlowTest, AReplayOfARecordMissingFromTheListsFailsInTheLog) {
    // Must exist before the call, or the message could be written before anyone listens.
    engine::LogCapture log;
    // A fresh record that was not put in the manager's list; the failure is reported in the log
    // and the sequence object stays hidden.
    manager->ShowCutScene(Rig::Ending("Elsewhere"), lover);
    rig.Frames(2);
    EXPECT_TRUE(log.Contains("the replayed outcome is not in earthAndMeteoriEndings", engine::LogLevel::Error));
    EXPECT_FALSE(sequence->GetGameObject().ActiveSelf());
}

TEST_F(EndingFlowTest, TheSequencesPauseEndsWithItsSceneAndNothingResumes) {
    manager->ShowCutScene();
    // Past the 180 frames of tweens and short of the 198 at which the dialogue could open.
    rig.Frames(185);  // inside the 0.3 s pause
    engine::Object::Destroy(sequence->GetGameObject());
    // Runs to frame 225, well beyond the point where the pause would have ended, so a task that
    // survived its object would show the popup.
    rig.Frames(40);
    EXPECT_FALSE(dialogue->IsShowing());
}

TEST_F(EndingFlowTest, TheEndingsEndUnlocksOnceAndASecondSkipStartsNoSecondUnlock) {
    // The downcast holds because AddEnding creates no other kind of cut scene.
    auto* cut = static_cast<NormalEndCutScene*>(cutScenes->GetCutSceneByName(CutSceneName::NormalEnd));
    ASSERT_NE(cut, nullptr);
    NormalEndCutScene* raw = cut;
    // The fixture leaves the dialogue's end unconnected; this link makes a finished or skipped
    // dialogue report back to its cut scene.
    cut->dialogue.successEvent.AddListener([raw] { raw->SuccessEvent(); });
    manager->ShowCutScene();
    ASSERT_GT(FramesUntilDialogue(400), 0);
    engine::LogCapture log;
    // Three attempts to end the same scene: two skips and a direct call. The saved list must hold
    // the name once, and a single way home must follow.
    cut->SkipBtnClick();
    cut->SkipBtnClick();
    cut->SuccessEvent();
    EXPECT_EQ(engine::SaveStore::Load("UnlockedEndings", std::vector<std::string>{}), (std::vector<std::string>{"NormalEnd"}));
    // 125 frames are a little more than the 120 of the two seconds, so the step after the wait has
    // run when the log is counted.
    rig.Frames(125);  // the unlock's 2 s, then the way home: no game manager here, logged once
    EXPECT_EQ(log.Count("NormalEndCutScene: no game manager to load \"HomeScene\""), 1);
}

// With no turns, the end event fires while the dialogue is still being started, so the manager
// must know the ending's name before it opens the dialogue.
TEST_F(EndingFlowTest, ADialogueThatEndsAtOnceUnlocksTheEndingItTells) {
    auto* cut = static_cast<NormalEndCutScene*>(cutScenes->GetCutSceneByName(CutSceneName::HappyLastTime));
    ASSERT_NE(cut, nullptr);
    cut->dialogue.dialogs.clear();  // no turns: the end event comes inside the start
    NormalEndCutScene* raw = cut;
    cut->dialogue.successEvent.AddListener([raw] { raw->SuccessEvent(); });
    kisses->currentValue = 1;
    // Enters at the dialogue stage and skips the sequence; the unlock is read right after, with no
    // frame in between.
    manager->ShowDialogCutScene();
    EXPECT_EQ(engine::SaveStore::Load("UnlockedEndings", std::vector<std::string>{}),
              (std::vector<std::string>{"HappyLastTime"}));
}

}  // namespace
