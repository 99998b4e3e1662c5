#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::vector<std::string>& names, std::string& error) {
    error.clear();
    for (const auto& name : names) {
        // Symbols resolved now, so a library that lacks one fails here rather than mid-call.
        handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_) {
            name_ = name;
            error.clear();
            return;
        }
        const char* why = dlerror();
        error += (error.empty() ? "" : "; ") + std::string(why ? why : name + ": not loadable");
    }
    if (names.empty()) error = "no library named";
}

void* SharedLibrary::Find(const char* symbol, std::string& error) const {
    if (!handle_) {
        error = "the library is not open";
        return nullptr;
    }
    dlerror();  // clears an earlier failure, so the one read below is this lookup's
    void* address = dlsym(handle_, symbol);
    if (!address) {
        const char* why = dlerror();
        error = name_ + " has no " + symbol + (why ? std::string(" (") + why + ")" : std::string());
    }
    return address;
}

}  // namespace engine
