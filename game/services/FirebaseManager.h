#pragma once
// Connects the game to the analytics, remote-configuration and push-message services, and sends
// every analytics event of the ad layer. Decides nothing about ads itself.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/services/AdTypes.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/PushService.h"
#include "engine/services/RemoteConfigService.h"
#include "game/foundation/Singleton.h"
#include "game/services/ServicesTypes.h"


class FirebaseManager final : public Vantrix::Singleton<FirebaseManager> {
public:
    using RemoteValue = std::variant<std::string, float>;

    // The services are available and analytics and messaging are set up; gates every analytics event.
    static inline engine::ProcessLocal<bool> isInitialized{false};
    std::map<std::string, RemoteValue> remoteDiction;

    void Initialize();
    float GetInterCappingTime() const;
    void FetchDataAsync();
    void SendNormalEvent(const std::string& eventKey, const std::vector<engine::AnalyticsParameter>& parameters);

    void OnAdsInterLoadedFail(const std::string& errorMsg);
    void OnAdsInterShow();
    void OnAdsInterFail(const std::string& errorMsg);
    void OnAdsRewardLoadedFail(const std::string& errorMsg);
    void OnAdsRewardShow(const std::string& placement);
    void OnAdsRewardFail(const std::string& placement, const std::string& errorMsg);
    void OnLevelStartEvent(const std::string& currentMoneyVal);

    static void OnAdRevenuePaidEvent(const engine::AdInfo& adInfo);
    static void OnAOAPaidEvent(const engine::AdValue& value);
    // A missing paid value is written to the log and sends nothing.
    static void SendImpressionSuccessEvent(const std::optional<engine::AdValue>& value);

    // The first maxLength characters of source (whole UTF-8 sequences), or source when shorter.
    static std::string LimitLength(const std::string& source, int maxLength);

    void OnTokenReceived(engine::PushToken token);
    void OnMessageReceived(engine::PushMessage message);

    // Day-revenue accessors; nothing calls them.
    bool CheckValidDay(const std::string& lastCheckTime, int dayInterval) const;
    std::string GetLTVD1LastCheckTime() const;
    void SetLTVD1LastCheckTime(const std::string& time);
    double GetLTVD1Rev() const;
    void SetLTVD1Rev(double value);

    bool IsRemoteDataReady() const { return isRemoteDataReady; }

    static constexpr int kErrorTextLength = 39;
    static constexpr const char* kInterCappingKey = "inter_ads_capping";

protected:
    void InitializeFirebase();
    void OnDestroy() override;

private:
    friend void game::RegisterServicesTypes(engine::TypeRegistry& registry);
    void FetchComplete(engine::RemoteTaskEnd end);
    void CopyActivatedValues();
    static bool IsInternetAvailable();
    static void SendNormalAdsImpression(const engine::AdInfo& adInfo);

    int m_revenueDayInterval = 1;
    float _interCappingDefault = 15.0f;
    bool _isBeingInitialize = false;
    double minRevToSent = 1.0;
    bool isRemoteDataReady = false;
    bool subscribedToPush_ = false;
};
