#pragma once
// On every pooled template and copy: sends its object back to its key's pool `timer` seconds of
// game time after each activation, or at once through ToPool.
#include <string>

#include "engine/core/Behaviour.h"

class PoolSupporter final : public engine::Behaviour {
public:
    float timer = 0;  // seconds of game time from activation to the automatic return
    std::string key;  // the pool key; every template of one key carries the same

    // Cancels the automatic return and returns the object now.
    void ToPool();
    void ReturnToPool(const std::string& key);
    engine::Routine AutoReturn_IE();

protected:
    void OnEnable() override;
};
