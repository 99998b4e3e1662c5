#include "game/flow/MapController.h"

void MapController::ShowMap(bool _isShow) {
    if (engine::GameObject* bg = background.Get()) bg->SetActive(_isShow);
    if (_isShow)
        inMapEvent.Invoke();
    else
        outMapEvent.Invoke();
}
