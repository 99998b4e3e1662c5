/*
 * Appends encoded values to one growing byte vector, in the same layout that NrbfInput reads back.
 * Sizes the format cannot express and malformed Char texts throw before any of their bytes are
 * added, so such a failure leaves the output at the end of the previous value.
 */
#include "engine/storage/NrbfOutput.h"

#include <limits>
#include <string>

#include "engine/storage/NrbfError.h"

namespace engine {

namespace {

// Length of the UTF-8 character a lead byte starts, 0 if it starts none.
std::size_t Utf8Length(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // Continuation bytes (10xxxxxx) end up here too; 0 never matches the size of a non-empty text,
    // so WritePrimitive refuses them as a first byte.
    return 0;
}

}  // namespace

void NrbfOutput::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Works on the unsigned form, so negative values go out in two's complement: -2 becomes FE FF
    // FF FF.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfOutput::WriteCount(std::size_t count, std::string_view what) {
    // Must come before the cast, which would turn 2^31 into a negative count.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw NrbfError("cannot write " + std::string(what) + " of " + std::to_string(count) +
                        ": the format's limit is 2^31 - 1");
    }
    WriteInt32(static_cast<std::int32_t>(count));
}

void NrbfOutput::WriteString(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw NrbfError("cannot write a string of " + std::to_string(text.size()) + " bytes");
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // Lowest seven bits first, with the high bit set while more follow: 300 becomes AC 02. The
    // body runs at least once, so an empty text still writes its length byte 00.
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        bytes_.push_back(byte);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NrbfOutput::WritePrimitive(const NrbfPrimitive& value) {
    switch (value.Type()) {
        case NrbfPrimitiveType::Decimal:
            WriteString(value.Text());
            return;
        case NrbfPrimitiveType::Char: {
            // The reader sizes a Char by its lead byte, so anything else would desynchronise the stream.
            const std::string& text = value.Text();
            // The empty test guards text[0]. The size must equal what the lead byte announces: C3
            // A9 passes with 2, while C3 alone or two ASCII letters fail.
            bool valid = !text.empty() && Utf8Length(static_cast<std::uint8_t>(text[0])) == text.size();
            for (std::size_t i = 1; valid && i < text.size(); ++i) {
                valid = (static_cast<std::uint8_t>(text[i]) & 0xC0) == 0x80;
            }
            if (!valid) throw NrbfError("a Char value must be exactly one UTF-8 encoded character");
            bytes_.insert(bytes_.end(), text.begin(), text.end());
            return;
        }
        default: {
            const std::uint64_t bits = value.Bits();
            for (std::size_t i = 0; i < NrbfPrimitiveSize(value.Type()); ++i) {
                bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
            }
        }
    }
}

}  // namespace engine
