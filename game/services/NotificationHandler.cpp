#include "game/services/NotificationHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/GameUtils.h"
#include "game/services/VantrixOnlineConfig.h"

namespace Vantrix {

namespace {
engine::ProcessLocal<std::vector<std::string>> handledIds;
engine::ProcessLocal<std::string> title{std::string("We Miss You!")};
engine::ProcessLocal<std::string> desc{std::string("Come Back! Come Back! Come Back!")};
constexpr int kDefaultImportance = 3;
}  // namespace

const std::string NotificationHandler::_Channel_Id = "notify_daily_reminder";
const std::string NotificationHandler::_Icon_Small = "notify_icon_small";
const std::string NotificationHandler::_Icon_Large = "notify_icon_large";
const std::string NotificationHandler::_Channel_Title = "Daily Reminders";
const std::string NotificationHandler::_Channel_Description = "Get daily updates to see anything you missed.";

std::vector<std::string>& NotificationHandler::Handled_Ids() { return handledIds.Value(); }
std::string& NotificationHandler::m_Title() { return title.Value(); }
std::string& NotificationHandler::m_Desc() { return desc.Value(); }

void NotificationHandler::NotificationInitialize() {
    engine::Debug::Log("NotificationManager: Start");
    if (auto settings = GameUtils::LoadSDKSettings()) {
        // An empty or missing text would make a blank notification: the defaults stay instead.
        if (settings->notificationTitle && !settings->notificationTitle->empty())
            m_Title() = *settings->notificationTitle;
        if (settings->notificationDesc && !settings->notificationDesc->empty()) m_Desc() = *settings->notificationDesc;
    }
    auto& center = engine::NotificationCenter::Current();
    center.CancelAllDisplayed();
    if (auto intent = center.LaunchNotification()) {
        engine::Debug::Log("notification_intent_data.Id: " + std::to_string(intent->id));
        engine::Debug::Log("notification_intent_data.Channel: " + intent->channel);
        engine::Debug::Log("notification_intent_data.Notification: " + intent->NotificationText());
        const std::string id = std::to_string(intent->id);
        if (std::find(Handled_Ids().begin(), Handled_Ids().end(), id) == Handled_Ids().end()) {
            Handled_Ids().push_back(id);
            return;
        }
    }
    engine::Debug::Log("notification_intent_data is null or already handled");
    std::string enabled = engine::Preferences::GetString("notifications", "");
    std::transform(enabled.begin(), enabled.end(), enabled.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (enabled == "false") {
        engine::Debug::Log("Notifications Disabled");
        return;
    }
    Setup_Notifications();
}

void NotificationHandler::Setup_Notifications() {
    engine::Debug::Log("NotificationsManager: Setup_Notifications");
    Initialize();
    Schedule_Daily_Reminder();
}

void NotificationHandler::Initialize() {
    engine::Debug::Log("NotificationManager: Initialize");
    engine::NotificationCenter::Current().RegisterChannel(
        {_Channel_Id, _Channel_Title, _Channel_Description, kDefaultImportance});
}

void NotificationHandler::Schedule_Daily_Reminder() {
    engine::Debug::Log("NotificationManager: Schedule_Daily_Reminder");
    auto& center = engine::NotificationCenter::Current();
    // Read before the plan is cancelled: unreadable settings leave the reminder already planned.
    auto config = VantrixOnlineConfig::Load();
    if (!config) {
        engine::Debug::LogError("No new reminder is planned: the online settings name no reminder time");
        return;
    }
    center.CancelAllScheduled();
    const auto delivery =
        engine::LocalClock::NextLocalTime(engine::LocalClock::Now(), config->reminderHour, config->reminderMinute);
    const std::string when = engine::LocalClock::FormatLocal(delivery);
    engine::Debug::Log("Delivery Time: " + when);
    center.Schedule(_Channel_Id, {m_Title(), m_Desc(), _Icon_Small, _Icon_Large, when});
}

}  // namespace Vantrix
