#pragma once
// A system library opened when a feature first needs it rather than by the loader at start-up, so
// that its dependencies (dozens of libraries for the mixer and the HTTP client) cost a run nothing
// until then. A library stays loaded for the rest of the process: the libraries opened so keep
// threads and global state of their own, which an unload would pull from under them.
#include <string>
#include <vector>

namespace engine {

class SharedLibrary {
public:
    // Opens the first of `names` (file names the system's library path resolves) that loads.
    // Not open, with `error` saying why for each name, when none does.
    SharedLibrary(const std::vector<std::string>& names, std::string& error);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    const std::string& Name() const { return name_; }

    // Points `function` at the library's `symbol`; false, with `error` set, when it is missing.
    template <class Function>
    bool Bind(Function& function, const char* symbol, std::string& error) const {
        void* address = Find(symbol, error);
        function = reinterpret_cast<Function>(address);
        return address != nullptr;
    }

private:
    void* Find(const char* symbol, std::string& error) const;

    void* handle_ = nullptr;
    std::string name_;
};

}  // namespace engine
