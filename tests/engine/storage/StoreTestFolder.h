#pragma once
// A fresh data folder per test, and engines over it: each new engine is a new process start as
// far as the stores go.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace store_test {

class StoreTestFolder {
public:
    StoreTestFolder() {
        char pattern[] = "/tmp/store-test-XXXXXX";
        dir = mkdtemp(pattern);
    }
    ~StoreTestFolder() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    // Ends the running engine, if any, and starts another over the same folder.
    void Restart() {
        engine.reset();
        engine::EngineConfig config;
        config.dataDir = dir;
        engine = std::make_unique<engine::Engine>(std::move(config));
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    nlohmann::json ReadJson(const std::string& name) const { return nlohmann::json::parse(Read(name)); }
    void Put(const std::string& name, const std::string& text) const { std::ofstream(dir + "/" + name, std::ios::binary) << text; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir + "/" + name); }

    std::string dir;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace store_test
