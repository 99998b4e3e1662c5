#pragma once
// The daily reminder: each start takes this application's notifications off the desktop and,
// unless the start came from a notification not yet handled in this process or the preference
// "notifications" reads "false" in any letter case, replaces the planned reminder with one for
// the next reminder time of the online settings (10:30 local time as shipped).
#include <string>
#include <vector>

namespace Vantrix {

class NotificationHandler {
public:
    static void NotificationInitialize();

    static std::vector<std::string>& Handled_Ids();
    static const std::string _Channel_Id;
    static const std::string _Icon_Small;
    static const std::string _Icon_Large;
    static const std::string _Channel_Title;
    static const std::string _Channel_Description;
    static std::string& m_Title();
    static std::string& m_Desc();

private:
    NotificationHandler() = default;
    static void Setup_Notifications();
    static void Initialize();
    static void Schedule_Daily_Reminder();
};

}  // namespace Vantrix
