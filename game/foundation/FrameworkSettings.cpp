/*
 * Reads the helpers' settings from a JSON file and hands them out after the address, host and file
 * name have passed their checks. Load picks the shipped path and LoadFrom does the work: it
 * parses, copies one key after another and tests the three restricted values as they arrive. A
 * failure there is thrown, caught at the end of LoadFrom, logged and turned into an empty
 * optional, so a half-filled object does not reach the caller.
 */
#include "game/foundation/FrameworkSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/flow/StorageConfig.h"

namespace Vantrix {

namespace {

bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

// The emptiness test must stay first, because all_of accepts an empty range and front() needs a
// character.
bool IsHostName(const std::string& host) {
    return !host.empty() && host.size() <= 253 && std::all_of(host.begin(), host.end(), IsHostChar) &&
           host.front() != '.' && host.front() != '-' && host.find("..") == std::string::npos;
}

// The address goes into a mail link as it stands: anything that could add a header or a second
// recipient is refused rather than escaped.
bool IsMailAddress(const std::string& address) {
    const auto at = address.find('@');
    // "a@b@c" fails on the second "@", and "@b" fails because nothing stands before it.
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
    const bool plainLocal = std::all_of(address.begin(), address.begin() + static_cast<long>(at), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '+';
    });
    return plainLocal && IsHostName(address.substr(at + 1));
}

// One file directly in the data folder, written as "/name".
bool IsDataFileName(const std::string& name) {
    if (name.size() < 2 || name.front() != '/') return false;
    const std::string file = name.substr(1);
    if (file == "." || file == "..") return false;
    // A further "/" is not in the accepted set, so "/a/b" is refused and the name cannot lead into
    // another folder.
    return std::all_of(file.begin(), file.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

std::optional<FrameworkSettings> FrameworkSettings::Load() {
    return LoadFrom(engine::Application::AssetsPath() + "/config/online.json");
}

std::optional<FrameworkSettings> FrameworkSettings::LoadFrom(const std::string& path) {
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("no such file");
        const nlohmann::json j = nlohmann::json::parse(in);
        FrameworkSettings s;
        // at() throws for a missing key and get() for a value that is not a string; both end in
        // the catch below.
        s.supportEmail = j.at("supportEmail").get<std::string>();
        if (!IsMailAddress(s.supportEmail)) throw std::runtime_error("supportEmail must be a plain mail address");
        s.onlineCheckHost = j.at("onlineCheckHost").get<std::string>();
        if (!IsHostName(s.onlineCheckHost)) throw std::runtime_error("onlineCheckHost must be a host name");
        s.frameworkPlayerFile = j.at("frameworkPlayerFile").get<std::string>();
        if (!IsDataFileName(s.frameworkPlayerFile))
            throw std::runtime_error("frameworkPlayerFile must be \"/\" and a file name");
        // A save replaces its file whole, so sharing a name would let the framework's record
        // overwrite the game's.
        if (s.frameworkPlayerFile == StorageConfig::PLAYER_DATA || s.frameworkPlayerFile == StorageConfig::VANT_SETTINGS)
            throw std::runtime_error("frameworkPlayerFile must not be one of the game's own files");
        // Subject and body may hold free text, since SendEmail escapes them when it builds the
        // link.
        s.supportMailSubject = j.at("supportMailSubject").get<std::string>();
        s.supportMailBody = j.at("supportMailBody").get<std::string>();
        return s;
    } catch (const std::exception& e) {
        engine::Debug::LogError("The framework settings in " + path + " cannot be used: " + e.what());
        return std::nullopt;
    }
}

}  // namespace Vantrix
