/*
 * Gathers fixed names and one number as compile-time constants, so that code using them shares a
 * single spelling. It holds no state and runs no code, and the constants are read through the
 * class name without an object.
 */
#pragma once
// File names, platform names and thresholds of the studio framework.

namespace Vantrix {

class StorageConfig {
public:
    // Both file names bring their own leading slash, so a folder path put in front of one should
    // not end in a slash.
    static constexpr const char* PLAYER_DATA = "/player.vantrix";
    static constexpr const char* VANT_SETTINGS = "/settings.vantrix";
    static constexpr const char* PLATFORM_ANDROID = "Android";
    static constexpr const char* PLATFORM_IOS = "iOS";
    static constexpr const char* PLATFORM_WEB = "Web";
    static constexpr int MINIMUM_RATE_SUBMIT = 4;
    // Preference key names for ad ids; nothing reads them.
    static constexpr const char* ADMOB_INTERSITIAL_AD_ID_KEY = "admob_intersitial_ad_id_key";
    static constexpr const char* ADMOB_REWARD_AD_ID_KEY = "admob_reward_ad_id_key";
    static constexpr const char* ADMOB_ANDROID_APP_ID_KEY = "admob_android_app_id_key";
    static constexpr const char* ADMOB_IOS_APP_ID_KEY = "admob_ios_app_id_key";
    static constexpr const char* MEDIATION_INTERSITIAL_AD_ID_KEY = "mediation_intersitial_ad_id_key";
    static constexpr const char* MEDIATION_REWARD_AD_ID_KEY = "mediation_reward_ad_id_key";
    static constexpr const char* MEDIATION_ANDROID_APP_ID_KEY = "mediation_android_app_id_key";
    static constexpr const char* MEDIATION_IOS_APP_ID_KEY = "mediation_ios_app_id_key";
};

}  // namespace Vantrix
