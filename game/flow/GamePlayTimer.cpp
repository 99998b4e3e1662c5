/*
 * Puts the game's clock and countdown on screen by listening to the events GamePlayManager raises.
 * While enabled, it turns the seconds of each tick into text with the separator fetched in Awake,
 * and shows each countdown word until the event that ends the countdown hides it.
 */
#include "game/flow/GamePlayTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GamePlayManager.h"

namespace {
constexpr float kRedBelow = 15.0f;
constexpr float kPopDuration = 0.45f;
}  // namespace

void GamePlayTimer::Awake() { decimalSeparator = engine::Application::DecimalSeparator(); }

void GamePlayTimer::OnEnable() {
    GamePlayManager::OnUpdateCurrentGamePlayTime->Add(this, &GamePlayTimer::UpdateTimer);
    GamePlayManager::OnShowReadyTime->Add(this, &GamePlayTimer::UpdateReadyTime);
    GamePlayManager::OnShowReadyTimeSuccess->Add(this, &GamePlayTimer::SuccessReadyTime);
}

// The events are static and outlive this object, so each Add in OnEnable needs its matching Remove
// here.
void GamePlayTimer::OnDisable() {
    GamePlayManager::OnUpdateCurrentGamePlayTime->Remove(this, &GamePlayTimer::UpdateTimer);
    GamePlayManager::OnShowReadyTime->Remove(this, &GamePlayTimer::UpdateReadyTime);
    GamePlayManager::OnShowReadyTimeSuccess->Remove(this, &GamePlayTimer::SuccessReadyTime);
}

std::string GamePlayTimer::FormatSeconds(float seconds, const std::string& decimalSeparator) {
    // Rounded to the nearest hundredth, halves away from zero.
    double hundredths = std::round(static_cast<double>(seconds) * 100.0);
    // The sign comes from the rounded value, so -0.001 gives "00.00" and not "-00.00".
    const bool negative = hundredths < 0;
    long long whole = static_cast<long long>(std::fabs(hundredths));
    char buffer[48];
    // 9.876 becomes 988 hundredths, then 988 / 100 = 9 and 988 % 100 = 88, giving "09.88".
    std::snprintf(buffer, sizeof buffer, "%s%02lld%s%02lld", negative ? "-" : "", whole / 100, decimalSeparator.c_str(),
                  whole % 100);
    return buffer;
}

void GamePlayTimer::UpdateTimer(float _time) {
    timerTxt->SetText(FormatSeconds(_time, decimalSeparator));
    if (_time < kRedBelow) timerTxt->color = engine::Color{1, 0, 0, 1};
}

void GamePlayTimer::UpdateReadyTime(std::string _str) {
    engine::Transform& word = readyTimeTxt->GetTransform();
    // Ends the previous word's shrinking, which would otherwise go on scaling the new word.
    engine::Tweens::Kill(word);
    word.SetLocalScale({1, 1, 1});
    readyTimeTxt->GetGameObject().SetActive(true);
    readyTimeTxt->SetText(std::move(_str));
    // InQuint starts slowly: halfway through, the word has lost only 1/32 of its size, so it stays
    // readable.
    engine::Tweens::Scale(word, 0.0f, kPopDuration).SetEase(engine::Ease::InQuint);
}

void GamePlayTimer::SuccessReadyTime() { readyTimeTxt->GetGameObject().SetActive(false); }
