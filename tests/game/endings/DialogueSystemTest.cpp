#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "tests/game/endings/EndingsRig.h"

using endings_testing::Rig;

namespace {

class DialogueSystemTest : public ::testing::Test {
protected:
    DialogueSystemTest() : rig("dialogue"), system(rig.MakeDialogueSystem()) { rig.Frames(1); }

    // Two turns: "A" says "Hi" and "Yo", an empty turn, "B" says "Bye".
    Dialogue TwoTurns() {
        Dialogue dialogue;
        dialogue.dialogs.resize(3);
        dialogue.dialogs[0].talkerName = "A";
        dialogue.dialogs[0].sentences.resize(2);
        dialogue.dialogs[0].sentences[0].sentence = "Hi";
        dialogue.dialogs[0].sentences[1].sentence = "Yo";
        dialogue.dialogs[1].talkerName = "Silent";
        dialogue.dialogs[2].talkerName = "B";
        dialogue.dialogs[2].sentences.resize(1);
        dialogue.dialogs[2].sentences[0].sentence = "Bye";
        for (auto& turn : dialogue.dialogs)
            for (auto& s : turn.sentences) {
                std::string text = s.sentence;
                s.currentEvent.AddListener([this, text] { events.push_back(text + "@" + Shown()); });
            }
        dialogue.successEvent.AddListener([this] { ++ends; });
        return dialogue;
    }
    std::string Shown() const { return system.sentenceTxt->GetText(); }
    bool PopupShown() const { return system.dialoguePopup->ActiveSelf(); }
    bool TriangleShown() const { return system.triIcon->GetGameObject().ActiveSelf(); }

    Rig rig;
    DialogueSystem& system;
    std::vector<std::string> events;
    int ends = 0;
};

TEST_F(DialogueSystemTest, TypesAtATenthOfASecondPerLetterAndTapsCompleteThenAdvance) {
    Dialogue dialogue = TwoTurns();
    system.StartDialogue(dialogue);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(system.talkerName->GetText(), "A");
    // The sentence's event comes before its first letter; the first letter shows at once.
    EXPECT_EQ(events, (std::vector<std::string>{"Hi@"}));
    EXPECT_EQ(Shown(), "H");
    EXPECT_FALSE(TriangleShown());
    rig.Frames(5);
    EXPECT_EQ(Shown(), "H");
    rig.Frames(1);  // 0.1 s
    EXPECT_EQ(Shown(), "Hi");
    EXPECT_TRUE(system.IsTyping());
    rig.Frames(6);  // the last letter's wait
    EXPECT_FALSE(system.IsTyping());
    EXPECT_TRUE(TriangleShown());

    system.DisplayNextSentence();  // typed out by itself: moves on at once
    EXPECT_EQ(Shown(), "Y");
    system.DisplayNextSentence();  // completes
    EXPECT_EQ(Shown(), "Yo");
    EXPECT_TRUE(TriangleShown());
    EXPECT_FALSE(system.IsTyping());
    rig.Frames(30);
    EXPECT_EQ(Shown(), "Yo");

    system.DisplayNextSentence();  // the empty turn passes straight on to B
    EXPECT_EQ(system.talkerName->GetText(), "B");
    EXPECT_EQ(Shown(), "B");
    system.DisplayNextSentence();
    EXPECT_EQ(ends, 0);
    system.DisplayNextSentence();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(PopupShown());
    system.DisplayNextSentence();  // a tap with nothing shown raises nothing again
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueSystemTest, TypingCountsUtf16UnitsAndStandsStillAtTimeScaleZero) {
    Dialogue dialogue = endings_testing::OneLineDialogue("A", "é😀x");  // 1 + 2 + 1 UTF-16 units
    system.StartDialogue(dialogue);
    EXPECT_EQ(Shown(), "é");
    rig.Frames(6);
    EXPECT_EQ(Shown(), "é😀");
    rig.Frames(6);
    EXPECT_EQ(Shown(), "é😀");  // the second unit of the pair takes its step
    engine::Time::SetTimeScale(0);
    rig.Frames(60);
    EXPECT_EQ(Shown(), "é😀");
    system.DisplayNextSentence();  // a tap still completes
    EXPECT_EQ(Shown(), "é😀x");
    engine::Time::SetTimeScale(1);
}

TEST_F(DialogueSystemTest, ADialogueWithoutTurnsEndsInsideItsStart) {
    Dialogue empty;
    empty.successEvent.AddListener([this] { ++ends; });
    system.StartDialogue(empty);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(PopupShown());
}

TEST_F(DialogueSystemTest, SkipsEndOnceAndStopTheTyping) {
    Dialogue dialogue = TwoTurns();
    system.StartDialogue(dialogue);
    system.StopDialogue();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(system.IsTyping());
    system.StopDialogue();  // a second skip, and a skip after the end
    EXPECT_EQ(ends, 1);
    const std::string shown = Shown();
    rig.Frames(30);
    EXPECT_EQ(Shown(), shown);  // the typing stopped with the skip

    // A new start replaces the old queues.
    system.StartDialogue(dialogue);
    EXPECT_EQ(system.talkerName->GetText(), "A");
    EXPECT_EQ(Shown(), "H");
}

}  // namespace
