#pragma once
// An HTTP server on 127.0.0.1 at a free port, run by the test itself on its own thread. Routes are
// added before Start. A route made with Hang never answers until the server stops, so a client's
// time-out can be tested.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace net_test {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return server_; }

    // Answers status and body with the content type for GET and POST at path; records the last body.
    void Answer(const std::string& path, int status, const std::string& body,
                const std::string& contentType = "application/json") {
        auto handler = [this, status, body, contentType](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                lastBody_ = req.body;
                lastContentType_ = req.get_header_value("Content-Type");
                lastConnection_ = req.get_header_value("Connection");
                ++hits_;
            }
            res.status = status;
            res.set_content(body, contentType.c_str());
        };
        server_.Get(path, handler);
        server_.Post(path, handler);
    }
    void Hang(const std::string& path) {
        auto handler = [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++hits_;
            released_.wait(lock, [this] { return stopping_; });
            res.status = 200;
        };
        server_.Get(path, handler);
        server_.Post(path, handler);
    }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only ends a loop that runs already, so Stop must not come before the loop starts.
        while (!server_.is_running()) std::this_thread::yield();
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string LastBody() { std::lock_guard lock(mutex_); return lastBody_; }
    std::string LastContentType() { std::lock_guard lock(mutex_); return lastContentType_; }
    std::string LastConnection() { std::lock_guard lock(mutex_); return lastConnection_; }
    int Hits() { std::lock_guard lock(mutex_); return hits_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::string lastBody_, lastContentType_, lastConnection_;
    int hits_ = 0;
};

// A port on 127.0.0.1 where nothing listens: bound and closed again at once.
inline int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace net_test
