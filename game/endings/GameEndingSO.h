#pragma once
// An authored ending record: one per ending and one per earth-and-meteor outcome.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"
#include "game/endings/Condition.h"

class GameEndingSO final : public engine::DataAsset {
public:
    std::string endingName;  // also the very string saved in "UnlockedEndings"
    std::string hint;
    std::shared_ptr<engine::Sprite> endListIcon;
    bool lockEnd = false;  // the ending choice does not test this entry
    std::vector<Condition> conditions;

    // Every condition holds, tested in order up to the first that fails; none gives true.
    bool IsSuccess() const;
};
