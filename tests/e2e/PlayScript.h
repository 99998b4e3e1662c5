#pragma once
// Pieces of the scripted plays after GO, each a list of --input actions (docs/input.md), as the
// ending plays of docs/endings.md write them: the figure starts in the middle of Map_1, the
// laboratory 3 right, the rocket 14 left.
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace play_script {

using nlohmann::json;

inline json Walk(double at, double direction, double seconds) {
    return json::array({{{"at", at}, {"action", "joystick"}, {"direction", {direction, 0}}, {"duration", seconds}}});
}
inline json Press(double at, const char* key) {
    return json::array({{{"at", at}, {"action", "key"}, {"key", key}}});
}
// `count` punches 0.6 s apart (the hand's cooldown is 0.5 s).
inline json Punches(double at, int count) {
    json a = json::array();
    for (int i = 0; i < count; ++i) a.push_back({{"at", at + 0.6 * i}, {"action", "key"}, {"key", "J"}});
    return a;
}
inline json Script(std::initializer_list<json> parts) {
    json all = json::array();
    for (const json& part : parts)
        for (const json& action : part) all.push_back(action);
    return all;
}

// Break the laboratory (six punches), step off the radar it releases and back onto it: the bomb
// button is live from at + 7.
inline json TakeTheRadar(double at) {
    return Script({Walk(at, 1, 0.3), Punches(at + 0.5, 7), Walk(at + 4.8, -1, 0.5), Walk(at + 5.6, 1, 0.8)});
}

// Walk left into the rocket: shove the woman into the soldier and punch both down (he strikes
// back); with him dead his barrier is gone and the figure boards about kBoard seconds after `at`
// (from the start; `extra` seconds more from further right). The space map opens 1.5 s later.
constexpr double kBoard = 5.1;
inline json BoardTheRocket(double at, double extra = 0) {
    return Script({Walk(at, -1, kBoard + extra + 0.5), Punches(at + 1.2 + extra, 5)});
}

}  // namespace play_script
