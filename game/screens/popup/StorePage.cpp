/*
 * Opens the store entry matching this application's own identifier through a market URL.
 */
#include "game/screens/popup/StorePage.h"

#include "engine/core/Application.h"

namespace Vantrix {

void OpenStorePage() { engine::Application::OpenURL("market://details?id=" + engine::Application::Identifier()); }

}  // namespace Vantrix
