#pragma once
// The library runner's dialogue, authored as data assets: a dialogue names its speaker turns
// (each its own asset) and carries the message and parameter handed on when it ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Lumeno::DialogueSystem {

class DialogSO final : public engine::DataAsset {
public:
    std::string talkerName;
    std::shared_ptr<engine::Sprite> talkerAvatar;
    std::vector<std::string> sentences;
};

class DialogueSO final : public engine::DataAsset {
public:
    std::string message;
    std::string parameter;
    std::vector<std::shared_ptr<DialogSO>> dialogSOs;
};

}  // namespace Lumeno::DialogueSystem
