#pragma once
// A system library opened when a feature first needs it rather than by the loader at start-up, so
// that its dependencies (dozens of libraries behind the font, mixer and HTTP libraries) cost a run
// nothing until then. A library stays loaded for the rest of the process: the libraries opened so keep
// threads and global state of their own, which an unload would pull from under them.
#include <initializer_list>
#include <mutex>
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

// An entry-point table of a library opened on first use: the first call (from any thread) opens
// the first of `names` that loads, as `what` ("the mixer library"), and has `bindAll(library, api,
// error)` fill the table; false from it, with `error` set, makes the library unusable. Null, with
// `error` saying why, when it is not usable; the same table for every later call.
template <class Api, class BindAll>
const Api* OpenOnce(std::initializer_list<const char*> names, const char* what, BindAll bindAll,
                    std::string& error) {
    struct Loaded {
        Api api;
        std::string error;  // empty when the library is usable
    };
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [&] {
        static const SharedLibrary library(std::vector<std::string>(names.begin(), names.end()), loaded.error);
        if (!library.IsOpen())
            loaded.error = std::string(what) + " could not be loaded: " + loaded.error;
        else if (!bindAll(library, loaded.api, loaded.error) && loaded.error.empty())
            loaded.error = std::string(what) + " could not be used";
    });
    error = loaded.error;
    return loaded.error.empty() ? &loaded.api : nullptr;
}

}  // namespace engine
