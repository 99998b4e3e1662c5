/*
 * Sends desktop notifications as D-Bus method calls over one user bus connection, opened on first
 * use and held until destruction. Show and Close both get it from Bus, build a message step by
 * step and wait for the reply on the calling thread. The result code r carries through each chain:
 * once it is negative the later steps are skipped, and the clean-up at the end runs either way.
 */
#include "engine/platform/NotificationBusPresenter.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Serves as both the destination and the interface name in the calls below.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr std::uint64_t kCallTimeoutUsec = 1'000'000;  // the desktop service answers locally
}  // namespace

NotificationBusPresenter::~NotificationBusPresenter() {
    // Flushing first sends out what is still queued before the connection closes.
    if (bus_) sd_bus_flush_close_unref(bus_);
}

sd_bus* NotificationBusPresenter::Bus() {
    // Opening is tried only once: after a failure unavailable_ makes later calls return the null
    // bus_ at once, without another attempt or warning.
    if (bus_ || unavailable_) return bus_;
    int r = sd_bus_open_user(&bus_);
    if (r < 0) {
        bus_ = nullptr;
        unavailable_ = true;
        Debug::LogWarning(std::string("No session bus for desktop notifications: ") + std::strerror(-r));
    }
    return bus_;
}

std::optional<std::uint32_t> NotificationBusPresenter::Show(const std::string& appName, const std::string& title,
                                                            const std::string& text, const std::string& icon,
                                                            const std::string& image) {
    sd_bus* bus = Bus();
    if (!bus) return std::nullopt;
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error{};  // the same as SD_BUS_ERROR_NULL, without its C99 compound literal
    std::optional<std::uint32_t> id;
    int r = sd_bus_message_new_method_call(bus, &call, kService, kPath, kService, "Notify");
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's)
    if (r >= 0)
        r = sd_bus_message_append(call, "susss", appName.c_str(), 0u, icon.c_str(), title.c_str(), text.c_str());
    // A null list is appended as an empty string array, so the notification carries no actions.
    if (r >= 0) r = sd_bus_message_append_strv(call, nullptr);
    // The picture goes in the "image-path" hint; the server shows it beside the text.
    if (r >= 0) {
        // The number after the signature counts the dictionary entries: 0 gives an empty one, 1 is
        // followed by a key, the variant's type "s" and its value. Arguments go by position, so
        // the hints are sent even when empty.
        if (image.empty())
            r = sd_bus_message_append(call, "a{sv}", 0);
        else
            r = sd_bus_message_append(call, "a{sv}", 1, "image-path", "s", image.c_str());
    }
    if (r >= 0) r = sd_bus_message_append(call, "i", -1);
    if (r >= 0) r = sd_bus_call(bus, call, kCallTimeoutUsec, &error, &reply);
    std::uint32_t desktopId = 0;
    if (r >= 0) r = sd_bus_message_read(reply, "u", &desktopId);
    // sd-bus reports failures as negative errno values, hence strerror(-r) when the error carries
    // no message of its own.
    if (r >= 0)
        id = desktopId;
    else
        Debug::LogWarning(std::string("The desktop notification service did not take the notification: ") +
                          (error.message ? error.message : std::strerror(-r)));
    // After an early failure some of these are still null or unset, which the three calls accept.
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    return id;
}

void NotificationBusPresenter::Close(std::uint32_t desktopId) {
    sd_bus* bus = Bus();
    if (!bus) return;
    sd_bus_error error{};  // the same as SD_BUS_ERROR_NULL, without its C99 compound literal
    sd_bus_message* reply = nullptr;
    sd_bus_message* call = nullptr;
    int r = sd_bus_message_new_method_call(bus, &call, kService, kPath, kService, "CloseNotification");
    if (r >= 0) r = sd_bus_message_append(call, "u", desktopId);
    // A notification already gone is no failure worth reporting.
    if (r >= 0) sd_bus_call(bus, call, kCallTimeoutUsec, &error, &reply);
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
}

}  // namespace engine
