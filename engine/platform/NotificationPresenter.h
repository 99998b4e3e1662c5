#pragma once
// Puts a notification on the desktop and takes it away again. The id is the desktop's own.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    // Nothing when no notification service answers. `icon` stands for the application, `image` is
    // the notification's picture; each a file URI, a theme icon's name or empty.
    virtual std::optional<std::uint32_t> Show(const std::string& appName, const std::string& title,
                                              const std::string& text, const std::string& icon,
                                              const std::string& image) = 0;
    virtual void Close(std::uint32_t desktopId) = 0;
};

}  // namespace engine
