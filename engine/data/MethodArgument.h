#pragma once
// The constant argument a scene-bound event passes to a method: nothing, a bool, an int, a float,
// a string or an object reference.
#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

enum class ArgumentKind { None, Bool, Int, Float, String, Object };

using MethodArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

inline ArgumentKind KindOf(const MethodArgument& a) { return static_cast<ArgumentKind>(a.index()); }

const char* ArgumentKindName(ArgumentKind kind);

}  // namespace engine
