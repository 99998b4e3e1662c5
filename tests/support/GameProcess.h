#pragma once
// Runs the built game executable as a child process for tests that drive it from outside: its
// environment, its captured output and the files it leaves behind.
#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct GameOutput {
    int exitCode = -1;   // -1 when the game did not start or did not exit normally
    std::string output;  // stdout and stderr together
};

struct RunningGame {
    pid_t pid = -1;  // -1 when the game did not start
    std::filesystem::path out;
};

// This process's environment without any display (the game must not open a window) and without
// the variables starting with one of dropPrefixes, followed by the entries of add ("NAME=value").
std::vector<std::string> EnvironmentWithoutDisplay(std::initializer_list<std::string_view> dropPrefixes = {},
                                                   std::vector<std::string> add = {});

// Starts the game with args (the executable's own name is put in front) and env.
RunningGame StartGame(const std::vector<std::string>& args, const std::vector<std::string>& env);
// Waits for the game to exit and takes its output; the output file is removed.
GameOutput WaitForGame(const RunningGame& game);
GameOutput RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env);

// A JSON file the game wrote; a discarded value when it is missing or malformed.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);

}  // namespace testing_support
