/*
 * Steps through a dialogue with two queues, one of speaker turns and one of the current turn's
 * sentences. DisplayNextSentence is the single step: it completes a sentence being typed, shows
 * the next one, loads the next turn through StartDialog, or ends the dialogue. A stored routine
 * handle means that typing is under way. The queues hold pointers into the caller's Dialogue, so
 * its vectors must not change while it is shown.
 */
#include "game/endings/dialogue/DialogueSystem.h"

#include "engine/tween/Tweens.h"
#include "game/endings/GameSounds.h"
#include "game/endings/dialogue/TypewriterText.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/SingletonRule.h"

namespace {
constexpr float kLetterSeconds = 0.1f;
constexpr float kTrianglePulseScale = 1.2f;
constexpr float kTrianglePulseSeconds = 0.35f;
}  // namespace

void DialogueSystem::Awake() { SingletonRule::Apply(*this, Instance, isKeptAcrossScenes); }

void DialogueSystem::Start() {
    if (triIcon)
        engine::Tweens::Scale(*triIcon, kTrianglePulseScale, kTrianglePulseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void DialogueSystem::StartDialogue(Dialogue& dialogue) {
    dialogs.clear();
    sentences.clear();
    // A routine left from the previous dialogue would go on typing into the same text.
    if (routine) {
        StopRoutine(*routine);
        routine.reset();
    }
    m_isTyping = false;
    m_dialogue = &dialogue;
    for (Dialog& dialog : dialogue.dialogs) dialogs.push_back(&dialog);
    if (dialoguePopup) dialoguePopup->SetActive(true);
    DisplayNextSentence();
}

void DialogueSystem::DisplayNextSentence() {
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    if (!m_dialogue) return;  // a tap on a popup with nothing shown
    if (routine) {
        sentenceTxt->SetText(currentSentence);
        StopRoutine(*routine);
        routine.reset();
        m_isTyping = false;
        if (triIcon) triIcon->GetGameObject().SetActive(true);
        return;
    }
    // With turns of 2 and 1 sentences, the start shows the first; once typing is done, further
    // taps show the second, load the other turn, and end the dialogue. A turn without sentences is
    // passed over by the nested call.
    if (sentences.empty()) {
        if (!dialogs.empty()) {
            Dialog* next = dialogs.front();
            dialogs.pop_front();
            StartDialog(*next);
        } else {
            EndDialogue();
        }
        return;
    }
    Sentence* next = sentences.front();
    sentences.pop_front();
    next->currentEvent.Invoke();
    if (!m_dialogue) return;  // the sentence's own event skipped the dialogue
    // Set before the start because TypeSentence runs up to its first wait inside StartRoutine.
    // Storing the handle of a routine that has already finished would make the next tap complete
    // the sentence instead of moving on.
    m_isTyping = true;
    currentSentence = next->sentence;
    engine::RoutineHandle handle = StartRoutine(TypeSentence());
    if (m_isTyping) routine = handle;  // an empty sentence is typed out inside the start call
}

void DialogueSystem::StartDialog(Dialog& dialog) {
    for (Sentence& sentence : dialog.sentences) sentences.push_back(&sentence);
    if (talkerAvatar) talkerAvatar->SetSprite(dialog.talkerAvatar);
    if (talkerName) talkerName->SetText(dialog.talkerName);
    DisplayNextSentence();
}

engine::Routine DialogueSystem::TypeSentence() {
    if (triIcon) triIcon->GetGameObject().SetActive(false);
    sentenceTxt->SetText("");
    const engine::WaitSeconds& letter = Lumeno::GameUtility::GetWait(kLetterSeconds);
    co_await DialogueTyping::TypeInto(*sentenceTxt, typed, currentSentence, letter);
    m_isTyping = false;
    routine.reset();
    if (triIcon) triIcon->GetGameObject().SetActive(true);
}

void DialogueSystem::StopDialogue() {
    if (!m_dialogue) return;
    EndDialogue();
}

void DialogueSystem::EndDialogue() {
    if (routine) {
        StopRoutine(*routine);
        routine.reset();
    }
    m_isTyping = false;
    Dialogue* ended = m_dialogue;
    // Cleared before the event, so a handler can start another dialogue and a repeated
    // StopDialogue does not raise it twice.
    m_dialogue = nullptr;
    if (dialoguePopup) dialoguePopup->SetActive(false);
    ended->successEvent.Invoke();
}
