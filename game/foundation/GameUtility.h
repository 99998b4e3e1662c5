#pragma once
// Shared static helpers of the game: cached waits, and the player file.
#include <optional>
#include <string>

#include "engine/routine/Waits.h"
#include "game/flow/UserData.h"

namespace Lumeno {

class GameUtility {
public:
    // One shared wait of `time` seconds of game time per distinct duration.
    static const engine::WaitSeconds& GetWait(float time);

    // Writes the record whole to the player file; a failed write leaves the previous file whole.
    static void SavePlayerData(const UserData& data);
    // The record in the player file, a fresh one when there is no file, nothing when the file holds
    // another class or cannot be read (the reason is logged).
    static std::optional<UserData> LoadPlayerData();

    static std::string PlayerFilePath();
};

}  // namespace Lumeno
