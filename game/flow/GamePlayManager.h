#pragma once
// One game of the play scene: resets the counters and starts the intro on its first frame, then,
// when the intro ends, shows the how-to-play panel in the very first game, counts "READY" and
// "GO!", and runs the clock down in steps of 0.05 s of game time. The clock running out or
// GamePlaySuccess ends the game once and hands over to the ending sequence.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "game/flow/GamePlayState.h"

class GamePlayManager final : public engine::Behaviour {
public:
    static inline engine::StaticRef<GamePlayManager> Instance;

    // Raised at each tick with the seconds left.
    static inline engine::ProcessLocal<engine::Multicast<float>> OnUpdateCurrentGamePlayTime{
        engine::Multicast<float>([](float) {})};
    // Raised with "READY", then "GO!".
    static inline engine::ProcessLocal<engine::Multicast<std::string>> OnShowReadyTime{
        engine::Multicast<std::string>([](std::string) {})};
    // Raised when the countdown is over.
    static inline engine::ProcessLocal<engine::Multicast<>> OnShowReadyTimeSuccess{engine::Multicast<>([] {})};
    // An earth-and-meteor sequence slot of the game's state, empty by default. The ending sequence
    // plays the one the ending tracker selects (GameEndingManager's); nothing sets or reads this.
    static inline engine::ProcessLocal<std::function<engine::Task<>()>> OnShowEarthAndMeteoriCutScene;

    bool isKeptAcrossScenes = false;
    float gamePlayTime = 60;

    ::GamePlayState GamePlayState() const { return gamePlayState; }
    void SetGamePlayState(::GamePlayState state) { gamePlayState = state; }

    // Starts the clock (once per game: a second call changes nothing), shows the banner and starts
    // the in-game music.
    void GamePlayBegin();
    // Ends the game from outside the clock; a game that has already ended stays as it is.
    void GamePlaySuccess();

    // The clock's value: the play time until the clock starts, then the seconds left.
    float SecondsLeft() const { return m_secondsLeft; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowCutScene();
    engine::Routine GamePlayTimer_IE();
    engine::Routine ReadyTime_IE();

    ::GamePlayState gamePlayState = ::GamePlayState::FirstCutScene;
    bool m_HasBegun = false;
    float m_secondsLeft = 0;
};
