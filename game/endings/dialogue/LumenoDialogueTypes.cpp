/*
 * Binds the dialogue runner and its two assets to names in the engine's type registry.
 */
#include "game/endings/dialogue/LumenoDialogueTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/endings/dialogue/LumenoDialogueSystem.h"

namespace game {

void RegisterLumenoDialogueTypes(engine::TypeRegistry& r) {
    using namespace Lumeno::DialogueSystem;
    // A registered name is a string of its own: renaming the C++ member leaves it as it was.
    r.RegisterDataAsset<DialogSO>("Lumeno.DialogueSystem.DialogSO")
        .Field("talkerName", &DialogSO::talkerName)
        .Field("talkerAvatar", &DialogSO::talkerAvatar)
        .Field("sentences", &DialogSO::sentences);
    r.RegisterDataAsset<DialogueSO>("Lumeno.DialogueSystem.DialogueSO")
        .Field("message", &DialogueSO::message)
        .Field("parameter", &DialogueSO::parameter)
        .Field("dialogSOs", &DialogueSO::dialogSOs);
    // The queues, the typed text and the routine are run-time state and are not registered.
    // DisplayNextSentence is the one method registered by name here; StartDialogue is not.
    r.RegisterComponent<DialogueSystem>("Lumeno.DialogueSystem.DialogueSystem")
        .Field("isKeptAcrossScenes", &DialogueSystem::isKeptAcrossScenes)
        .Field("talkerName", &DialogueSystem::talkerName)
        .Field("talkerAvatar", &DialogueSystem::talkerAvatar)
        .Field("sentenceTxt", &DialogueSystem::sentenceTxt)
        .Field("dialoguePopup", &DialogueSystem::dialoguePopup)
        .Method("DisplayNextSentence", &DialogueSystem::DisplayNextSentence);
}

}  // namespace game
