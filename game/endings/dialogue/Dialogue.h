#pragma once
// The script of a cut scene: speaker turns of sentences, each sentence with the scene actions it
// starts, and the event raised when the dialogue ends or is skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/SceneEvent.h"
#include "engine/render/Sprite.h"

struct Sentence {
    std::string sentence;
    engine::SceneEvent currentEvent;  // raised before the sentence's first letter shows
};

struct Dialog {
    std::string talkerName;
    std::shared_ptr<engine::Sprite> talkerAvatar;
    std::vector<Sentence> sentences;
};

struct Dialogue {
    std::vector<Dialog> dialogs;
    engine::SceneEvent successEvent;
};
