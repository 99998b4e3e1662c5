// The utility library's dialogue runner on its data assets: the shipped runner prefab and dialogue,
// and the points where it differs from the game's runner (no sound, no triangle, no sentence
// events, the end handed to OnSuccessDialogue).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/data/AssetCache.h"
#include "engine/data/Instantiate.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "game/endings/dialogue/LumenoDialogueSystem.h"
#include "tests/game/endings/EndingsRig.h"

using endings_testing::Rig;
namespace lds = Lumeno::DialogueSystem;

namespace {

constexpr const char* kRunnerPrefab = "prefabs/managers/LibraryDialogueCanvas.json";
constexpr const char* kNewsBreak = "data/dialogues/NewsBreak.json";

// Leaves talkerAvatar at its default. The avatar is checked with the shipped dialogue instead.
std::shared_ptr<lds::DialogSO> Turn(const std::string& name, std::vector<std::string> sentences) {
    auto turn = std::make_shared<lds::DialogSO>();
    turn->talkerName = name;
    turn->sentences = std::move(sentences);
    return turn;
}

// The message and parameter are what the end hands on. With the defaults the fixture's handler
// records "m|p".
std::shared_ptr<lds::DialogueSO> Dialogue(std::vector<std::shared_ptr<lds::DialogSO>> turns, const std::string& message = "m",
                                          const std::string& parameter = "p") {
    auto dialogue = std::make_shared<lds::DialogueSO>();
    dialogue->message = message;
    dialogue->parameter = parameter;
    dialogue->dialogSOs = std::move(turns);
    return dialogue;
}

// The shipped runner prefab beside a sound manager, as a scene holds it, past its first frame.
class LumenoDialogueSystemTest : public ::testing::Test {
protected:
    // The frame has to run before a test starts a dialogue, since StartDialogue throws until the
    // runner's queues exist. The sound manager is there so that a count of no sounds isn't merely
    // due to its absence.
    LumenoDialogueSystemTest() : rig("lumeno-dialogue") {
        engine::Instantiate(*engine::AssetCache::Current().Load("prefabs/managers/SoundManager.json").prefab);
        engine::Instantiate(*engine::AssetCache::Current().Load(kRunnerPrefab).prefab);
        rig.Frames(1);
        *lds::DialogueSystem::OnSuccessDialogue = [this](const std::string& message, const std::string& parameter) {
            // Joins both values so that one comparison checks them together. An empty parameter
            // leaves the bar at the end, as in "second|".
            ends.push_back(message + "|" + parameter);
        };
    }
    lds::DialogueSystem& System() { return *lds::DialogueSystem::Instance; }
    std::string Shown() { return System().sentenceTxt->GetText(); }
    std::string Name() { return System().talkerName->GetText(); }
    bool PopupShown() { return System().dialoguePopup->ActiveSelf(); }
    size_t SoundsPlayed() { return rig.Engine().Service<engine::AudioDevice>().Recorded().size(); }

    Rig rig;
    std::vector<std::string> ends;
};

TEST_F(LumenoDialogueSystemTest, TheShippedNewsBreakTypesTapsThroughAndHandsItsMessageOnSilently) {
    ASSERT_TRUE(lds::DialogueSystem::Instance);
    EXPECT_FALSE(PopupShown()) << "nothing starts the runner";
    // The cast gives null if the asset is of another type, and the assertion then stops the test
    // before anything is read from it.
    auto news = std::dynamic_pointer_cast<lds::DialogueSO>(engine::AssetCache::Current().Load(kNewsBreak).asset);
    ASSERT_TRUE(news);
    ASSERT_EQ(news->dialogSOs.size(), 2u);
    const std::string first = news->dialogSOs[0]->sentences[0];

    System().StartDialogue(news);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Name(), news->dialogSOs[0]->talkerName);
    EXPECT_EQ(System().talkerAvatar->sprite, news->dialogSOs[0]->talkerAvatar);
    EXPECT_NE(System().talkerAvatar->sprite, nullptr);
    // substr counts bytes, so these comparisons rely on the shipped sentences starting with
    // single-byte characters.
    EXPECT_EQ(Shown(), first.substr(0, 1)) << "the first letter shows at once";
    // Five frames are 5/60 s, about 0.083 s, which is short of the 0.1 s step. The sixth frame
    // reaches it.
    rig.Frames(5);
    EXPECT_EQ(Shown(), first.substr(0, 1));
    rig.Frames(1);  // 0.1 s
    EXPECT_EQ(Shown(), first.substr(0, 2));

