/*
 * Answers the game's questions about its surroundings from the configuration JSON in the assets
 * folder, environment variables and the operating system. Configure has to come first: it sets the
 * folder LoadInfo reads from and discards what was loaded before. The identity getters go through
 * LoadInfo, which keeps the parsed result, and the default data folder is named after the
 * identifier found there. The URL opener and the reachability override live outside that state, so
 * Configure itself leaves them alone.
 */
#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>
#include <locale.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {
struct AppInfo {
    std::string dataDir, assetsDir, identifier, productName, version, firstScene;
    std::vector<std::string> buildScenes;
    int versionCode = 0;
    bool loaded = false;
};
ProcessLocal<AppInfo> info;
ProcessLocal<int> reachabilityOverride{-1};
ProcessLocal<std::function<void(const std::string&)>> urlOpener;

// After a success later calls return at once; after a failure the next call reads the file again.
void LoadInfo() {
    AppInfo& i = info.Value();
    if (i.loaded) return;
    std::string path = i.assetsDir + "/config/application.json";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("missing application configuration: " + path);
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
        i.identifier = j.at("identifier").get<std::string>();
        i.productName = j.at("productName").get<std::string>();
        i.version = j.at("version").get<std::string>();
        i.versionCode = j.at("versionCode").get<int>();
        // The keys above are required, as at() throws when one is absent; these two fall back to
        // empty, though a value of the wrong type still throws.
        i.firstScene = j.value("firstScene", std::string());
        i.buildScenes = j.value("scenes", std::vector<std::string>());
        // Only once read whole: a failed read must not leave an empty identifier for the data folder.
        i.loaded = true;
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// With HOME=/home/u and the folder name game this gives /home/u/.local/share/game. An empty
// variable counts as unset, and without either one the path is relative to the working directory.
std::string DefaultDataDir(const std::string& folderName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + folderName;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + folderName;
}

void OpenWithDesktop(const std::string& url) {
    // An argument vector, never a shell: the link cannot turn into a command.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid;
    // posix_spawnp searches PATH and returns an error number instead of setting errno, hence the
    // comparison with zero.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Debug::LogWarning("Could not start xdg-open for " + url);
        return;
    }
    // Reap it in the background so no zombie stays.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
}  // namespace

void Application::Configure(const std::string& dataDir, const std::string& assetsDir) {
    AppInfo& i = info.Value();
    // Replacing the whole struct also clears the loaded flag, so the next getter reads the
    // configuration of the new assets folder.
    i = AppInfo{};
    const char* envAssets = std::getenv("GAME_ASSETS_DIR");
    // The argument wins over GAME_ASSETS_DIR, and the compiled-in folder serves when both are
    // empty.
    i.assetsDir = !assetsDir.empty() ? assetsDir : (envAssets && *envAssets ? envAssets : ENGINE_SOURCE_ASSETS);
    i.dataDir = dataDir;
}

const std::string& Application::AssetsPath() { return info->assetsDir; }

const std::string& Application::PersistentDataPath() {
    AppInfo& i = info.Value();
    // The default is worked out once and stored, so a configured folder never needs the JSON file
    // here.
    if (i.dataDir.empty()) {
        LoadInfo();
        i.dataDir = DefaultDataDir(i.identifier);
    }
    // Runs on every call, so a folder deleted in the meantime is created again. The error code
    // keeps a file system failure from throwing here; CreatePersistentDataFolder is the call that
    // reports it.
    std::error_code ec;
    fs::create_directories(i.dataDir, ec);
    return i.dataDir;
}

void Application::CreatePersistentDataFolder() {
    const std::string& dir = PersistentDataPath();
    std::error_code ec;
    // Asked again to obtain the error that PersistentDataPath drops; a folder that already exists
    // is not an error.
    fs::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot create the data folder " + dir + ": " + ec.message());
    bool folder = fs::is_directory(dir, ec);
    if (ec) throw std::runtime_error("cannot examine the data folder " + dir + ": " + ec.message());
    if (!folder) throw std::runtime_error("the data folder " + dir + " is not a folder");
}

const std::string& Application::Identifier() { LoadInfo(); return info->identifier; }
const std::string& Application::ProductName() { LoadInfo(); return info->productName; }
const std::string& Application::Version() { LoadInfo(); return info->version; }
int Application::VersionCode() { LoadInfo(); return info->versionCode; }
const std::string& Application::FirstScene() { LoadInfo(); return info->firstScene; }
const std::vector<std::string>& Application::BuildScenes() { LoadInfo(); return info->buildScenes; }

void Application::Quit() {
    // During a frame the engine only notes the request and finishes quitting at the frame's end;
    // between frames it quits at once.
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener = std::move(opener); }

void Application::OpenURL(const std::string& url) {
    Debug::Log("Open URL: " + url);
    auto scheme = url.substr(0, url.find(':'));
    for (auto& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        Debug::LogWarning("Not handed to the desktop (scheme '" + scheme + "'): " + url);
        return;
    }
    // A set opener takes precedence even in a headless run; without one, a headless run stops at
    // the log line.
    if (urlOpener.Value())
        urlOpener.Value()(url);
    else if (Engine::HasCurrent() && !Engine::Current().Headless())
        OpenWithDesktop(url);
}

static std::string LocaleName() {
    // The order matters: LC_ALL overrides the other two, and an empty variable is passed over.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
}

std::string Application::CultureName() {
    std::string loc = LocaleName();
    // "pt_BR.UTF-8@euro" -> "pt-BR"; "C" and "POSIX" mean the invariant English default.
    loc = loc.substr(0, loc.find_first_of(".@"));
    // Tested after the suffix is cut, so "C.UTF-8" gets the default too.
    if (loc.empty() || loc == "C" || loc == "POSIX") return "en-US";
    for (auto& ch : loc)
        if (ch == '_') ch = '-';
    return loc;
}

std::string Application::DecimalSeparator() {
    std::string loc = LocaleName();
    if (loc.empty() || loc == "C" || loc == "POSIX") return ".";
    // Ask the C library for the locale's numeric convention without changing the process locale.
    locale_t l = newlocale(LC_NUMERIC_MASK, loc.c_str(), static_cast<locale_t>(nullptr));
    // A locale that is not installed yields a null handle and the plain point.
    if (!l) return ".";
    // uselocale switches the calling thread only. The separator is copied before switching back,
    // because localeconv's text belongs to the locale freed below.
    locale_t old = uselocale(l);
    std::string sep = localeconv()->decimal_point;
    uselocale(old);
    freelocale(l);
    return sep.empty() ? "." : sep;
}

void Application::SetReachabilityOverride(int value) { reachabilityOverride = value; }

NetworkReachability Application::InternetReachability() {
    // Any negative value means no override, and any positive one counts as online.
    if (reachabilityOverride.Value() >= 0)
        return reachabilityOverride.Value() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                            : NetworkReachability::NotReachable;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    // One running interface other than loopback is enough. This reads local link state and
    // contacts no host.
    for (ifaddrs* a = list; a; a = a->ifa_next)
        if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK) && a->ifa_addr)
            up = true;
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
