// The executable: reads the flags, opens a window or runs headless, starts the first scene and
// runs the frame loop until the player (or --frames / --seconds) ends it.
#include <SDL.h>
#include <malloc.h>

#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameRegistration.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RunReport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/HttpLibraryPreload.h"
#include "engine/render/Renderer.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/Window.h"
#include "engine/storage/DataFolderLock.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 1;
constexpr int kExitDataFolderInUse = 3;
// Until the game sets its own target, a window runs at this rate rather than spinning.
constexpr int kDefaultWindowFrameRate = 60;
// A run limit past a day is a typing slip, not a test run: refused rather than run for ever.
constexpr double kMaxSeconds = 24 * 60 * 60;
constexpr long long kMaxFrames = 24LL * 60 * 60 * 240;  // a day at 240 frames a second

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string dataDir;
    unsigned seed = 0;
    bool seedGiven = false;
    std::string reportFile;
    std::string screenshotFile;
    std::string inputFile;
    std::string renderer;
    std::optional<int> fromNotification;
    int width = 1280, height = 720;
};

const char* kUsage =
    "Usage: game [options]\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "  --headless         no window, no sound, a fixed 1/60 s clock\n"
    "  --frames N         run N frames, then quit as if the window were closed\n"
    "  --seconds S        run S seconds, then quit as if the window were closed\n"
    "  --data-dir DIR     the folder for saved data (default: $XDG_DATA_HOME/<app>)\n"
    "  --seed N           seed of the random source\n"
    "  --report FILE      write a JSON summary of the run to FILE at exit\n"
    "  --screenshot FILE  save the last frame as a PNG file at exit\n"
    "  --input FILE       play the timed input actions of a JSON file\n"
    "  --renderer NAME    software, opengl or opengles2 (default: the best the machine offers)\n"
    "  --from-notification ID  start as if the player had opened the local notification ID\n"
    "  --window-size WxH  the window's size, or headless the picture's (default 1280x720)\n";

struct UsageError {
    std::string message;
};

template <class T>
T ParseNumber(const std::string& flag, const char* text) {
    T value{};
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || *text == '\0')
        throw UsageError{"invalid value for " + flag + ": '" + text + "'"};
    return value;
}

Options Parse(int argc, char** argv, bool& exitNow) {
    Options o;
    exitNow = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) throw UsageError{"missing value for " + a};
            return argv[++i];
        };
        if (a == "--help") {
            std::cout << kUsage;
            exitNow = true;
        } else if (a == "--version") {
            std::cout << "game " << ENGINE_VERSION << "\n";
            exitNow = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            o.frames = ParseNumber<long long>(a, value());
            if (*o.frames < 0) throw UsageError{"--frames must not be negative"};
            if (*o.frames > kMaxFrames)
                throw UsageError{"--frames must be at most " + std::to_string(kMaxFrames) + " (a day of frames)"};
        } else if (a == "--seconds") {
            o.seconds = ParseNumber<double>(a, value());
            if (std::isnan(*o.seconds)) throw UsageError{"--seconds must be a number of seconds, not nan"};
            if (*o.seconds < 0) throw UsageError{"--seconds must not be negative"};
            if (std::isinf(*o.seconds)) throw UsageError{"--seconds must be a finite number"};
            if (*o.seconds > kMaxSeconds) throw UsageError{"--seconds must be at most 86400 (a day)"};
        } else if (a == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir.empty()) throw UsageError{"--data-dir needs a folder"};
        } else if (a == "--seed") {
            o.seed = ParseNumber<unsigned>(a, value());
            o.seedGiven = true;
        } else if (a == "--report") {
            o.reportFile = value();
        } else if (a == "--screenshot") {
            o.screenshotFile = value();
        } else if (a == "--input") {
            o.inputFile = value();
        } else if (a == "--renderer") {
            o.renderer = value();
            if (o.renderer != "software" && o.renderer != "opengl" && o.renderer != "opengles2")
                throw UsageError{"--renderer must be software, opengl or opengles2"};
        } else if (a == "--from-notification") {
            o.fromNotification = ParseNumber<int>(a, value());
        } else if (a == "--window-size") {
            const std::string size = value();
            const auto x = size.find('x');
            if (x == std::string::npos) throw UsageError{"--window-size must be WIDTHxHEIGHT, as 1280x720"};
            o.width = ParseNumber<int>(a, size.substr(0, x).c_str());
            o.height = ParseNumber<int>(a, size.substr(x + 1).c_str());
            if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
                throw UsageError{"--window-size must be between 64x64 and 8192x8192"};
        } else {
            throw UsageError{"unknown option: " + a};
        }
    }
    if (o.frames && o.seconds) throw UsageError{"use either --frames or --seconds, not both"};
    return o;
}

