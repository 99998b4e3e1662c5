#include "game/services/ServicesTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/services/AdChoices.h"
#include "game/services/AdmobConfigData.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GX_AdManager.h"
#include "game/services/IronsourceConfigData.h"
#include "game/services/MaxConfigData.h"
#include "game/services/NativeAdObject.h"
#include "game/services/NativeAdObject1.h"
#include "game/services/NativeAdWorldObject.h"
#include "game/services/NativeStarController.h"
#include "game/services/NativeType.h"
#include "game/services/UIStar.h"
#include "game/services/UIStarController.h"

namespace game {

void RegisterServicesTypes(engine::TypeRegistry& r) {
    r.RegisterEnum<Mediation>("Mediation", {{"MaxSDK", Mediation::MaxSDK}, {"Ironsource", Mediation::Ironsource}});
    r.RegisterEnum<InterCappingType>("InterCappingType",
                                     {{"Custom", InterCappingType::Custom}, {"Firebase", InterCappingType::Firebase}});
    r.RegisterEnum<NativeType>("NativeType", {{"Ui", NativeType::Ui}, {"Runtime", NativeType::Runtime}});

    r.RegisterDataAsset<MaxConfigData>("MaxConfigData")
        .Field("sdkKey", &MaxConfigData::sdkKey)
        .Field("interAdUnitId", &MaxConfigData::interAdUnitId)
        .Field("rewardAdUnitId", &MaxConfigData::rewardAdUnitId)
        .Field("bannerAdUnitId", &MaxConfigData::bannerAdUnitId)
        .Field("appOpenAdUnitId", &MaxConfigData::appOpenAdUnitId)
        .Field("mrecAdUnitId", &MaxConfigData::mrecAdUnitId);
    r.RegisterDataAsset<AdmobConfigData>("AdmobConfigData")
        .Field("mrecID", &AdmobConfigData::mrecID)
        .Field("openAppAdID", &AdmobConfigData::openAppAdID)
        .Field("nativeAds", &AdmobConfigData::nativeAds)
        .Field("nativeRuntimeAds", &AdmobConfigData::nativeRuntimeAds)
        .Field("testBannerAds", &AdmobConfigData::testBannerAds)
        .Field("testInterstitialAds", &AdmobConfigData::testInterstitialAds)
        .Field("testRewardedAds", &AdmobConfigData::testRewardedAds);
    r.RegisterDataAsset<IronsourceConfigData>("IronsourceConfigData")
        .Field("sdkKeyAndroid", &IronsourceConfigData::sdkKeyAndroid)
        .Field("sdkKeyIOS", &IronsourceConfigData::sdkKeyIOS);

    r.RegisterComponent<FirebaseManager>("FirebaseManager")
        .Field("isKeptAcrossScenes", &FirebaseManager::isKeptAcrossScenes)
        .Field("m_revenueDayInterval", &FirebaseManager::m_revenueDayInterval)
        .Field("_interCappingDefault", &FirebaseManager::_interCappingDefault)
        .Method("Initialize", &FirebaseManager::Initialize);

    r.RegisterComponent<GX_AdManager>("GX_AdManager")
        .Field("_maxConfig", &GX_AdManager::_maxConfig)
        .Field("_ironsourceConfig", &GX_AdManager::_ironsourceConfig)
        .Field("_admobConfig", &GX_AdManager::_admobConfig)
        .Field("_firebaseManager", &GX_AdManager::_firebaseManager)
        .Field("_mediation", &GX_AdManager::_mediation)
        .Field("_interCappingType", &GX_AdManager::_interCappingType)
        .Field("_interCappingTime", &GX_AdManager::_interCappingTime)
        .Method("ShowOAA", &GX_AdManager::ShowOAA)
        .Method("ShowInterstitial", &GX_AdManager::ShowInterstitial)
        .Method("ShowBanner", &GX_AdManager::ShowBanner)
        .Method("HideBanner", &GX_AdManager::HideBanner)
        .Method("ShowMrec", &GX_AdManager::ShowMrec)
        .Method("HideMrec", &GX_AdManager::HideMrec);

    r.RegisterComponent<UIStar>("UIStar").Field("_fill", &UIStar::_fill).Method("SetFill", &UIStar::SetFill);
    r.RegisterComponent<UIStarController>("UIStarController").Field("_stars", &UIStarController::_stars);
    r.RegisterComponent<NativeStarController>("NativeStarController")
        .Field("starFillWeight", &NativeStarController::starFillWeight)
        .Field("starFill", &NativeStarController::starFill);
    r.RegisterComponent<NativeAdObject>("NativeAdObject")
        .Field("adIcon", &NativeAdObject::adIcon)
        .Field("adChoice", &NativeAdObject::adChoice)
        .Field("adHeadline", &NativeAdObject::adHeadline)
        .Field("callToAction", &NativeAdObject::callToAction)
        .Field("adBodyText", &NativeAdObject::adBodyText)
        .Field("starController", &NativeAdObject::starController)
        .Field("nativeType", &NativeAdObject::nativeType)
        .Field("block", &NativeAdObject::block)
        .Method("Init", &NativeAdObject::Init);
    r.RegisterComponent<NativeAdObject1>("NativeAdObject1")
        .Field("adIcon", &NativeAdObject1::adIcon)
        .Field("adChoice", &NativeAdObject1::adChoice)
        .Field("adHeadline", &NativeAdObject1::adHeadline)
        .Field("callToAction", &NativeAdObject1::callToAction)
        .Field("adBodyText", &NativeAdObject1::adBodyText)
        .Field("starController", &NativeAdObject1::starController)
        .Method("Init", &NativeAdObject1::Init);
    r.RegisterComponent<NativeAdWorldObject>("NativeAdWorldObject")
        .Field("adIcon", &NativeAdWorldObject::adIcon)
        .Field("adChoice", &NativeAdWorldObject::adChoice)
        .Field("adHeadline", &NativeAdWorldObject::adHeadline)
        .Field("callToAction", &NativeAdWorldObject::callToAction)
        .Field("adBodyText", &NativeAdWorldObject::adBodyText)
        .Field("starController", &NativeAdWorldObject::starController)
        .Method("Init", &NativeAdWorldObject::Init);
}

}  // namespace game
