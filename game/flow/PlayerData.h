#pragma once
// The framework's guest profile record. This game neither saves nor loads it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrix {

class PlayerData {
public:
    std::optional<std::string> _playerId = "guest-01";
    int _currentSkinId = 1207;
    int _currentWalkingId = 1;
    int _currentRunningId = 2;
    int _currentCoin = 0;
    int _currentDiamond = 0;
    std::string userName;
    bool isGuest = true;
    float _musicVolumeSettings = 1.0f;
    float _soundFXVolumeSettings = 1.0f;
    int _qualitySettingsIndex = 2;
    int _joystickSettings = 1;
    bool _isNotificationOn = true;
    bool _isLiked = false;
    bool _isRated = false;
    int _highTravel = 0;
    int _hightCoinEarned = 0;
    int _highDiamondEarned = 0;
    // Shared, not copied, by the copy constructor.
    std::shared_ptr<std::vector<int>> _purchasedWalkingAnims = std::make_shared<std::vector<int>>(std::vector<int>{1});
    std::shared_ptr<std::vector<int>> _purchasedRunningAnims = std::make_shared<std::vector<int>>(std::vector<int>{2});
    std::shared_ptr<std::vector<int>> _purchasedCharacterSkin =
        std::make_shared<std::vector<int>>(std::vector<int>{1207});

    PlayerData() = default;
    // Copies every field but the id, which stays absent; the arrays are shared.
    PlayerData(const PlayerData& playerData);
    PlayerData& operator=(const PlayerData&) = default;

    std::string ToString() const;
};

}  // namespace Vantrix
