/*
 * Copies a guest profile and describes it as text.
 */
#include "game/flow/PlayerData.h"

namespace Vantrix {

// The id is set to absent explicitly, or the member's default "guest-01" would apply. The three
// purchase lists are shared pointers, so an item added through the copy shows in the source too.
// Assignment differs: it takes over the id as well.
PlayerData::PlayerData(const PlayerData& p)
    : _playerId(std::nullopt),
      _currentSkinId(p._currentSkinId),
      _currentWalkingId(p._currentWalkingId),
      _currentRunningId(p._currentRunningId),
      _currentCoin(p._currentCoin),
      _currentDiamond(p._currentDiamond),
      userName(p.userName),
      isGuest(p.isGuest),
      _musicVolumeSettings(p._musicVolumeSettings),
      _soundFXVolumeSettings(p._soundFXVolumeSettings),
      _qualitySettingsIndex(p._qualitySettingsIndex),
      _joystickSettings(p._joystickSettings),
      _isNotificationOn(p._isNotificationOn),
      _isLiked(p._isLiked),
      _isRated(p._isRated),
      _highTravel(p._highTravel),
      _hightCoinEarned(p._hightCoinEarned),
      _highDiamondEarned(p._highDiamondEarned),
      _purchasedWalkingAnims(p._purchasedWalkingAnims),
      _purchasedRunningAnims(p._purchasedRunningAnims),
      _purchasedCharacterSkin(p._purchasedCharacterSkin) {}

std::string PlayerData::ToString() const {
    // An absent id prints as nothing after the label.
    return "player id: " + _playerId.value_or("") + "\nPlayer current skin ID: " + std::to_string(_currentSkinId);
}

}  // namespace Vantrix
