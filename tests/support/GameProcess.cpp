/*
 * Spawns the game with its output sent to a temporary file, then collects that file once the
 * process ends. StartGame returns at once, so several games can run side by side; each result then
 * goes to WaitForGame once, which reaps the child and deletes the file. A failed start travels as
 * pid -1 and comes out as exit code -1.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// The pointers borrow the strings' own buffers, so the vector passed in must outlive the result
// and stay unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool StartsWithAny(std::string_view entry, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes)
        if (entry.starts_with(prefix)) return true;
    return false;
}

}  // namespace

std::vector<std::string> EnvironmentWithoutDisplay(std::initializer_list<std::string_view> dropPrefixes,
                                                   std::vector<std::string> add) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view entry = *e;
        // A prefix ending in "=" matches one variable exactly; without it, a whole family goes, as
        // "KESTRELBY_" would drop KESTRELBY_AD_NETWORKS.
        if (StartsWithAny(entry, {"DISPLAY=", "WAYLAND_DISPLAY="}) || StartsWithAny(entry, dropPrefixes)) continue;
        env.emplace_back(entry);
    }
    // Added entries skip the filter and replace nothing: to override an inherited variable, drop
    // it by prefix too.
    env.insert(env.end(), std::make_move_iterator(add.begin()), std::make_move_iterator(add.end()));
    return env;
}

RunningGame StartGame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // Each run gets its own output file, so runs started together do not share one.
    static int runs = 0;
    RunningGame game;
    game.out = fs::temp_directory_path() /
               ("game-out-" + std::to_string(getpid()) + "-" + std::to_string(runs++) + ".txt");
    std::vector<std::string> argStore{GAME_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore = env;
    std::vector<char*> argv = NullTerminated(argStore);
    std::vector<char*> envp = NullTerminated(envStore);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, game.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: descriptor 2 then shares the file and its offset with 1, so neither
    // stream overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The pid is unspecified after a failed spawn, hence the explicit -1.
    if (posix_spawn(&game.pid, GAME_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) game.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return game;
}

GameOutput WaitForGame(const RunningGame& game) {
    GameOutput result;
    // waitpid with -1 would wait for any child, possibly another running game.
    if (game.pid > 0) {
        int status = 0;
        waitpid(game.pid, &status, 0);
        // A game ended by a signal has no exit status and reports -1.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(game.out);
    std::stringstream ss;
    ss << in.rdbuf();
    result.output = ss.str();
    in.close();
    fs::remove(game.out);
    return result;
}

GameOutput RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    return WaitForGame(StartGame(args, env));
}

nlohmann::json ReadJsonFile(const fs::path& path) {
    std::ifstream in(path);
    // The false turns exceptions off, so bad or empty input yields a discarded value.
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace testing_support
