#pragma once
// The framework helpers' own settings, kept in the shipped assets/config/online.json beside the
// online settings: the support address for mails, the host of the online check and the name of the
// framework's player file. The file that KESTRELBY_ONLINE_CONFIG names only moves the services to
// another server, so these are always read from the shipped file. Read anew at every call; every
// key is required.
#include <optional>
#include <string>

namespace Vantrix {

class FrameworkSettings {
public:
    std::string supportEmail;         // a plain address: one "@", nothing that would change a mail link
    std::string onlineCheckHost;      // a host name: letters, digits, dots and dashes
    std::string frameworkPlayerFile;  // "/" and a file name in the data folder; never the game's own files
    std::string supportMailSubject, supportMailBody;

    // Nothing (and the fault logged as an error) when the file is missing or a key is faulty.
    static std::optional<FrameworkSettings> Load();
    static std::optional<FrameworkSettings> LoadFrom(const std::string& path);
};

}  // namespace Vantrix