    // While a sentence is being typed, this call fills it in and doesn't move on, so a sentence
    // cut short takes two calls to pass.
    System().DisplayNextSentence();  // completes
    EXPECT_EQ(Shown(), first);
    EXPECT_FALSE(System().IsTyping());
    // Long enough for five more letters, so typing that went on after the completion would show up
    // as changed text.
    rig.Frames(30);
    EXPECT_EQ(Shown(), first);

    const std::string second = news->dialogSOs[0]->sentences[1];
    System().DisplayNextSentence();
    EXPECT_EQ(Shown(), second.substr(0, 1));
    // Six frames for each byte are enough: the first letter is already shown, and UTF-8 text has
    // at least as many bytes as UTF-16 units.
    rig.Frames(static_cast<int>(second.size()) * 6);  // types out by itself
    EXPECT_EQ(Shown(), second);
    EXPECT_FALSE(System().IsTyping());

    System().DisplayNextSentence();  // the next turn, at once
    EXPECT_EQ(Name(), news->dialogSOs[1]->talkerName);
    EXPECT_EQ(System().talkerAvatar->sprite, news->dialogSOs[1]->talkerAvatar);
    // Completes the last turn's sentence, so nothing is handed on yet. The following call finds
    // nothing left and ends the dialogue.
    System().DisplayNextSentence();
    EXPECT_TRUE(ends.empty());
    System().DisplayNextSentence();
    EXPECT_EQ(ends, (std::vector<std::string>{"NewsBreak|FirstCutScene"}));
    EXPECT_FALSE(PopupShown());
    System().DisplayNextSentence();  // a tap with nothing shown hands nothing on again
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(SoundsPlayed(), 0u) << "the library runner plays no tap";
}

TEST_F(LumenoDialogueSystemTest, EmptyDialoguesAndTurnsPassWithinTheCall) {
    struct Case {
        const char* label;
        std::vector<std::shared_ptr<lds::DialogSO>> turns;
        const char* nameAfterStart;
        const char* shownAfterStart;
        size_t ends;
    };
    // One end means the dialogue finished inside StartDialogue. In the second row the silent turn
    // is passed over at once and B's first letter shows. In the third both turns set the name
    // before the end, so B's name remains.
    const Case cases[] = {
        {"no turns", {}, "", "", 1},
        {"a silent turn, then B", {Turn("Silent", {}), Turn("B", {"Bye"})}, "B", "B", 0},
        {"only silent turns", {Turn("A", {}), Turn("B", {})}, "B", "", 1},
    };
    for (const Case& c : cases) {
        ends.clear();
        // The rows share one runner, so its labels are cleared first. Otherwise the "B" typed in
        // the second row would still stand in the third, which expects no text.
        System().talkerName->SetText("");
        System().sentenceTxt->SetText("");
        System().StartDialogue(Dialogue(c.turns));
        EXPECT_EQ(Name(), c.nameAfterStart) << c.label;
        EXPECT_EQ(Shown(), c.shownAfterStart) << c.label;
        EXPECT_EQ(ends.size(), c.ends) << c.label;
        EXPECT_EQ(PopupShown(), c.ends == 0) << c.label;
    }
}

