#pragma once
// Puts a notification on the desktop and takes it away again. The id is the desktop's own.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    // Nothing when no notification service answers.
    virtual std::optional<std::uint32_t> Show(const std::string& appName, const std::string& title,
                                              const std::string& text, const std::string& icon) = 0;
    virtual void Close(std::uint32_t desktopId) = 0;
};

}  // namespace engine
