#pragma once
// What the local notification service keeps: channels, planned notifications, the one that
// opened the application.
#include <string>

namespace engine {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct Notification {
    std::string title, text, smallIcon, largeIcon;
    std::string fireTime;  // local ISO 8601, "2026-12-31T10:30:00"
};

struct PlannedNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

// The notification a start came from: its id, and its channel and content when still known.
struct NotificationIntent {
    int id = 0;
    std::string channel;
    Notification notification;
    // The notification as indented JSON.
    std::string NotificationText() const;
};

}  // namespace engine
