/*
 * Translates between layer names and indices, and builds bit masks from names. The names come from
 * a JSON file that is read on the first lookup and then kept in a table indexed by layer, where an
 * empty string marks an unnamed layer. Lookups by name scan that table, and GetMask sets one bit
 * for each name it finds.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;
using LayerNames = std::array<std::string, kLayerCount>;

// Reads {"layers": {"<index>": "<name>", ...}}. Bad entries are logged and skipped, so one typo
// does not take every other layer name with it.
LayerNames Load() {
    LayerNames names;
    const std::string path = Application::AssetsPath() + "/config/layers.json";
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("Layer names: cannot open " + path);
        return names;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("layers") || !doc["layers"].is_object()) {
        Debug::LogError("Layer names: " + path + " must be an object with a \"layers\" object");
        return names;
    }
    for (auto& [key, value] : doc["layers"].items()) {
        int index = -1;
        try {
            size_t used = 0;
            index = std::stoi(key, &used);
            // stoi stops at the first character that is not a digit: "12abc" gives 12 with used at
            // 2, so the whole key is refused. A key with no number, or one too large for int,
            // throws instead.
            if (used != key.size()) index = -1;
        } catch (const std::exception&) {
            index = -1;
        }
        if (index < 0 || index >= kLayerCount) {
            Debug::LogError("Layer names: " + path + ": layers." + key + ": the key must be a layer index 0-31");
            continue;
        }
        if (!value.is_string() || value.get<std::string>().empty()) {
            Debug::LogError("Layer names: " + path + ": layers." + key + ": the name must be a non-empty string");
            continue;
        }
        std::string name = value.get<std::string>();
        // The first layer to claim a name keeps it. Keys are visited in string order, so "10"
        // comes before "2" and would win a shared name.
        bool taken = false;
        for (int i = 0; i < kLayerCount; ++i)
            if (names[static_cast<size_t>(i)] == name) taken = true;
        if (taken) {
            Debug::LogError("Layer names: " + path + ": layers." + key + ": \"" + name + "\" names another layer too");
            continue;
        }
        names[static_cast<size_t>(index)] = std::move(name);
    }
    return names;
}

const LayerNames& Names() {
    // Per engine: each engine may point at its own assets folder.
    static ProcessLocal<std::optional<LayerNames>> cache;
    auto& value = cache.Value();
    // A failed load is kept too, as a table of empty names, so the error is logged once and the
    // file is not tried again.
    if (!value) value = Load();
    return *value;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarning("LayerMask::GetMask: no layer is named \"" + name + "\"");
            continue;
        }
        // Layers 3 and 5 give 8 | 32 = 40. The shift is unsigned so that layer 31 can reach the
        // top bit, which makes the mask negative.
        mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

}  // namespace engine
