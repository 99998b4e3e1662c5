/*
 * Puts the online services on a loopback server inside a temporary data folder. A test adds its
 * routes through Server, then calls Start, which brings up the server, writes settings that hold
 * its addresses, exports their path and creates the engine last. Engine, Host, PopupTypes and
 * RunUntil dereference the host that Start creates, so they must not be called earlier; Server,
 * Data and UseSettingsFile work from construction on.
 */
#pragma once
// A game world for the online services: a local studio server, online settings pointing at it
// (through KESTRELBY_ONLINE_CONFIG), a fresh data folder, the game's types, a home scene and a
// notification center that records instead of reaching the desktop.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/data/AssetCache.h"
#include "engine/data/DataError.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/NotificationCenter.h"
#include "game/services/VantrixManager.h"
#include "game/services/VantrixOnlineConfig.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/game/online/PopupTestSupport.h"
#include "tests/game/support/GameHarness.h"

namespace online_test {

class NullPresenter final : public engine::NotificationPresenter {
public:
    // Hands out the same id, 1, on each call, so ids from this presenter cannot tell two
    // notifications apart.
    std::optional<std::uint32_t> Show(const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&) override {
        return 1;
    }
    void Close(std::uint32_t) override { ++closed; }
    // Static because the presenter itself is given away to the notification center. It is not
    // reset between tests, so a test compares it with a value taken beforehand.
    static inline int closed = 0;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // A variable that was set but empty is kept as an empty string and so differs from one
        // that was absent.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // Restores what the constructor found, so two objects for one name must end in the reverse
        // order of their creation.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Not copied: the caller's string must outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

struct Settings {
    // A path on the local server, turned into a full address in OnlineWorld::Start.
    std::string probePath = "/generate_204";
    long probeTimeoutMs = 2000;
    long requestTimeoutMs = 2000;
    long maxReplyBytes = 4096;
};

class OnlineWorld {
public:
    explicit OnlineWorld(const std::string& name = "online") : data_(name) {}

    net_test::LocalHttpServer& Server() { return server_; }

    // Starts the server and the engine; routes must be added before.
    void Start(const Settings& s = {}) {
        server_.Start();
        nlohmann::json config = {{"baseUrl", server_.Url("/api")},
                                 {"requestTimeoutMs", s.requestTimeoutMs},
                                 {"maxReplyBytes", s.maxReplyBytes},
                                 {"probeTimeoutMs", s.probeTimeoutMs},
                                 {"probeUrls",
                                  {{"default", server_.Url(s.probePath)},
                                   {"fa", server_.Url("/fa-home")},
                                   {"zh", server_.Url("/zh-home")}}},
                                 {"reminderTime", "10:30"}};
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything is pointed at it.
        std::ofstream(data_.File("online.json")) << config.dump(2);
        env_ = std::make_unique<ScopedEnv>(Vantrix::VantrixOnlineConfig::ENVIRONMENT_VARIABLE, data_.File("online.json"));
        engine::EngineConfig engineConfig;
        engineConfig.dataDir = data_.Path().string();
        // The launch id is static and could remain from an earlier test, which would make this
        // start look like one from a notification.
        engine::NotificationCenter::SetLaunchNotificationId(std::nullopt);
        // Created after the environment variable is set, so code that runs with the engine finds
        // this world's settings.
        host_ = std::make_unique<PopupHost>("HomeScene", std::move(engineConfig));
        engine::NotificationCenter::Current().SetPresenter(std::make_unique<NullPresenter>());
    }
    // The studio framework's settings file from a fixture (for a record that requires a connection).
    void UseSettingsFile(const std::string& fixture) {
        std::filesystem::copy_file(fixture, data_.File("settings.vantrix"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    engine::Engine& Engine() { return host_->Engine(); }
    PopupHost& Host() { return *host_; }
    const game_testing::DataFolder& Data() const { return data_; }

    Vantrix::VantrixManager& AddManager(bool testMode = false) {
        engine::GameObject& original = engine::AssetCache::Current().PrefabAt(
            "prefabs/framework/VantrixManager.json", engine::DataLocation{"online test", "", "", ""});
        engine::GameObject& copy = engine::Instantiate(original);
        auto* manager = copy.GetComponent<Vantrix::VantrixManager>();
        // Set on the copy, so the prefab held by the asset cache keeps its own value for later
        // calls.
        manager->m_TestMode = testMode;
        return *manager;
    }
    std::vector<Vantrix::PopupType> PopupTypes() {
        std::vector<Vantrix::PopupType> out;
        for (auto* p : host_->Popups()) out.push_back(p->m_Type);
        return out;
    }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10) {
        return net_test::RunFramesUntil(Engine(), condition, limitSeconds);
    }

private:
    // Members are destroyed from the bottom up: the engine goes first, while its settings, the
    // server and the data folder still exist; then the variable is restored, and the folder goes
    // last.
    game_testing::DataFolder data_;
    net_test::LocalHttpServer server_;
    std::unique_ptr<ScopedEnv> env_;
    std::unique_ptr<PopupHost> host_;
};

}  // namespace online_test
