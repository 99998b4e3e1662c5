#pragma once
// A control that raises onClick when a press that began on it is released over it.
#include "engine/data/SceneEvent.h"
#include "engine/ui/Control.h"

namespace engine {

class Button final : public Control, public IPointerClickHandler {
public:
    SceneEvent onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