// Headless on the fixed clock, the requests asked for in a frame are sent before the next one
// begins, and the start asks for its probe in the first frame. So a run sure to reach its second
// frame sends it and can load the HTTP library while it starts; a run of one frame sends nothing
// and must not wait for that load.
bool ReachesSecondFrame(const Options& o) {
    if (o.frames && *o.frames < 2) return false;
    return !o.seconds || *o.seconds > 2.0 / 60;
}

int Run(const Options& o) {
    // A bad script is refused before the engine starts, so nothing is created or saved for it.
    if (!o.inputFile.empty()) {
        try {
            engine::ScriptedInput::CheckFile(o.inputFile);
        } catch (const std::exception& ex) {
            std::cerr << "game: --input " << o.inputFile << ": " << ex.what() << "\n";
            return kExitUsage;
        }
    }
    std::optional<engine::HttpLibraryPreload> httpLibrary;
    if (o.headless && ReachesSecondFrame(o)) httpLibrary.emplace();
    engine::EngineConfig config;
    config.headless = o.headless;
    config.dataDir = o.dataDir;
    config.renderer = o.renderer;
    if (o.fromNotification) engine::NotificationCenter::SetLaunchNotificationId(o.fromNotification);
    config.seed = o.seedGiven ? o.seed : static_cast<unsigned>(std::random_device{}());
    if (!o.headless) config.clock = std::make_unique<engine::WallClock>();
    engine::Engine e(std::move(config));
    engine::Application::CreatePersistentDataFolder();
    // Before anything of the folder is read or written: a second copy would overwrite the first's saves.
    engine::DataFolderLock folderLock;
    if (!folderLock.Acquire(engine::Application::PersistentDataPath())) {
        std::cerr << "game: another copy of the game is using the data folder " << engine::Application::PersistentDataPath()
                  << "; only one copy at a time can use it. Close the other copy, or give this one another --data-dir.\n";
        return kExitDataFolderInUse;
    }
    engine::Debug::SetEchoToStderr(true);
    engine::Debug::OpenLogFile(engine::Application::PersistentDataPath() + "/log.txt");

    std::unique_ptr<engine::Window> window;
    if (!o.headless) {
        window = std::make_unique<engine::Window>(engine::Application::ProductName(), o.width, o.height);
        e.AddPhaseHook(engine::FramePhase::Input, [&] { window->PumpEvents(e); });
        // Both attach to the window, so they come after it: keys count from the first frame.
        engine::Renderer::Current();
        engine::Keyboard::Current();
    } else if (o.width != 1280 || o.height != 720) {
        engine::Renderer::Current().SetOutputSize(o.width, o.height);
    }

    game::RegisterGameTypes();
    game::OpenFirstScene();
    if (!o.inputFile.empty()) {
        try {
            engine::ScriptedInput::LoadFile(o.inputFile);
        } catch (const std::exception& ex) {
            std::cerr << "game: --input " << o.inputFile << ": " << ex.what() << "\n";
            return kExitUsage;
        }
    }

    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    auto pace = [&] {
        // Nothing to wait for after the last frame: the run ends as soon as it is shown.
        if (!window || e.HasQuit() || (o.frames && e.TimeData().frameCount >= *o.frames)) return;
        int fps = e.TimeData().targetFrameRate;
        if (fps <= 0) fps = kDefaultWindowFrameRate;
        // Pace the loop to the target frame rate; never try to catch up on lost frames.
        next += std::chrono::nanoseconds(1'000'000'000LL / fps);
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    };
    engine::RunFrameLoop(e, {o.frames, o.seconds}, pace);
    // Each output is attempted whatever became of the other.
    int status = 0;
    if (!o.screenshotFile.empty() && !engine::Renderer::Current().SaveScreenshot(o.screenshotFile)) {
        std::cerr << "game: cannot write the screenshot to " << o.screenshotFile << "\n";
        status = 1;
    }
    if (!o.reportFile.empty() && !engine::RunReport::Write(o.reportFile, e)) {
        std::cerr << "game: cannot write the report to " << o.reportFile << "\n";
        status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures (surfaces, their scaled copies, the frame) come and go by the megabyte, at start-up
    // above all. Past glibc's default threshold each would be a fresh mapping whose every page
    // faults in on first touch and which is unmapped again when freed; kept in the heap instead,
    // freed picture memory is used again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Before SDL starts, which otherwise installs its own handlers for these.
    engine::QuitOnTerminationSignals();
    Options options;
    try {
        bool exitNow = false;
        options = Parse(argc, argv, exitNow);
        if (exitNow) return 0;
    } catch (const UsageError& u) {
        std::cerr << "game: " << u.message << "\n" << kUsage;
        return kExitUsage;
    }
    if (!options.headless && !engine::Window::DisplayAvailable()) {
        std::cerr << "game: no display found to open a window on.\n"
                     "Run it without a window with: game --headless [--seconds S]\n";
        return kExitNoDisplay;
    }
    try {
        return Run(options);
    } catch (const std::exception& ex) {
        std::cerr << "game: " << ex.what() << "\n";
        return 1;
    }
}
