#pragma once
// The framework's guest profile (Vantrix.PlayerData) in the .NET binary format, fields in their
// declared order. Arrays that one record shares stay one object in the file.
#include <memory>

#include "engine/storage/NrbfValue.h"
#include "game/flow/PlayerData.h"

namespace Vantrix {

class PlayerDataRecord {
public:
    static engine::NrbfValue ToNrbf(const PlayerData& data);
    // Null when the root is another class; throws engine::NrbfError when a member is missing or of
    // another type. A shared pointer, since the record's copy drops its id.
    static std::shared_ptr<PlayerData> FromNrbf(const engine::NrbfValue& root);
};

}  // namespace Vantrix
