#pragma once
// A notification's icon names an authored shape document, `sprites/notifications/<name>.json`.
// The desktop takes pictures as files, so the document is painted once into
// "notification-icons/<name>.png" in the data folder and that file's URI is handed over. A name
// without a document is passed on as it is (the name of an icon of the desktop's theme); a document
// that cannot be painted or written is logged and its name passed on the same way.
#include <string>

namespace engine {

class NotificationIcons {
public:
    static std::string Resolve(const std::string& name);
};

}  // namespace engine
