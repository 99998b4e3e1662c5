#pragma once
// Codecs of the plain value types: bool, int, float, double, string, vectors, colours, rectangles.
#include <string>

#include "engine/core/Math.h"
#include "engine/data/FieldCodec.h"

namespace engine {

template <class V>
class PlainCodec : public FieldCodec {
public:
    void Copy(const void* from, void* to, const CopyContext&) const override {
        *static_cast<V*>(to) = *static_cast<const V*>(from);
    }
};

#define ENGINE_VALUE_CODEC(Name, V)                                             \
    class Name final : public PlainCodec<V> {                                   \
    public:                                                                     \
        static const Name& Instance();                                          \
        std::string TypeName() const override;                                  \
        void Read(const Json& value, void* field, ReadContext& ctx) const override; \
        Json Write(const void* field, const WriteContext& ctx) const override;  \
    };

ENGINE_VALUE_CODEC(BoolCodec, bool)
ENGINE_VALUE_CODEC(IntCodec, int)
ENGINE_VALUE_CODEC(FloatCodec, float)
ENGINE_VALUE_CODEC(DoubleCodec, double)
ENGINE_VALUE_CODEC(StringCodec, std::string)
ENGINE_VALUE_CODEC(Vector2Codec, Vector2)
ENGINE_VALUE_CODEC(Vector3Codec, Vector3)
ENGINE_VALUE_CODEC(Vector4Codec, Vector4)
ENGINE_VALUE_CODEC(ColorCodec, Color)
ENGINE_VALUE_CODEC(RectCodec, Rect)

#undef ENGINE_VALUE_CODEC

// Reads a JSON number as a float, failing when it is not a finite number in float range.
float ReadFloat(const Json& value, const ReadContext& ctx);

}  // namespace engine
