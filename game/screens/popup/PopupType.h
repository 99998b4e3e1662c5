#pragma once
// The kinds of popup the popup canvas shows, stored as an int.

namespace Vantrix {

enum class PopupType : int {
    SIMPLE = 0,
    LACK_OF_RESOURCE = 1,
    PROGRESS = 2,
    CONFIRM_PURCHASED = 3,
    BONUS = 4,
    REWARD = 5,
    RATE = 6,
    UPDATE = 7,
    CONNECTION_REQUIRED = 8,
};

}  // namespace Vantrix
