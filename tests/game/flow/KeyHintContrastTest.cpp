// Every key hint of the controls and the game canvas is light text on its own opaque dark backing,
// readable at a contrast of at least 4.5 : 1 whatever the world behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Turns one 0 to 255 sRGB channel into linear light by the WCAG formula: a straight line near
// black, a power curve above it. For example 128 gives c = 0.502 and a result of about 0.216,
// while 0 and 255 stay at 0 and 1.
double Channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const std::string& hex) {
    // Skips the leading # and reads two hex digits per channel, so at(1) takes characters 3 and 4,
    // the green pair. A string too short or without hex digits throws.
    auto at = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16); };
    return 0.2126 * Channel(at(0)) + 0.7152 * Channel(at(1)) + 0.0722 * Channel(at(2));
}
// The order of the two colours does not matter. The 0.05 terms keep black from dividing by zero:
// white on black gives 1.05 / 0.05 = 21.
double Contrast(const std::string& a, const std::string& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The result points into the given object, so the parsed document must outlive it. The contains
// check comes first because indexing a const json by a missing key is not allowed.
const json* Fields(const json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const auto& c : object["components"])
        if (c["type"] == type && c.contains("fields")) return &c["fields"];
    return nullptr;
}
// Walks depth first and goes on below a hint too.
void FindHints(const json& object, const std::string& path, std::vector<std::pair<std::string, const json*>>& out) {
    const std::string here = path + "/" + object.value("name", "");
    if (object.value("name", "") == "KeyHint") out.emplace_back(here, &object);
    if (object.contains("children"))
        for (const auto& child : object["children"]) FindHints(child, here, out);
}

TEST(KeyHintContrast, EveryHintIsReadableOnItsOwnBacking) {
    int hints = 0;
    for (const char* file : {"prefabs/controls/Controls.json", "prefabs/ui/GameCanvas.json"}) {
        std::ifstream in(std::string(ENGINE_SOURCE_ASSETS) + "/" + file);
        ASSERT_TRUE(in) << file;
        const json prefab = json::parse(in);
        std::vector<std::pair<std::string, const json*>> found;
        for (const auto& root : prefab["objects"]) FindHints(root, file, found);
        for (const auto& [path, hint] : found) {
            SCOPED_TRACE(path);
            const json* backing = Fields(*hint, "Image");
            ASSERT_NE(backing, nullptr) << "a hint has its own backing";
            const std::string back = backing->value("color", "");
            // Seven characters are # and six digits; a form with alpha digits or a missing colour
            // fails here, before Luminance cuts it up.
            ASSERT_EQ(back.size(), 7u) << "opaque: nothing behind shows through";
            const json& label = (*hint)["children"].at(0);
            const json* text = Fields(label, "Text");
            ASSERT_NE(text, nullptr);
            EXPECT_GE(Contrast(text->value("color", "#000000"), back), 4.5);
            ++hints;
        }
    }
    // Without this count the test would pass on prefabs in which no hint is found.
    EXPECT_GE(hints, 6) << "J, K, B, Esc on the options button, Enter on OK, Esc on Close";
}

}  // namespace
