#include "engine/render/PngFile.h"

#include <png.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

// A screenshot is looked at, not shipped, and is mostly flat colour: rows are stored unfiltered
// and compressed by one greedy pass that only looks for repeats of the pixel to the left and of
// the row above, coded with deflate's fixed codes. That is several times faster than zlib's fastest
// level, and the file stays within about twice zlib's size.

std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// zlib's checksum of the uncompressed stream, kept as bytes go by.
class Adler32 {
public:
    void Add(const std::uint8_t* data, std::size_t size) {
        while (size > 0) {
            // The most bytes whose sums cannot overflow 32 bits before the modulo.
            const std::size_t n = std::min<std::size_t>(size, 5552);
            std::uint32_t s1 = a_, s2 = b_;
            std::size_t i = 0;
#ifdef __SSE2__
            // Sixteen bytes at a time: their sum, and their sum weighted 16 down to 1 (s2 gains
            // s1 once for every byte that follows).
            const __m128i zero = _mm_setzero_si128();
            const __m128i high = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
            const __m128i low = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
            __m128i sums = zero, weighted = zero, before = zero;
            for (; i + 16 <= n; i += 16) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
                before = _mm_add_epi32(before, sums);
                sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
                weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), high));
                weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), low));
            }
            auto total = [](__m128i v) {
                alignas(16) std::uint32_t lanes[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
                return static_cast<std::uint64_t>(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
            };
            const std::uint64_t blocks = i / 16;
            const std::uint64_t s2Wide = s2 + blocks * 16 * s1 + 16 * total(before) + total(weighted);
            s1 = static_cast<std::uint32_t>((s1 + total(sums)) % 65521u);
            s2 = static_cast<std::uint32_t>(s2Wide % 65521u);
#endif
            for (; i < n; ++i) {
                s1 += data[i];
                s2 += s1;
            }
            a_ = s1 % 65521u;
            b_ = s2 % 65521u;
            data += n;
            size -= n;
        }
    }
    std::uint32_t Value() const { return (b_ << 16) | a_; }

private:
    std::uint32_t a_ = 1, b_ = 0;
};

// Deflate's bits, least significant first, into a buffer sized for the worst case beforehand.
class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}
    void Put(std::uint32_t bits, int count) {
        acc_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const auto word = static_cast<std::uint32_t>(acc_);
            std::memcpy(out_, &word, 4);  // little-endian, as the bits are read
            out_ += 4;
            acc_ >>= 32;
            filled_ -= 32;
        }
    }
    std::uint8_t* Finish() {
        while (filled_ > 0) {
            *out_++ = static_cast<std::uint8_t>(acc_);
            acc_ >>= 8;
            filled_ -= std::min(filled_, 8);
        }
        return out_;
    }

private:
    std::uint8_t* out_;
    std::uint64_t acc_ = 0;
    int filled_ = 0;
};

std::uint32_t Reversed(std::uint32_t code, int length) {
    std::uint32_t r = 0;
    for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
    return r;
}

// The fixed codes of deflate (RFC 1951, 3.2.6), bit-reversed to be written least significant first.
struct FixedCodes {
    std::uint32_t code[288];
    int length[288];
    // For a match length 3..258: its symbol's code and extra bits together.
    std::uint32_t lengthBits[259];
    int lengthCount[259];

    FixedCodes() {
        for (int s = 0; s < 288; ++s) {
            if (s < 144) code[s] = Reversed(0x30u + static_cast<std::uint32_t>(s), length[s] = 8);
            else if (s < 256) code[s] = Reversed(0x190u + static_cast<std::uint32_t>(s - 144), length[s] = 9);
            else if (s < 280) code[s] = Reversed(static_cast<std::uint32_t>(s - 256), length[s] = 7);
            else code[s] = Reversed(0xc0u + static_cast<std::uint32_t>(s - 280), length[s] = 8);
        }
        static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (int len = 3; len <= 258; ++len) {
            int s = 28;
            while (base[s] > len) --s;
            const int symbol = 257 + s;
            lengthBits[len] = code[symbol] | (static_cast<std::uint32_t>(len - base[s]) << length[symbol]);
            lengthCount[len] = length[symbol] + extra[s];
        }
    }
};

// A distance's fixed code (5 bits) and its extra bits together.
void DistanceBits(std::size_t distance, std::uint32_t& bits, int& count) {
    std::uint32_t d = static_cast<std::uint32_t>(distance) - 1;
    int symbol, extra;
    if (d < 4) {
        symbol = static_cast<int>(d);
        extra = 0;
    } else {
        int top = 31 - __builtin_clz(d);  // d has top + 1 bits, top >= 2
        extra = top - 1;
        symbol = 2 * top + static_cast<int>((d >> (top - 1)) & 1u);
    }
    const std::uint32_t offset = d - ((2u | ((static_cast<std::uint32_t>(symbol) & 1u))) << extra);
    bits = Reversed(static_cast<std::uint32_t>(symbol), 5) | (offset << 5);
    count = 5 + extra;
}

// How many bytes from a equal those from b, up to `limit`.
std::size_t MatchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t n = 0;
    while (n + 8 <= limit) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + static_cast<std::size_t>(__builtin_ctzll(x ^ y) / 8);
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

