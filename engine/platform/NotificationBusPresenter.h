#pragma once
// The desktop's notification service (org.freedesktop.Notifications) on the session bus, reached
// through sd-bus. Calls are bounded by a short time-out; without a bus or a service they answer
// nothing and log a warning once.
#include "engine/platform/NotificationPresenter.h"

struct sd_bus;

namespace engine {

class NotificationBusPresenter final : public NotificationPresenter {
public:
    NotificationBusPresenter() = default;
    ~NotificationBusPresenter() override;
    NotificationBusPresenter(const NotificationBusPresenter&) = delete;
    NotificationBusPresenter& operator=(const NotificationBusPresenter&) = delete;

    std::optional<std::uint32_t> Show(const std::string& appName, const std::string& title, const std::string& text,
                                      const std::string& icon, const std::string& image) override;
    void Close(std::uint32_t desktopId) override;

private:
    sd_bus* Bus();
    sd_bus* bus_ = nullptr;
    bool unavailable_ = false;
};

}  // namespace engine
