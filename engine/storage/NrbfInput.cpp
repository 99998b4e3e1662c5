/*
 * Decodes little-endian values from a byte span, moving one shared offset past each value as it
 * goes. Lengths are checked against the bytes that remain before anything is read or allocated.
 * Errors about a malformed value carry the offset where that value began, while a truncation
 * carries the current offset. Nothing rewinds, so after a throw the cursor may stand in the middle
 * of a value.
 */
#include "engine/storage/NrbfInput.h"

#include "engine/storage/NrbfError.h"

namespace engine {

void NrbfInput::Fail(const std::string& message, std::size_t offset) const {
    throw NrbfError(message, offset);
}

void NrbfInput::Require(std::size_t size, std::string_view what) const {
    // Compares with what remains instead of adding size to the offset, so a huge size cannot wrap
    // around and pass.
    if (size > Remaining()) {
        Fail("truncated message: " + std::string(what) + " needs " + std::to_string(size) + " bytes, " +
                 std::to_string(Remaining()) + " remain",
             offset_);
    }
}

std::uint8_t NrbfInput::ReadByte(std::string_view what) {
    Require(1, what);
    return bytes_[offset_++];
}

std::int32_t NrbfInput::ReadInt32(std::string_view what) {
    Require(4, what);
    std::uint32_t value = 0;
    // Unsigned arithmetic keeps the top byte out of a sign bit; bytes 01 02 00 00 give 1 + 2 * 256
    // = 513.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += 4;
    return static_cast<std::int32_t>(value);
}

std::int32_t NrbfInput::ReadCount(std::string_view what) {
    // Kept because ReadInt32 moves the cursor, and the error should point at the count itself.
    const std::size_t start = offset_;
    const std::int32_t count = ReadInt32(what);
    if (count < 0) Fail("negative " + std::string(what) + " " + std::to_string(count), start);
    return count;
}

std::string NrbfInput::ReadString(std::string_view what) {
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) Fail("length prefix of " + std::string(what) + " is longer than 5 bytes", start);
        const std::uint8_t byte = ReadByte(what);
        // Each byte gives seven bits, lowest group first, and its high bit says that another
        // follows: AC 02 gives 44 + (2 << 7) = 300.
        length |= std::uint32_t{byte & 0x7Fu} << (7 * i);
        if ((byte & 0x80) == 0) {
            // The fifth byte supplies bits 28 and up, so 0x07 is the largest that keeps the length
            // within 31 bits.
            if (i == 4 && byte > 0x07) Fail("length of " + std::string(what) + " exceeds 2^31 - 1", start);
            break;
        }
    }
    // Tested before the string is built, so a damaged length cannot cause a large allocation.
    if (length > Remaining()) {
        Fail(std::string(what) + " of " + std::to_string(length) +
                 " bytes runs past the end of the message (" + std::to_string(Remaining()) + " bytes remain)",
             start);
    }
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

NrbfPrimitiveType NrbfInput::ReadPrimitiveType(std::string_view what) {
    const std::size_t start = offset_;
    const std::uint8_t code = ReadByte(what);
    if (!IsNrbfPrimitiveType(code))
        Fail("unknown primitive type " + std::to_string(code) + " in " + std::string(what), start);
    return static_cast<NrbfPrimitiveType>(code);
}

NrbfPrimitive NrbfInput::ReadPrimitive(NrbfPrimitiveType type, std::string_view what) {
    const std::size_t start = offset_;
    if (type == NrbfPrimitiveType::Decimal) return NrbfPrimitive::FromText(type, ReadString(what));
    if (type == NrbfPrimitiveType::Char) {
        // One UTF-8 encoded character; the lead byte gives its length.
        const std::uint8_t lead = ReadByte(what);
        std::size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if ((lead & 0xE0) == 0xC0)
            length = 2;
        else if ((lead & 0xF0) == 0xE0)
            length = 3;
        else if ((lead & 0xF8) == 0xF0)
            length = 4;
        else
            Fail("invalid UTF-8 lead byte in Char " + std::string(what), start);
        // The lead byte is already consumed. This one check covers the direct reads of bytes_ in
        // the loop below.
        Require(length - 1, what);
        std::string text(1, static_cast<char>(lead));
        for (std::size_t i = 1; i < length; ++i) {
            const std::uint8_t next = bytes_[offset_++];
            if ((next & 0xC0) != 0x80)
                Fail("invalid UTF-8 continuation byte in Char " + std::string(what), start);
            text.push_back(static_cast<char>(next));
        }
        return NrbfPrimitive::FromText(type, std::move(text));
    }
    // The remaining types have a fixed size; their raw bits are gathered here and FromBits is
    // given the type to go with them.
    const std::size_t size = NrbfPrimitiveSize(type);
    Require(size, what);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += size;
    return NrbfPrimitive::FromBits(type, bits);
}

}  // namespace engine
