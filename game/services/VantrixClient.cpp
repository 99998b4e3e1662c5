#include "game/services/VantrixClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
#include "engine/net/HttpClient.h"
#include "game/flow/StorageConfig.h"
#include "game/foundation/GameUtils.h"
#include "game/services/ConnectionHandler.h"
#include "game/services/NotificationHandler.h"
#include "game/services/VantrixManager.h"
#include "game/services/VantrixOnlineConfig.h"
#include "game/services/VantrixServerConfig.h"

namespace Vantrix {

namespace {
engine::ProcessLocal<engine::Multicast<>> onAdLoaded;
engine::ProcessLocal<std::optional<engine::HttpRequest>> currentRequest;
engine::ProcessLocal<std::optional<BasePost>> currentBody;
engine::ProcessLocal<std::string> platformName;
engine::ProcessLocal<int> versionCodeValue{0};

void RaiseAdLoaded() {
    if (!onAdLoaded->Empty()) onAdLoaded->Invoke();
}
}  // namespace

engine::Multicast<>& VantrixClient::OnAdLoaded() { return onAdLoaded.Value(); }

std::string VantrixClient::platform() {
    return platformName->empty() ? std::string(StorageConfig::PLATFORM_ANDROID) : platformName.Value();
}
void VantrixClient::set_platform(const std::string& value) { platformName = value; }

int VantrixClient::versionCode() {
    return versionCodeValue.Value() != 0 ? versionCodeValue.Value() : engine::Application::VersionCode();
}
void VantrixClient::set_versionCode(int value) { versionCodeValue = value; }

const std::optional<engine::HttpRequest>& VantrixClient::CurrentRequest() { return currentRequest.Value(); }

void VantrixClient::LogMessage(const std::string& /*title*/, const std::string& message) {
    engine::Debug::Log(message);
}

void VantrixClient::Initialize() {
    auto settings = GameUtils::LoadSDKSettings();
    // The probe goes off the main thread; its answer leads, in a later frame, to the same steps
    // in the same order: the configuration request or the popup, then the reminder.
    ConnectionHandler::CheckForInternetConnectionAsync(ConnectionHandler::ProbeTimeoutMs(), "", [settings](bool online) {
        if (online)
            GetAppConfig();
        else if (settings && settings->isInternetConnectionRequired)
            GameUtils::ShowDialog(PopupType::CONNECTION_REQUIRED);
        NotificationHandler::NotificationInitialize();
    });
}

void VantrixClient::GetAppConfig() {
    auto config = VantrixOnlineConfig::Load();
    if (!config) {
        RaiseAdLoaded();
        LogMessage("error", "The configuration request was not sent: the online settings cannot be read");
        return;
    }
    BasePost body{engine::Application::Identifier(), platform()};
    engine::HttpRequest request;
    request.method = "POST";
    request.url = config->baseUrl + VantrixServerConfig::GAME_ADS_CONFIG_PATH;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = nlohmann::json{{"package_name", body.package_name}, {"platform_name", body.platform_name}}.dump();
    request.timeoutMs = config->requestTimeoutMs;
    request.maxReplyBytes = config->maxReplyBytes;
    request.debugLog = true;
    currentRequest = request;
    currentBody = body;
    engine::HttpClient::Current().Send(std::move(request), &VantrixClient::OnReply);
}

void VantrixClient::OnReply(const engine::HttpResponse& response) {
    std::optional<GameAdResponse> reply;
    std::string failure;
    if (!response.transportOk)
        failure = response.error;
    else if (!response.Succeeded())
        failure = "HTTP/" + std::to_string(response.status) + " from the configuration endpoint";
    else
        try {
            reply = GameAdResponse::Parse(response.body);
        } catch (const std::exception& e) {
            failure = std::string("unreadable configuration reply: ") + e.what();
        }
    if (!reply) {
        RaiseAdLoaded();
        LogMessage("error", failure);
        return;
    }
    LogMessage("request", "Body: " + (currentBody.Value() ? currentBody.Value()->ToString() : std::string("{}")));
    LogMessage("response", reply->ToString());
    if (reply->code == VantrixServerConfig::SUCCESS_CODE && reply->data && reply->data->version_code != 0 &&
        reply->data->version_code != versionCode() && VantrixManager::Instance != nullptr)
        VantrixManager::Instance->ShowUpdatePopup();
    RaiseAdLoaded();
}

}  // namespace Vantrix
