#pragma once
// The saved player record, written whole to the player file.
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/NrbfValue.h"

class UserData {
public:
    double playerMoney = 10.0;
    std::optional<std::string> playerName = "You";
    int playerRanking = 15015;
    bool firstInGame = true;
    bool isAgree = false;
    bool isFirstOOA = true;
    float timeScale = 1.0f;
    int numGameLose = 0;
    int gameIndex = 1;
    int waveIndex = 0;
    // Present and empty in a fresh record; a file may hold an absent array or absent entries.
    std::optional<std::vector<std::optional<std::string>>> unlockEndings = std::vector<std::optional<std::string>>{};
    bool soundOn = true;
    bool vibrateOn = true;
    bool musicOn = true;
    float soundVolume = 0.5f;

    bool operator==(const UserData&) const = default;

    // The record as the binary format's class graph, members in declaration order.
    engine::NrbfValue ToNrbf() const;
    // The record held by a read graph; nullopt when the root is not a "UserData" class.
    // Throws engine::NrbfError when it is one but a member is missing or of another type.
    static std::optional<UserData> FromNrbf(const engine::NrbfValue& root);
};
