#pragma once
// The utility library's dialogue runner, on data assets. It shows a dialogue like the game's own
// runner (one sentence at a time, typed at 0.1 s of game time per UTF-16 unit, a tap completing a
// sentence being typed, else moving on) but plays no sound, raises no sentence events, has no
// triangle and no skip, and at the end hides the popup and hands the dialogue's message and
// parameter to OnSuccessDialogue, when it has a handler.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/dialogue/LumenoDialogueSO.h"

namespace Lumeno::DialogueSystem {

class DialogueSystem final : public engine::Behaviour {
public:
    static inline engine::StaticRef<DialogueSystem> Instance;
    // Called with the ended dialogue's message and parameter; none by default.
    static inline engine::ProcessLocal<std::function<void(const std::string&, const std::string&)>> OnSuccessDialogue;

    bool isKeptAcrossScenes = false;
    engine::Ref<engine::Text> talkerName;
    engine::Ref<engine::Image> talkerAvatar;
    engine::Ref<engine::Text> sentenceTxt;
    engine::Ref<engine::GameObject> dialoguePopup;

    // The queues are made on the runner's first frame: a start before it throws.
    void StartDialogue(std::shared_ptr<DialogueSO> dialogueSO);
    void DisplayNextSentence();

    bool IsTyping() const { return routine.has_value(); }
    bool IsShowing() const { return m_dialogueSO != nullptr; }
    const std::string& CurrentSentence() const { return currentSentence; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StartDialog(const DialogSO& dialogSO);
    // Types `currentSentence` letter by letter; it stays unchanged while the routine runs.
    engine::Routine TypeSentence();
    void EndDialogue();

    std::shared_ptr<DialogueSO> m_dialogueSO;  // the dialogue shown; empty when none is
    std::optional<std::deque<std::shared_ptr<DialogSO>>> dialogSOs;
    std::optional<std::deque<std::string>> sentences;
    std::string currentSentence;
    std::string typed;  // the part of the sentence shown so far
    std::optional<engine::RoutineHandle> routine;
    bool m_isTyping = false;
};

}  // namespace Lumeno::DialogueSystem
