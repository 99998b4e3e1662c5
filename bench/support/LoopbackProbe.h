#pragma once
// A server on 127.0.0.1 that answers every request "204 No Content", and online settings that point
// the game at it (KESTRELBY_ONLINE_CONFIG): the start-up's probe says online at once, so no
// connection popup comes, and the studio's configuration request takes its failure path. A
// benchmark then measures the same frames whether or not the machine has a network.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace bench_support {

class LoopbackProbe {
public:
    LoopbackProbe() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        const std::string base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        file_ = std::filesystem::temp_directory_path() / ("bench-online-" + std::to_string(getpid()) + ".json");
        const nlohmann::json config = {{"baseUrl", base + "/api"},
                                       {"requestTimeoutMs", 2000},
                                       {"maxReplyBytes", 65536},
                                       {"probeTimeoutMs", 2000},
                                       {"probeUrls", {{"default", base + "/generate_204"}}},
                                       {"reminderTime", "10:30"}};
        std::ofstream(file_) << config.dump(2) << "\n";
        setenv("KESTRELBY_ONLINE_CONFIG", file_.c_str(), 1);
        thread_ = std::thread([this] { Serve(); });
        ready_ = true;
    }
    LoopbackProbe(const LoopbackProbe&) = delete;
    LoopbackProbe& operator=(const LoopbackProbe&) = delete;
    ~LoopbackProbe() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
        if (ready_) {
            unsetenv("KESTRELBY_ONLINE_CONFIG");
            std::error_code ignored;
            std::filesystem::remove(file_, ignored);
        }
    }
    bool Ready() const { return ready_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            char request[4096];
            std::string head;
            // Reads to the end of the request's head; a body (the configuration POST) is not needed.
            while (head.find("\r\n\r\n") == std::string::npos) {
                pollfd in{client, POLLIN, 0};
                if (poll(&in, 1, 500) <= 0) break;
                const ssize_t n = read(client, request, sizeof request);
                if (n <= 0) break;
                head.append(request, static_cast<std::size_t>(n));
            }
            static constexpr char kAnswer[] = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ssize_t written = write(client, kAnswer, sizeof kAnswer - 1);
            (void)written;
            close(client);
        }
    }

    int listener_ = -1;
    std::filesystem::path file_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    bool ready_ = false;
};

}  // namespace bench_support
