/*
 * Builds a rotating list of ads from JSON and hands them out in turn. Parsing throws at the first
 * bad entry; the file loader catches that, logs it and falls back to one plain ad. Parsing only
 * stores image paths: the textures are loaded when an ad is handed out, and a failed one costs a
 * log line, not the ad.
 */
#include "engine/services/AdInventory.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprites.h"

namespace engine {
namespace {

// An optional key may be missing, which gives an empty string, but if present it must hold a
// string: an explicit null is refused.
std::string TextAt(const nlohmann::json& o, const char* key, const std::string& where, bool required) {
    if (!o.contains(key)) {
        if (required) throw std::runtime_error(where + ": missing \"" + key + "\"");
        return {};
    }
    if (!o.at(key).is_string()) throw std::runtime_error(where + "." + key + ": must be a string");
    return o.at(key).get<std::string>();
}

std::shared_ptr<Texture2D> Paint(const std::string& path) {
    if (path.empty()) return nullptr;
    try {
        return Sprites::Load(path)->Texture();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Ad inventory: ") + e.what());
        return nullptr;
    }
}

}  // namespace

AdInventory AdInventory::FromJson(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("creatives") || !document.at("creatives").is_array())
        throw std::runtime_error("needs an array \"creatives\"");
    AdInventory inventory;
    int index = 0;
    for (const auto& c : document.at("creatives")) {
        const std::string where = "creatives[" + std::to_string(index++) + "]";
        if (!c.is_object()) throw std::runtime_error(where + ": must be an object");
        AdCreative a;
        a.advertiser = TextAt(c, "advertiser", where, true);
        a.headline = TextAt(c, "headline", where, true);
        a.body = TextAt(c, "body", where, true);
        a.callToAction = TextAt(c, "callToAction", where, true);
        a.iconPath = TextAt(c, "icon", where, false);
        a.adChoicesPath = TextAt(c, "adChoices", where, false);
        if (c.contains("starRating")) {
            if (!c.at("starRating").is_number()) throw std::runtime_error(where + ".starRating: must be a number");
            a.starRating = c.at("starRating").get<double>();
        }
        inventory.creatives_.push_back(std::move(a));
    }
    if (inventory.creatives_.empty()) throw std::runtime_error("\"creatives\" is empty");
    return inventory;
}

AdInventory AdInventory::LoadFile(const std::string& assetsRelativePath) {
    const std::string path = Application::AssetsPath() + "/" + assetsRelativePath;
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot be read");
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) throw std::runtime_error("not valid JSON");
        return FromJson(doc);
    } catch (const std::exception& e) {
        Debug::LogError("Ad inventory " + path + ": " + e.what());
        AdInventory plain;
        // Filled by position, so the values must follow the field order of AdCreative; the empty
        // paths keep both textures null.
        plain.creatives_.push_back(AdCreative{"Advertiser", "Advertisement", "", "Open", 0, "", "", nullptr, nullptr});
        return plain;
    }
}

// The index wraps: with three ads it runs 0, 1, 2, 0. The modulo needs a non-empty list, hence the
// refusal of an empty array when parsing. The reference points into this inventory's own list.
const AdCreative& AdInventory::Next() {
    AdCreative& c = creatives_[next_];
    next_ = (next_ + 1) % creatives_.size();
    // A failed load leaves null here, so the image is tried again on this ad's next turn.
    if (!c.icon) c.icon = Paint(c.iconPath);
    if (!c.adChoices) c.adChoices = Paint(c.adChoicesPath);
    return c;
}

}  // namespace engine
