// libFuzzer target for the --input script reader. Any input may be refused with an exception
// naming the script; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::ScriptedInput::CheckText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const std::exception&) {
    }
    return 0;
}
