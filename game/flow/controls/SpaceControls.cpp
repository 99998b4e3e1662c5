/*
 * Hides a set of buttons and shows a hint when the space map begins, and reverses this on the
 * meteor map. OnSpace records which buttons were active and OnMeteori reads that record by the
 * same index, so the order of hiddenInSpace must not change in between.
 */
#include "game/flow/controls/SpaceControls.h"

#include "game/foundation/EventManager.h"

void SpaceControls::OnEnable() {
    EventManager::OnChangeToSpaceMap->Add(this, &SpaceControls::OnSpace);
    EventManager::OnChangeToMeteoriMap->Add(this, &SpaceControls::OnMeteori);
}

void SpaceControls::OnDisable() {
    EventManager::OnChangeToSpaceMap->Remove(this, &SpaceControls::OnSpace);
    EventManager::OnChangeToMeteoriMap->Remove(this, &SpaceControls::OnMeteori);
}

void SpaceControls::OnSpace() {
    wasShown_.clear();
    for (auto& button : hiddenInSpace) {
        engine::GameObject* g = button.Get();
        // An unset button also gets an entry, to keep the indices aligned. The state has to be
        // read before SetActive(false) overwrites it.
        wasShown_.push_back(g && g->ActiveSelf());
        if (g) g->SetActive(false);
    }
    if (engine::GameObject* hint = steerHint.Get()) hint->SetActive(true);
}

void SpaceControls::OnMeteori() {
    if (engine::GameObject* hint = steerHint.Get()) hint->SetActive(false);
    // Without an earlier OnSpace the record is empty and no button is touched.
    for (size_t i = 0; i < hiddenInSpace.size() && i < wasShown_.size(); ++i)
        if (engine::GameObject* g = hiddenInSpace[i].Get(); g && wasShown_[i]) g->SetActive(true);
    wasShown_.clear();
}
