/*
 * Builds sprites from shape documents and keeps those loaded by path. Load reduces the path to one
 * key, looks it up and, on a miss, reads and parses the file and passes the document to FromJson.
 * A sprite enters the cache only after all of that has succeeded, so a failed load is tried afresh
 * on the next call.
 */
#include "engine/render/Sprites.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "engine/data/JsonFile.h"
#include "engine/data/QuickJson.h"
#include "engine/render/ShapeRasterizer.h"

namespace engine {

namespace {

// Keyed by normalised path. The entries own their sprites, so a loaded sprite outlives the last
// renderer that shows it.
ProcessLocal<std::map<std::string, std::shared_ptr<Sprite>>> cache;

// Relative, '/'-separated and inside the assets folder; ".json" added when the name has none.
std::string NormalizedAssetPath(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute())
        throw std::runtime_error("sprite path '" + path + "' must be relative");
    // Different spellings must meet in one key: "a/../b" becomes "b", while "a/../../b" becomes
    // "../b" and is refused below.
    std::filesystem::path clean = p.lexically_normal();
    if (clean.empty() || *clean.begin() == "..")
        throw std::runtime_error("sprite path '" + path + "' leaves the assets folder");
    // A name with a dot in its last part, such as "tile.v2", already has an extension and gets no
    // suffix.
    if (clean.extension().empty()) clean += ".json";
    return clean.generic_string();
}

}  // namespace

std::shared_ptr<Sprite> Sprites::FromJson(const nlohmann::json& document, const std::string& name) {
    auto texture = ShapeRasterizer::Rasterize(document, name);
    float ppu = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
    if (auto it = document.find("pixelsPerUnit"); it != document.end()) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // numbers.
        if (!it->is_number() || !(it->get<float>() > 0))
            throw std::runtime_error(name + ": 'pixelsPerUnit' must be a number above 0");
        ppu = it->get<float>();
    }
    if (auto it = document.find("pivot"); it != document.end()) {
        // Only the shape is checked; fractions outside 0..1 are accepted and put the pivot outside
        // the picture.
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            throw std::runtime_error(name + ": 'pivot' must be [x, y] (fractions of the size)");
        pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    auto sprite = Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, pivot,
        ppu);
    sprite->name = name;
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Load(const std::string& path) {
    std::string key = NormalizedAssetPath(path);
    auto& sprites = cache.Value();
    if (auto it = sprites.find(key); it != sprites.end()) return it->second;
    std::string file = Application::AssetsPath() + "/" + key;
    std::string text;
    try {
        text = JsonFile::ReadText(file);
    } catch (const DataError&) {
        throw std::runtime_error("cannot open sprite '" + key + "' (" + file + ")");
    }
    std::optional<nlohmann::json> plain = ParsePlainJson(text);
    // The full parser runs only when the plain one returns nothing. Its last argument turns
    // exceptions off, so bad text comes back as a discarded value, tested next.
    nlohmann::json doc = plain ? std::move(*plain) : nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error("sprite '" + key + "' is not valid JSON");
    auto sprite = FromJson(doc, std::filesystem::path(key).stem().string());
    sprites.emplace(key, sprite);
    return sprite;
}

}  // namespace engine