void PutBigEndian(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

// The zlib stream of the unfiltered rows. Returns its end.
// Rows `pitch` bytes apart; pixels stored b, g, r, a are turned round a row at a time on the way.
std::uint8_t* Compress(const std::uint8_t* pixels, std::size_t pitch, PngFile::Order order, std::size_t rowBytes,
                       int height, std::uint8_t* out) {
    static const FixedCodes codes;
    *out++ = 0x78;  // deflate, 32K window
    *out++ = 0x01;
    BitWriter bits(out);
    bits.Put(0b011, 3);  // the last block, fixed codes
    Adler32 adler;
    // In the stream each row follows its filter byte, so the pixel above is rowBytes + 1 back.
    const std::size_t up = rowBytes + 1;
    const bool upInWindow = up <= 32768;
    std::uint32_t pixelBits = 0, upBits = 0;
    int pixelCount = 0, upCount = 0;
    DistanceBits(4, pixelBits, pixelCount);
    if (upInWindow) DistanceBits(up, upBits, upCount);
    const std::uint8_t filterNone = 0;
    const bool turned = order == PngFile::Order::Bgra;
    std::vector<std::uint8_t> rows(turned ? 2 * rowBytes : 0);
    const std::uint8_t* previous = nullptr;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * pitch;
        if (turned) {
            std::uint8_t* into = rows.data() + static_cast<std::size_t>(y % 2) * rowBytes;
            for (std::size_t i = 0; i < rowBytes; i += 4) {
                into[i] = row[i + 2];
                into[i + 1] = row[i + 1];
                into[i + 2] = row[i];
                into[i + 3] = row[i + 3];
            }
            row = into;
        }
        const std::uint8_t* above = upInWindow ? previous : nullptr;
        previous = row;
        adler.Add(&filterNone, 1);
        adler.Add(row, rowBytes);
        bits.Put(codes.code[0], codes.length[0]);
        std::size_t x = 0;
        while (x < rowBytes) {
            const std::size_t limit = std::min<std::size_t>(258, rowBytes - x);
            std::size_t best = 0;
            bool fromAbove = false;
            if (above) best = MatchLength(row + x, above + x, limit), fromAbove = true;
            if (x >= 4 && best < limit) {
                std::size_t left = MatchLength(row + x, row + x - 4, limit);
                if (left > best) best = left, fromAbove = false;
            }
            if (best >= 3) {
                bits.Put(codes.lengthBits[best], codes.lengthCount[best]);
                if (fromAbove) bits.Put(upBits, upCount);
                else bits.Put(pixelBits, pixelCount);
                x += best;
            } else {
                bits.Put(codes.code[row[x]], codes.length[row[x]]);
                ++x;
            }
        }
    }
    bits.Put(codes.code[256], codes.length[256]);  // end of block
    out = bits.Finish();
    PutBigEndian(out, adler.Value());
    return out + 4;
}

// A chunk of `size` data bytes already at at + 8: writes its length and type before, its CRC after.
std::uint8_t* Chunk(std::uint8_t* at, const char* type, std::size_t size) {
    PutBigEndian(at, static_cast<std::uint32_t>(size));
    std::memcpy(at + 4, type, 4);
    PutBigEndian(at + 8 + size, Crc32(0, at + 4, size + 4));
    return at + 12 + size;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no image to write";
        return false;
    }
    return Write(path, width, height, rgba.data(), static_cast<std::size_t>(width) * 4, Order::Rgba, error);
}

bool PngFile::Write(const std::string& path, int width, int height, const std::uint8_t* pixels, std::size_t pitch,
                    Order order, std::string& error) {
    if (width <= 0 || height <= 0 || !pixels || pitch < static_cast<std::size_t>(width) * 4) {
        error = "no image to write";
        return false;
    }
    // One IDAT chunk, its length in 31 bits; past that size the picture is not a screenshot.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t raw = (rowBytes + 1) * static_cast<std::size_t>(height);
    // A literal takes at most 9 bits.
    const std::size_t worst = raw + raw / 8 + 64;
    if (worst > 0x7fffffffu) {
        error = "the picture is too large";
        return false;
    }
    std::unique_ptr<std::uint8_t[]> file(new std::uint8_t[8 + 25 + 13 + 12 + worst + 12]);
    std::uint8_t* at = file.get();
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::memcpy(at, signature, 8);
    at += 8;
    PutBigEndian(at + 8, static_cast<std::uint32_t>(width));
    PutBigEndian(at + 12, static_cast<std::uint32_t>(height));
    const std::uint8_t header[5] = {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    std::memcpy(at + 16, header, 5);
    at = Chunk(at, "IHDR", 13);
    at[8] = 0;  // sRGB, perceptual
    at = Chunk(at, "sRGB", 1);
    const std::uint8_t* end = Compress(pixels, pitch, order, rowBytes, height, at + 8);
    at = Chunk(at, "IDAT", static_cast<std::size_t>(end - (at + 8)));
    at = Chunk(at, "IEND", 0);

    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    const std::size_t size = static_cast<std::size_t>(at - file.get());
    if (!out || std::fwrite(file.get(), 1, size, out.get()) != size || std::fclose(out.release()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine
