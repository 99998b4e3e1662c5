#pragma once
// One made-up advertisement of the local inventory: what a full-screen ad, a strip or a native
// view shows.
#include <memory>
#include <string>

namespace engine {

class Texture2D;

struct AdCreative {
    std::string advertiser;
    std::string headline;
    std::string body;
    std::string callToAction;
    double starRating = 0;
    std::string iconPath;       // a shape document under assets/
    std::string adChoicesPath;  // a shape document under assets/
    std::shared_ptr<Texture2D> icon;       // painted on first use; null when the path is empty
    std::shared_ptr<Texture2D> adChoices;
};

}  // namespace engine
