/*
 * Steps through a dialogue asset with queues that Start creates. StartDialogue queues the turns,
 * DisplayNextSentence advances them, and EndDialogue hands the result to OnSuccessDialogue. The
 * shown asset and its queued turns are held by shared pointers and the sentences are copied into
 * their queue, so the runner itself keeps alive what it still needs.
 */
#include "game/endings/dialogue/LumenoDialogueSystem.h"

#include <stdexcept>
#include <utility>

#include "game/endings/dialogue/TypewriterText.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/SingletonRule.h"

namespace Lumeno::DialogueSystem {

namespace {
constexpr float kLetterSeconds = 0.1f;
}  // namespace

void DialogueSystem::Awake() { SingletonRule::Apply(*this, Instance, isKeptAcrossScenes); }

void DialogueSystem::Start() {
    dialogSOs.emplace();
    sentences.emplace();
}

void DialogueSystem::StartDialogue(std::shared_ptr<DialogueSO> dialogueSO) {
    // Both checks come before anything is changed, so a refused start leaves the dialogue being
    // shown as it is.
    if (!dialogSOs || !sentences)
        throw std::logic_error("Lumeno.DialogueSystem: a dialogue started before the runner's first frame");
    if (!dialogueSO) throw std::invalid_argument("Lumeno.DialogueSystem: no dialogue to start");
    dialogSOs->clear();
    sentences->clear();
    if (routine) {
        StopRoutine(*routine);
        routine.reset();
    }
    m_isTyping = false;
    m_dialogueSO = std::move(dialogueSO);
    for (const std::shared_ptr<DialogSO>& dialogSO : m_dialogueSO->dialogSOs) dialogSOs->push_back(dialogSO);
    if (dialoguePopup) dialoguePopup->SetActive(true);
    DisplayNextSentence();
}

void DialogueSystem::DisplayNextSentence() {
    if (!m_dialogueSO) return;  // a tap on a popup with nothing shown
    if (routine) {
        sentenceTxt->SetText(currentSentence);
        StopRoutine(*routine);
        routine.reset();
        m_isTyping = false;
        return;
    }
    // The turn's sentences are used up: the next turn is loaded and its first sentence shown in
    // the same tap. A turn without sentences falls through to the one after it, and with no turn
    // left the dialogue ends.
    if (sentences->empty()) {
        if (!dialogSOs->empty()) {
            const std::shared_ptr<DialogSO> next = dialogSOs->front();
            dialogSOs->pop_front();
            if (!next) throw std::runtime_error("Lumeno.DialogueSystem: the dialogue names an empty turn");
            StartDialog(*next);
        } else {
            EndDialogue();
        }
        return;
    }
    // The queue holds a copy, so moving from it leaves the asset's text whole for another showing.
    currentSentence = std::move(sentences->front());
    sentences->pop_front();
    m_isTyping = true;
    engine::RoutineHandle handle = StartRoutine(TypeSentence());
    if (m_isTyping) routine = handle;  // an empty sentence is typed out inside the start call
}

void DialogueSystem::StartDialog(const DialogSO& dialogSO) {
    for (const std::string& sentence : dialogSO.sentences) sentences->push_back(sentence);
    if (talkerAvatar) talkerAvatar->SetSprite(dialogSO.talkerAvatar);
    if (talkerName) talkerName->SetText(dialogSO.talkerName);
    DisplayNextSentence();
}

engine::Routine DialogueSystem::TypeSentence() {
    sentenceTxt->SetText("");
    const engine::WaitSeconds& letter = Lumeno::GameUtility::GetWait(kLetterSeconds);
    co_await DialogueTyping::TypeInto(*sentenceTxt, typed, currentSentence, letter);
    m_isTyping = false;
    // Without a handle the next tap moves on instead of completing the sentence.
    routine.reset();
}

void DialogueSystem::EndDialogue() {
    // Cleared first, so a handler may start the next dialogue.
    const std::shared_ptr<DialogueSO> ended = std::exchange(m_dialogueSO, nullptr);
    // Hidden before the handler runs, since hiding it afterwards would close the popup of a
    // dialogue that the handler starts.
    if (dialoguePopup) dialoguePopup->SetActive(false);
    if (*OnSuccessDialogue) (*OnSuccessDialogue)(ended->message, ended->parameter);
}

}  // namespace Lumeno::DialogueSystem
