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

    // The clock's text: at least two digits, exactly two decimals, the culture's separator (which
    // may take several bytes: U+066B in ps_AF).
    static std::string FormatSeconds(float seconds, const std::string& decimalSeparator);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The culture does not change while the game runs: asking the C library for it on every tick
    // would make and free a locale each time.
    std::string decimalSeparator = ".";
};
