#pragma once
// The clock display of the in-game overlay: the seconds left ("00.00" in the culture's decimal
// separator, red below 15) and the countdown word, which pops out over 0.45 s.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class GamePlayTimer final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timerTxt;
    engine::Ref<engine::Text> readyTimeTxt;

    void UpdateTimer(float _time);
    void UpdateReadyTime(std::string _str);
    void SuccessReadyTime();

    // The clock's text: at least two digits, exactly two decimals, the culture's separator.
    static std::string FormatSeconds(float seconds, char decimalSeparator);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
