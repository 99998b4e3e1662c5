/*
 * Writes record trees to disk in the binary format and reads them back. Writing needs the module
 * name from the configuration, which RecordModule loads on first use and keeps; reading does
 * without it.
 */
#include "game/flow/SavedRecordFile.h"

#include <fstream>
#include <optional>
#include <span>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/AtomicFile.h"
#include "engine/core/KeptFile.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace saved_record_file {

static engine::ProcessLocal<std::string> module;

const std::string& RecordModule() {
    std::string& m = module.Value();
    // Empty means not loaded yet. A failed load leaves it empty, so the next call tries again.
    if (m.empty()) {
        std::string path = engine::Application::AssetsPath() + "/config/saved-records.json";
        std::ifstream in(path);
        if (!in) throw std::runtime_error("missing configuration: " + path);
        try {
            m = nlohmann::json::parse(in).at("recordModule").get<std::string>();
        } catch (const std::exception& e) {
            // Adds the path to parse errors and to a missing or mistyped key.
            throw std::runtime_error(path + ": " + e.what());
        }
    }
    return m;
}

void Write(const std::string& path, const engine::NrbfValue& root) {
    // All bytes are built before the file is touched, so a failure here leaves the existing record
    // as it was.
    std::vector<std::uint8_t> bytes = engine::NrbfWriter(RecordModule()).Write(root);
    engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

engine::NrbfValue Read(const std::string& path) {
    // A FIFO, a device or a huge file under the name is refused unread.
    const std::optional<std::string> text = engine::KeptFile::Read(path);
    // An absent file is an error here, so callers expecting a first run must handle the throw.
    if (!text) throw std::runtime_error("cannot open " + path + ": no such file");
    return engine::NrbfReader().Read(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()));
}

}  // namespace saved_record_file
