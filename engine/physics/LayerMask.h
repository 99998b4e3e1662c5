#pragma once
// The 32 layers by name (assets/config/layers.json) and bit masks of them for queries.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}  // NOLINT: a mask reads as its bits
    constexpr operator int() const { return value; }  // NOLINT

    // The layer's index, -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or an index outside 0-31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and is logged as a warning.
    static int GetMask(const std::vector<std::string>& names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask(std::vector<std::string>{std::string(names)...});
    }
};

}  // namespace engine
