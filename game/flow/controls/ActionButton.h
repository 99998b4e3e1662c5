#pragma once
// An on-screen action button: its click event is bound in the scene to OnButtonClick.
#include "engine/core/Behaviour.h"

class ActionButton : public engine::Behaviour {
public:
    virtual void OnButtonClick() = 0;
};
