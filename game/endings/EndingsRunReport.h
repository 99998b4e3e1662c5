#pragma once

namespace game {

// Adds to the run report the game's state, clock and counters while a game scene is active, and
// always the saved list of unlocked endings.
void AddEndingsReportSections();

}  // namespace game
