#pragma once
// Picks the codec of a field from its C++ type. Supported: bool, int, float, double, std::string,
// Vector2/3/4, Color, Rect, registered enums and records, std::vector of any of these, Ref<T>,
// std::shared_ptr<T> (data assets, or assets with a registered loader) and SceneEvent.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/ContainerCodecs.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReferenceCodecs.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/SceneEventCodec.h"
#include "engine/data/ValueCodecs.h"

namespace engine {

namespace codec_traits {
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct RefTarget {
    using type = void;
};
template <class U>
struct RefTarget<Ref<U>> {
    using type = U;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class>
inline constexpr bool unsupported = false;
}  // namespace codec_traits

template <class V>
const FieldCodec& CodecFor() {
    using namespace codec_traits;
    if constexpr (std::is_same_v<V, bool>) return BoolCodec::Instance();
    else if constexpr (std::is_same_v<V, int>) return IntCodec::Instance();
    else if constexpr (std::is_same_v<V, float>) return FloatCodec::Instance();
    else if constexpr (std::is_same_v<V, double>) return DoubleCodec::Instance();
    else if constexpr (std::is_same_v<V, std::string>) return StringCodec::Instance();
    else if constexpr (std::is_same_v<V, Vector2>) return Vector2Codec::Instance();
    else if constexpr (std::is_same_v<V, Vector3>) return Vector3Codec::Instance();
    else if constexpr (std::is_same_v<V, Vector4>) return Vector4Codec::Instance();
    else if constexpr (std::is_same_v<V, Color>) return ColorCodec::Instance();
    else if constexpr (std::is_same_v<V, Rect>) return RectCodec::Instance();
    else if constexpr (std::is_same_v<V, SceneEvent>) return SceneEventCodec::Instance();
    else if constexpr (std::is_enum_v<V>) return EnumCodec<V>::Instance();
    else if constexpr (IsVector<V>::value) return VectorCodec<typename V::value_type>::Instance();
    else if constexpr (!std::is_void_v<typename RefTarget<V>::type>) {
        static_assert(std::is_base_of_v<Object, typename RefTarget<V>::type>, "Ref fields refer to engine objects");
        return RefCodec<typename RefTarget<V>::type>::Instance();
    } else if constexpr (IsSharedPtr<V>::value) {
        using T = typename V::element_type;
        if constexpr (std::is_base_of_v<DataAsset, T>) return DataAssetCodec<T>::Instance();
        else return AssetCodec<T>::Instance();
    } else if constexpr (std::is_class_v<V> && !std::is_base_of_v<Object, V> && std::is_default_constructible_v<V>) {
        return RecordCodec<V>::Instance();
    } else {
        static_assert(unsupported<V>, "this field type cannot be serialized; see engine/data/Codecs.h");
    }
}

}  // namespace engine
