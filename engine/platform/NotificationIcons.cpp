/*
 * Turns an icon name into what a notification carries: a name with a shape document in the assets
 * becomes the URI of a PNG painted from it, any other name is handed back unchanged. Pictures are
 * painted on first use and then reused from the data folder. When painting or writing fails, a
 * warning is logged and the name is returned instead.
 */
#include "engine/platform/NotificationIcons.h"

#include <exception>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "engine/render/PngFile.h"
#include "engine/render/ShapeRasterizer.h"

namespace engine {

namespace {
// Only a plain file name may pick a document and a file: never a path.
bool PlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}
}  // namespace

std::string NotificationIcons::Resolve(const std::string& name) {
    namespace fs = std::filesystem;
    // An empty name ends here too and comes back empty, which makes the bus presenter send no
    // image hint.
    if (!PlainName(name)) return name;
    const fs::path document = fs::path(Application::AssetsPath()) / "sprites" / "notifications" / (name + ".json");
    // With an error code the file checks answer false instead of throwing, which matters outside
    // the try.
    std::error_code ec;
    if (!fs::is_regular_file(document, ec)) return name;
    const fs::path folder = fs::path(Application::PersistentDataPath()) / "notification-icons";
    const fs::path picture = folder / (name + ".png");
    // Only the presence of the picture counts, so a changed document is not painted again while
    // its PNG exists.
    if (!fs::is_regular_file(picture, ec)) {
        try {
            auto texture = ShapeRasterizer::Rasterize(JsonFile::Read(document.string()), name);
            fs::create_directories(folder, ec);
            // Written aside and renamed, so a half-written picture is never taken for a whole one.
            const fs::path aside = folder / (name + ".png.part");
            std::string error;
            if (!PngFile::Write(aside.string(), texture->Width(), texture->Height(), texture->PixelsTopDown(), error)) {
                Debug::LogWarning("Notification icon '" + name + "' could not be written: " + error);
                return name;
            }
            fs::rename(aside, picture, ec);
            if (ec) {
                Debug::LogWarning("Notification icon '" + name + "' could not be written: " + ec.message());
                return name;
            }
        } catch (const std::exception& e) {
            Debug::LogWarning("Notification icon '" + name + "' could not be painted: " + e.what());
            return name;
        }
    }
    return "file://" + fs::absolute(picture, ec).string();
}

}  // namespace engine
