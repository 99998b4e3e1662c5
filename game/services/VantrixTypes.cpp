/*
 * Describes the online manager's fields and methods to a type registry under string names, then
 * hands the same registry to the popup and decoration registrations.
 */
#include "game/services/VantrixTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/foundation/decorations/DecorationTypes.h"
#include "game/screens/popup/PopupTypes.h"
#include "game/services/VantrixManager.h"

namespace Vantrix {

void RegisterVantrixTypes(engine::TypeRegistry& r) {
    // The string is the registered name and stands apart from the C++ identifier, so renaming the
    // class does not change it.
    r.RegisterComponent<VantrixManager>("Vantrix.VantrixManager")
        .Field("isKeptAcrossScenes", &VantrixManager::isKeptAcrossScenes)
        .Field("m_TestMode", &VantrixManager::m_TestMode)
        .Method("ShowUpdatePopup", &VantrixManager::ShowUpdatePopup)
        .Method("ShowRatePopup", &VantrixManager::ShowRatePopup)
        .Method("ShowMessageDialog", &VantrixManager::ShowMessageDialog);
    RegisterPopupTypes(r);
    Lumeno::RegisterDecorationTypes(r);
}

}  // namespace Vantrix
