// libFuzzer target for the .NET binary-format reader. Any input may be refused with NrbfError; nothing
// else may happen. What the reader accepts must also survive the writer: written, read back and
// written again, it gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::NrbfReader reader;
    const engine::NrbfWriter writer("Fuzz");
    engine::NrbfValue value;
    std::vector<std::uint8_t> written;
    try {
        value = reader.Read(std::span<const std::uint8_t>(data, size));
        written = writer.Write(value);
    } catch (const engine::NrbfError&) {
        return 0;
    }
    // Outside the try: an error here is a fault of the reader or writer, and aborts the run.
    if (writer.Write(reader.Read(written)) != written) __builtin_trap();
    return 0;
}
