#include "game/services/VantrixOnlineConfig.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace Vantrix {

namespace {
bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

std::string VantrixOnlineConfig::FilePath() {
    if (const char* path = std::getenv(ENVIRONMENT_VARIABLE); path && *path) return path;
    return engine::Application::AssetsPath() + "/config/online.json";
}

VantrixOnlineConfig VantrixOnlineConfig::Parse(std::string_view text, const std::string& path) {
    using engine::JsonFile;
    const nlohmann::json j = JsonFile::ParseOutside(text, path);
    VantrixOnlineConfig c;
    c.baseUrl = j.at("baseUrl").get<std::string>();
    if (!IsWebAddress(c.baseUrl)) throw std::runtime_error("baseUrl must be an http or https address");
    // Time-outs are handed on as int milliseconds; anything wider would wrap.
    c.requestTimeoutMs = JsonFile::Integer<long>(j.at("requestTimeoutMs"), path, "requestTimeoutMs", 1,
                                                 std::numeric_limits<int>::max());
    c.probeTimeoutMs = JsonFile::Integer<long>(j.at("probeTimeoutMs"), path, "probeTimeoutMs", 1,
                                               std::numeric_limits<int>::max());
    c.maxReplyBytes = JsonFile::Integer<std::size_t>(j.at("maxReplyBytes"), path, "maxReplyBytes", 1,
                                                     std::numeric_limits<long long>::max());
    c.probeUrls = j.at("probeUrls").get<std::map<std::string, std::string>>();
    if (!c.probeUrls.count("default")) throw std::runtime_error("probeUrls needs a \"default\" address");
    for (const auto& [culture, url] : c.probeUrls)
        if (!IsWebAddress(url)) throw std::runtime_error("probeUrls." + culture + " must be an http or https address");
    const std::string reminder = j.at("reminderTime").get<std::string>();
    int hour = -1, minute = -1;
    char tail = 0;
    if (reminder.size() != 5 || std::sscanf(reminder.c_str(), "%2d:%2d%c", &hour, &minute, &tail) != 2 ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59)
        throw std::runtime_error("reminderTime must read HH:MM, not '" + reminder + "'");
    c.reminderHour = hour;
    c.reminderMinute = minute;
    return c;
}

std::optional<VantrixOnlineConfig> VantrixOnlineConfig::Load() {
    const std::string path = FilePath();
    try {
        std::optional<std::string> text = engine::KeptFile::Read(path);
        if (!text) throw std::runtime_error("no such file");
        return Parse(*text, path);
    } catch (const std::exception& e) {
        engine::Debug::LogError("The online settings " + path + " cannot be used: " + e.what());
        return std::nullopt;
    }
}

std::string VantrixOnlineConfig::ProbeUrlFor(const std::string& cultureName) const {
    const std::string* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, url] : probeUrls) {
        if (prefix == "default" || prefix.size() <= bestLength) continue;
        if (cultureName.compare(0, prefix.size(), prefix) == 0) {
            best = &url;
            bestLength = prefix.size();
        }
    }
    return best ? *best : probeUrls.at("default");
}

}  // namespace Vantrix
