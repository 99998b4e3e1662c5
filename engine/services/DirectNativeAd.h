#pragma once
// A loaded native ad of the direct network: its images, texts and rating from the local
// inventory, the registration of the scene objects that show them, and its paid event. The first
// successful registration counts as its impression.
#include <memory>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/services/AdCreative.h"
#include "engine/services/AdTypes.h"

namespace engine {

class GameObject;
class Texture2D;
class DirectNativeAdLoader;

class DirectNativeAd : public std::enable_shared_from_this<DirectNativeAd> {
public:
    DirectNativeAd(AdCreative creative, std::string sourceName, AdValue paidPerImpression,
                   std::shared_ptr<DirectNativeAdLoader> loader);

    Multicast<AdValue> OnPaidEvent;

    std::shared_ptr<Texture2D> GetIconTexture() const { return creative_.icon; }
    std::shared_ptr<Texture2D> GetAdChoicesLogoTexture() const { return creative_.adChoices; }
    std::string GetHeadlineText() const { return creative_.headline; }
    std::string GetCallToActionText() const { return creative_.callToAction; }
    std::string GetBodyText() const { return creative_.body; }
    std::string GetAdvertiserText() const { return creative_.advertiser; }
    double GetStarRating() const { return creative_.starRating; }
    // The name of the source that filled the ad; empty when none is known.
    std::string AdSourceName() const { return sourceName_; }

    // Each is false for a missing object.
    bool RegisterIconImageGameObject(GameObject* object) { return Register(object); }
    bool RegisterAdChoicesLogoGameObject(GameObject* object) { return Register(object); }
    bool RegisterHeadlineTextGameObject(GameObject* object) { return Register(object); }
    bool RegisterBodyTextGameObject(GameObject* object) { return Register(object); }
    bool RegisterCallToActionGameObject(GameObject* object) { return Register(object); }

    int Impressions() const { return impressions_; }

private:
    bool Register(GameObject* object);
    AdCreative creative_;
    std::string sourceName_;
    AdValue paid_;
    std::shared_ptr<DirectNativeAdLoader> loader_;  // its impression and click events
    int impressions_ = 0;
};

}  // namespace engine
