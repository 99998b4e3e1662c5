// No test of this binary may reach an address off this machine. Unless the runner says otherwise,
// every game started here (in process or as a child executable) reads online settings whose
// addresses are a server of this process on 127.0.0.1: its probe address answers, so games count as
// online and no connection popup appears at a moment that depends on thread timing; the studio
// endpoint answers "not found", the failure path. Tests of the offline paths set their own settings.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/net/LocalHttpServer.h"

namespace {

class LoopbackOnline {
public:
    LoopbackOnline() {
        if (std::getenv("KESTRELBY_ONLINE_CONFIG")) return;
        server_ = std::make_unique<net_test::LocalHttpServer>();
        server_->Answer("/generate_204", 204, "", "text/plain");
        server_->Start();
        file_ = std::filesystem::temp_directory_path() /
                ("kestrelby-online-" + std::to_string(getpid()) + ".json");
        nlohmann::json config = {{"baseUrl", server_->Url("/api")},
                                 {"requestTimeoutMs", 2000},
                                 {"maxReplyBytes", 65536},
                                 {"probeTimeoutMs", 2000},
                                 {"probeUrls", {{"default", server_->Url("/generate_204")}}},
                                 {"reminderTime", "10:30"}};
        std::ofstream(file_) << config.dump(2) << "\n";
        setenv("KESTRELBY_ONLINE_CONFIG", file_.c_str(), 0);
    }
    ~LoopbackOnline() {
        if (!server_) return;
        server_->Stop();
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }

private:
    std::unique_ptr<net_test::LocalHttpServer> server_;
    std::filesystem::path file_;
};

const LoopbackOnline loopbackOnline;

}  // namespace
