#pragma once
#include "engine/core/Behaviour.h"

// A marker for a character's hurt area; its contacts change nothing.
class HurtBox : public engine::Behaviour {
protected:
    void OnTriggerEnter2D(engine::Collider2D&) override {}
};
