#pragma once
// The popup canvas's controller: on its first frame it shows the page of its type and hides the
// others, and it carries the actions the pages' buttons are bound to. ShowDialog sets m_Type right
// after making the copy, before that first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/screens/popup/PopupType.h"
#include "game/screens/popup/VantPopup.h"

namespace engine {
class TypeRegistry;
}

namespace Vantrix {

class PopupController final : public engine::Behaviour {
public:
    using PopupType = Vantrix::PopupType;

    std::vector<engine::Ref<VantPopup>> m_Pops;
    engine::Ref<engine::GameObject> m_ButtonClose;
    PopupType m_Type = PopupType::SIMPLE;
    bool isGift = false;

    // Destroys the whole popup copy.
    void OnClose();
    void CloseApplication();
    // Loads the active scene again at once, without the loading overlay.
    void ResetScene();
    // The store page, then quit.
    void UpdateClick();

protected:
    void Start() override { UpdateUI(); }

private:
    friend void RegisterPopupTypes(engine::TypeRegistry&);
    void UpdateUI();
    void OnRateButtonClick() {}
    void OnUpdateButtonClick() {}
};

}  // namespace Vantrix
