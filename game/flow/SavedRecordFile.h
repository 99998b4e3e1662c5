#pragma once
// Reads and writes one record of the .NET binary format as a whole file in the data folder.
#include <optional>
#include <string>

#include "engine/storage/NrbfValue.h"

namespace saved_record_file {

// The module named in the files' library record (assets/config/saved-records.json).
const std::string& RecordModule();

// Throws std::system_error when the file cannot be written; the previous file then stays whole.
void Write(const std::string& path, const engine::NrbfValue& root);
// The root object; throws engine::NrbfError (damaged) or std::runtime_error (unreadable).
engine::NrbfValue Read(const std::string& path);

}  // namespace saved_record_file
