#pragma once
// Shared static helpers of the game: cached waits, number texts, reachability and the player file.
#include <optional>
#include <string>

#include "engine/routine/Waits.h"
#include "game/flow/UserData.h"

namespace Lumeno {

class GameUtility {
public:
    // One shared wait of `time` seconds of game time per distinct duration; never trimmed.
    static const engine::WaitSeconds& GetWait(float time);

    // Abbreviated number text: 1500 with one decimal is "1.5K" (the culture's decimal separator).
    // Values below 1000, negative values and zero are written whole, without suffix. Throws
    // std::out_of_range when a suffix applies and `afterDot` is outside 0..15. Infinite and
    // not-a-number values give the empty string, logged as an error.
    static std::string SimpleText(double _money, int afterDot);

    // True when the platform reports any network reachability.
    static bool InternetReachable();

    // Writes the record whole to the player file; a failed write leaves the previous file whole.
    static void SavePlayerData(const UserData& data);
    // The record in the player file, a fresh one when there is no file, nothing when the file holds
    // another class, cannot be read, or its folder cannot be examined (the reason is logged).
    static std::optional<UserData> LoadPlayerData();

    static std::string PlayerFilePath();
};

}  // namespace Lumeno
