// libFuzzer target for the reader of the save and preferences files (one reader, two sets of
// value kinds). Any input may be refused with an exception; nothing else may happen. What is
// accepted reads back the same once written.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/storage/SaveStoreFile.h"

namespace {
using engine::SaveStoreFile;

void Check(std::string_view text, unsigned kinds) {
    std::map<std::string, SaveStoreFile::Value> values;
    try {
        values = SaveStoreFile::Parse(text, kinds, "fuzz.json");
    } catch (const std::exception&) {
        return;
    }
    // Outside the try: written values that do not read back are a fault, and abort the run.
    if (SaveStoreFile::Parse(SaveStoreFile::Encode(values), kinds, "fuzz.json") != values) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, SaveStoreFile::Bool | SaveStoreFile::Int | SaveStoreFile::Float | SaveStoreFile::String |
                    SaveStoreFile::Strings);                                        // save.json
    Check(text, SaveStoreFile::Int | SaveStoreFile::Float | SaveStoreFile::String);  // preferences.json
    return 0;
}
