#pragma once
// Local notifications: channels, notifications planned for a local time, and the desktop
// hand-over when that time comes while the application runs. The plan lives in
// "notifications.json" in the data folder, so a plan survives the process; each change rewrites
// it atomically. Without a desktop notification service the plan is still kept and a due
// notification is dropped with a warning.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NotificationPresenter.h"
#include "engine/platform/NotificationRecords.h"

namespace engine {

class NotificationCenter final : public EngineService {
public:
    explicit NotificationCenter(Engine& engine);
    ~NotificationCenter() override;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& Current();
    static std::string FilePath();

    // The notification this process was started from (a command-line flag). It belongs to the
    // process, not to one engine, so it is set once, before or after the engine starts.
    static void SetLaunchNotificationId(std::optional<int> id);
    std::optional<NotificationIntent> LaunchNotification() const;

    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    // Plans the notification for its fireTime; returns its id, or -1 when the time is unreadable.
    int Schedule(const std::string& channel, const Notification& notification);
    void CancelAllScheduled();
    // Takes this application's notifications off the desktop.
    void CancelAllDisplayed();
    const std::vector<PlannedNotification>& Planned() const { return planned_; }

    // Hands the notifications whose time has come to the desktop; run every frame.
    void ShowDue();
    void SetPresenter(std::unique_ptr<NotificationPresenter> presenter);

    struct Shown {
        PlannedNotification planned;
        std::optional<std::uint32_t> desktopId;
    };
    // The plan as notifications.json keeps it.
    struct Plan {
        int nextId = 1;
        std::vector<NotificationChannel> channels;
        std::vector<PlannedNotification> planned;
        std::vector<LocalClock::TimePoint> due;  // parallel to planned
        std::vector<Shown> shown;
    };
    // The plan in the text of `file`. Throws std::runtime_error (DataError for a malformed
    // document or a number out of range) naming the file; a planned notification whose time
    // cannot be read is dropped with a warning.
    static Plan ParsePlan(std::string_view text, const std::string& file);

private:
    void Load();
    void Save() const;

    Engine& engine_;
    int hookId_ = 0;
    int nextId_ = 1;
    std::vector<NotificationChannel> channels_;
    std::vector<PlannedNotification> planned_;
    std::vector<LocalClock::TimePoint> due_;  // parallel to planned_
    std::vector<Shown> shown_;
    std::unique_ptr<NotificationPresenter> presenter_;
};

}  // namespace engine
