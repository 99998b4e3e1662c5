#pragma once
// The ad manager's two scene choices.

// Which mediation network the ad manager uses.
enum class Mediation { MaxSDK = 0, Ironsource = 1 };

// Where the minimum time between two interstitials comes from.
enum class InterCappingType { Custom = 0, Firebase = 1 };
