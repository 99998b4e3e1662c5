/*
 * Hands the bus object to the shared singleton rule when it wakes, along with its instance slot
 * and keep flag.
 */
#include "game/foundation/EventManager.h"

#include "game/foundation/SingletonRule.h"

void EventManager::Awake() { SingletonRule::Apply(*this, Instance, isKeptAcrossScenes); }
