/*
 * Keeps the sound names together as compile-time constants that are used without creating an
 * object, so callers write GameConfig::READY instead of a literal. Case, spaces and hyphens are
 * all part of a name.
 */
#pragma once
// The sound names every caller of the sound manager passes; matched exactly against its sound table.

class GameConfig {
public:
    // Not interchangeable with HOME_BGM below: one holds "BGM home", the other "home bgm".
    // BGM_INGAME and INGAME differ in the same way.
    static constexpr const char* BGM_HOME = "BGM home";
    static constexpr const char* BGM_INGAME = "BGM ingame";
    static constexpr const char* PRESTART_CUTSCENE = "pre-start-cut-scene";
    static constexpr const char* BGM_ENDING = "bgm ending";
    static constexpr const char* DIE = "Die";
    static constexpr const char* END_TIME = "end time";
    static constexpr const char* GUN = "Gun";
    static constexpr const char* HEAVEN = "heaven";
    static constexpr const char* HOME_BGM = "home bgm";
    static constexpr const char* INGAME = "ingame";
    static constexpr const char* KISS = "Kiss";
    static constexpr const char* MELEE_BAT = "Melee swing bat";
    static constexpr const char* NOTI = "noti";
    static constexpr const char* PLAY = "play";
    // A name of its own, although PRESTART_CUTSCENE begins with the same text.
    static constexpr const char* PRESTART = "pre-start";
    static constexpr const char* PUNCH = "Punch";
    static constexpr const char* RADAR_COUNTDOWN = "Radar countdown";
    static constexpr const char* READY = "ready";
    static constexpr const char* SLAP = "slap";
    static constexpr const char* METEORI_TRAIL = "METEORI_TRAIL";
    static constexpr const char* DATE = "DATE";
    // Played twice on a full trip, at take-off and again on landing.
    static constexpr const char* SPACEROCKET = "SPACEROCKET";
    static constexpr const char* EARTH_EXPLOSION = "EARTH_EXPLOSION";
    static constexpr const char* UNLOCK_NEW_ENDING = "unlock new ending";
    static constexpr const char* CAR_PUNCH = "CAR_PUNCH";
    static constexpr const char* TAP = "Tap";
};
