#pragma once
// One page of the popup canvas: the kind of popup it shows and whether the close button goes with it.
#include "engine/core/Behaviour.h"
#include "game/screens/popup/PopupType.h"

namespace Vantrix {

class VantPopup final : public engine::Behaviour {
public:
    PopupType type = PopupType::SIMPLE;
    bool isCloseable = true;
};

}  // namespace Vantrix
