#pragma once
// What the game asks of the running application: folders, identity, links, locale, network.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Called by the engine; empty arguments pick the defaults (XDG data folder, source assets).
    static void Configure(const std::string& dataDir, const std::string& assetsDir);

    static const std::string& PersistentDataPath();  // created on first use
    // Creates the data folder now; throws std::runtime_error naming it when it cannot be created
    // or examined, or is not a folder. The executable calls it before anything is saved there.
    static void CreatePersistentDataFolder();
    static const std::string& AssetsPath();
    static const std::string& Identifier();   // from assets/config/application.json
    static const std::string& ProductName();
    static const std::string& Version();
    static int VersionCode();
    // The scene the application opens first, and the build list (positions are build indices);
    // empty when the configuration names none.
    static const std::string& FirstScene();
    static const std::vector<std::string>& BuildScenes();

    static void Quit();
    // Logged always; handed to the desktop only for http, https and mailto, never through a shell.
    static void OpenURL(const std::string& url);
    // Tests replace the desktop hand-over; the default starts xdg-open with an argument vector.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // From the environment's locale (LC_ALL, LC_MESSAGES, LANG): "en-US" form, "en-US" when unset.
    static std::string CultureName();
    static std::string DecimalSeparator();
    static NetworkReachability InternetReachability();
    static void SetReachabilityOverride(int value);  // -1 none, 0 offline, 1 online (tests)
};

}  // namespace engine