TEST_F(LumenoDialogueSystemTest, TypingCountsUtf16UnitsStandsStillAtTimeScaleZeroAndANewStartReplacesTheOld) {
    // Steps fall every six frames: unit 1 at the start, unit 2 after 6 frames, unit 3 after 12.
    // Unit 2 is half of the emoji's pair, yet the label shows the whole emoji and not a broken
    // half.
    System().StartDialogue(Dialogue({Turn("A", {"é😀x"})}));  // 1 + 2 + 1 UTF-16 units
    EXPECT_EQ(Shown(), "é");
    rig.Frames(6);
    EXPECT_EQ(Shown(), "é😀");
    rig.Frames(6);
    EXPECT_EQ(Shown(), "é😀") << "the second unit of the pair takes its step";
    engine::Time::SetTimeScale(0);
    // At normal speed these 60 frames would cover ten steps, more than enough to show the x.
    rig.Frames(60);
    EXPECT_EQ(Shown(), "é😀");
    System().DisplayNextSentence();  // a tap still completes
    EXPECT_EQ(Shown(), "é😀x");
    engine::Time::SetTimeScale(1);

    // Started again while typing: the new dialogue's first sentence, typed from its first letter.
    System().StartDialogue(Dialogue({Turn("A", {"Long sentence"})}));
    // Twelve frames leave the long sentence at its third letter, so the next start interrupts
    // typing in progress.
    rig.Frames(12);
    System().StartDialogue(Dialogue({Turn("C", {"New"})}, "second", ""));
    EXPECT_EQ(Name(), "C");
    EXPECT_EQ(Shown(), "N");
    // Gives a leftover of the old typing time to overwrite "New". The single end recorded below
    // shows that the replaced dialogue hands nothing on.
    rig.Frames(60);
    EXPECT_EQ(Shown(), "New");
    System().DisplayNextSentence();
    EXPECT_EQ(ends, (std::vector<std::string>{"second|"}));
}

TEST_F(LumenoDialogueSystemTest, WithoutAHandlerTheEndOnlyHidesThePopup) {
    *lds::DialogueSystem::OnSuccessDialogue = nullptr;
    System().StartDialogue(Dialogue({Turn("A", {""})}));
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(System().IsTyping()) << "an empty sentence is typed out at once";
    // The empty sentence has nothing to complete, so this one call already reaches the end, where
    // there is no handler to call.
    System().DisplayNextSentence();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(System().IsShowing());
}

TEST_F(LumenoDialogueSystemTest, TheEndsHandlerMayStartTheNextDialogue) {
    auto next = Dialogue({Turn("B", {"Next"})}, "next", "");
    *lds::DialogueSystem::OnSuccessDialogue = [&](const std::string& message, const std::string&) {
        ends.push_back(message);
        // This runs inside DisplayNextSentence. If the runner hid the popup after the handler
        // returned, it would hide the dialogue just started. The test on the message keeps the end
        // of "next" from starting it again.
        if (message == "first") System().StartDialogue(next);
    };
    System().StartDialogue(Dialogue({Turn("A", {""})}, "first", ""));
    System().DisplayNextSentence();
    EXPECT_EQ(ends, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Name(), "B");
    EXPECT_EQ(Shown(), "N");
}

// Doesn't use the fixture, whose constructor already runs the first frame.
TEST(LumenoDialogueSystemStartTest, TheQueuesAreMadeOnTheFirstFrame) {
    Rig rig("lumeno-dialogue-start");
    auto& runner = engine::Instantiate(*engine::AssetCache::Current().Load(kRunnerPrefab).prefab);
    auto* system = runner.GetComponent<lds::DialogueSystem>();
    ASSERT_NE(system, nullptr);
    // Instance is set by instantiating the prefab, a frame before the runner can take a dialogue.
    EXPECT_EQ(lds::DialogueSystem::Instance.Get(), system);
    // The refusal comes before anything is shown, so the popup stays hidden.
    EXPECT_THROW(system->StartDialogue(Dialogue({Turn("A", {"Hi"})})), std::logic_error);
    EXPECT_FALSE(system->dialoguePopup->ActiveSelf());
    rig.Frames(1);
    system->StartDialogue(Dialogue({Turn("A", {"Hi"})}));
    EXPECT_EQ(system->sentenceTxt->GetText(), "H");

    // A second runner gives way to the first, and the game's own runner is another class.
    engine::Ref<engine::GameObject> second = &engine::Instantiate(*engine::AssetCache::Current().Load(kRunnerPrefab).prefab);
    // The second runner is removed during this frame, and its Ref then compares equal to null.
    rig.Frames(1);
    EXPECT_TRUE(second == nullptr);
    EXPECT_EQ(lds::DialogueSystem::Instance.Get(), system);
    // The leading :: picks the game's class over the library's class of the same name. The two
    // have separate instances, and this test makes no game runner.
    EXPECT_FALSE(::DialogueSystem::Instance);
}

}  // namespace
