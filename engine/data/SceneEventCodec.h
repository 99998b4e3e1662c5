#pragma once
// A SceneEvent in data: an array of {"target": reference, "method": name, "arg": constant}.
// Listeners added by code are not data: they are neither written nor copied.
#include "engine/data/FieldCodec.h"

namespace engine {

class SceneEventCodec final : public FieldCodec {
public:
    static const SceneEventCodec& Instance();
    std::string TypeName() const override { return "event"; }
    void Read(const Json& value, void* field, ReadContext& ctx) const override;
    Json Write(const void* field, const WriteContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;
};

}  // namespace engine
