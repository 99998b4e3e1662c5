#pragma once
// Shows a dialogue in its popup one sentence at a time, typed letter by letter (0.1 s of game time
// per UTF-16 unit). A tap completes a sentence being typed, else moves on; the end, or a skip,
// hides the popup and raises the dialogue's end event once.
#include <deque>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/dialogue/Dialogue.h"

class DialogueSystem final : public engine::Behaviour {
public:
    static inline engine::StaticRef<DialogueSystem> Instance;

    bool isKeptAcrossScenes = false;
    engine::Ref<engine::Text> talkerName;
    engine::Ref<engine::Image> talkerAvatar;
    engine::Ref<engine::Text> sentenceTxt;
    engine::Ref<engine::Transform> triIcon;
    engine::Ref<engine::GameObject> dialoguePopup;

    // The dialogue is kept by reference: it lives in its cut scene, which outlives the showing.
    void StartDialogue(Dialogue& dialogue);
    void DisplayNextSentence();
    // Acts only while a dialogue is shown.
    void StopDialogue();

    bool IsTyping() const { return routine.has_value(); }
    bool IsShowing() const { return m_dialogue != nullptr; }
    const std::string& CurrentSentence() const { return currentSentence; }

protected:
    void Start() override;
    void Awake() override;

private:
    void StartDialog(Dialog& dialog);
    // Types `currentSentence` letter by letter; it stays unchanged while the routine runs.
    engine::Routine TypeSentence();
    void EndDialogue();

    Dialogue* m_dialogue = nullptr;
    std::deque<Dialog*> dialogs;
    std::deque<Sentence*> sentences;
    std::string currentSentence;
    std::string typed;  // the part of the sentence shown so far
    std::optional<engine::RoutineHandle> routine;
    bool m_isTyping = false;
};
