/*
 * Turns JSON values into engine value types and back. Each codec's Read checks the JSON type
 * first, plus the range for int and float, then stores through an untyped pointer that must point
 * at the codec's own type; Write goes the other way. The checks depend on ctx.Fail not returning,
 * since the lines after them use the value as if it had passed. Number arrays go through
 * ReadFloats and then ReadFloat, so vectors, colours and rectangles share the same limits.
 */
#include "engine/data/ValueCodecs.h"

#include <cmath>
#include <limits>

namespace engine {

// The phrase carries its own article, so callers append it straight after "found " in their
// messages.
std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        // The JSON library keeps signed and unsigned integers as separate kinds, but 5 and -5 are
        // described alike.
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number with a fraction";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        // Covers the remaining kinds of the library, binary and discarded values.
        default: return "an unreadable value";
    }
}

float ReadFloat(const Json& value, const ReadContext& ctx) {
    // Integers pass as well, so 3 becomes 3.0f, but the string "3" does not.
    if (!value.is_number()) ctx.Fail("wrong value type: expected a number, found " + DescribeJson(value));
    double d = value.get<double>();
    // This has to precede the cast, because converting a double beyond float's range is undefined.
    // 1e39 fails here, while 1e-50 passes and becomes 0. NaN needs isfinite, as its comparison
    // with the maximum is false.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        ctx.Fail("value " + value.dump() + " is out of range for a float");
    return static_cast<float>(d);
}

// Reads an array of exactly `count` numbers into out.
static void ReadFloats(const Json& value, float* out, size_t count, const char* what, const ReadContext& ctx) {
    // The array test comes first because size() also counts the members of an object. [1, 2, 3]
    // given for a Vector2 reports "an array of 3".
    if (!value.is_array() || value.size() != count)
        ctx.Fail("wrong value type: expected " + std::string(what) + " as an array of " + std::to_string(count) +
                 " numbers, found " + (value.is_array() ? "an array of " + std::to_string(value.size()) : DescribeJson(value)));
    // A failure at a later element leaves the earlier ones written, so callers pass a local array
    // and not the field itself.
    for (size_t i = 0; i < count; ++i) out[i] = ReadFloat(value[i], ctx);
}

// Each codec is a single const object built on the first call, so using one during static
// initialisation does not depend on the order of source files.
#define SIMPLE_INSTANCE(Name) \
    const Name& Name::Instance() { static const Name codec; return codec; }

SIMPLE_INSTANCE(BoolCodec)
SIMPLE_INSTANCE(IntCodec)
SIMPLE_INSTANCE(FloatCodec)
SIMPLE_INSTANCE(DoubleCodec)
SIMPLE_INSTANCE(StringCodec)
SIMPLE_INSTANCE(Vector2Codec)
SIMPLE_INSTANCE(Vector3Codec)
SIMPLE_INSTANCE(Vector4Codec)
SIMPLE_INSTANCE(ColorCodec)
SIMPLE_INSTANCE(RectCodec)
#undef SIMPLE_INSTANCE

std::string BoolCodec::TypeName() const { return "bool"; }
void BoolCodec::Read(const Json& v, void* f, ReadContext& ctx) const {
    // Numbers are not taken as bools: 0 and 1 fail.
    if (!v.is_boolean()) ctx.Fail("wrong value type: expected a bool, found " + DescribeJson(v));
    *static_cast<bool*>(f) = v.get<bool>();
}
Json BoolCodec::Write(const void* f, const WriteContext&) const { return *static_cast<const bool*>(f); }

std::string IntCodec::TypeName() const { return "int"; }
void IntCodec::Read(const Json& v, void* f, ReadContext& ctx) const {
    // True for signed and unsigned integers alike, but not for 1.0, which the parser stores as a
    // float.
    if (!v.is_number_integer()) ctx.Fail("wrong value type: expected an integer, found " + DescribeJson(v));
    // Large positive numbers are compared as unsigned: 18446744073709551615 read as a long long
    // would turn into -1 and seem to fit. 2147483648 fails and -2147483648 passes.
    bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= std::numeric_limits<int>::max()
                                       : v.get<long long>() >= std::numeric_limits<int>::min() &&
                                             v.get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) ctx.Fail("value " + v.dump() + " is out of range for an int");
    *static_cast<int*>(f) = static_cast<int>(v.get<long long>());
}
Json IntCodec::Write(const void* f, const WriteContext&) const { return *static_cast<const int*>(f); }

std::string FloatCodec::TypeName() const { return "float"; }
void FloatCodec::Read(const Json& v, void* f, ReadContext& ctx) const { *static_cast<float*>(f) = ReadFloat(v, ctx); }
Json FloatCodec::Write(const void* f, const WriteContext&) const { return *static_cast<const float*>(f); }

std::string DoubleCodec::TypeName() const { return "double"; }
void DoubleCodec::Read(const Json& v, void* f, ReadContext& ctx) const {
    // Integers are accepted, but beyond 2^53 they may be rounded: 9007199254740993 becomes
    // 9007199254740992.
    if (!v.is_number()) ctx.Fail("wrong value type: expected a number, found " + DescribeJson(v));
    *static_cast<double*>(f) = v.get<double>();
}
Json DoubleCodec::Write(const void* f, const WriteContext&) const { return *static_cast<const double*>(f); }

std::string StringCodec::TypeName() const { return "string"; }
void StringCodec::Read(const Json& v, void* f, ReadContext& ctx) const {
    if (!v.is_string()) ctx.Fail("wrong value type: expected a string, found " + DescribeJson(v));
    *static_cast<std::string*>(f) = v.get<std::string>();
}
Json StringCodec::Write(const void* f, const WriteContext&) const { return *static_cast<const std::string*>(f); }

std::string Vector2Codec::TypeName() const { return "Vector2"; }
void Vector2Codec::Read(const Json& v, void* f, ReadContext& ctx) const {
    float x[2];
    // The field is assigned only after both numbers have passed, so a bad second number does not
    // leave it half changed.
    ReadFloats(v, x, 2, "a Vector2", ctx);
    *static_cast<Vector2*>(f) = {x[0], x[1]};
}
Json Vector2Codec::Write(const void* f, const WriteContext&) const {
    auto& v = *static_cast<const Vector2*>(f);
    // The order must match the one Read takes, or saved data would come back with its axes
    // swapped.
    return Json::array({v.x, v.y});
}

std::string Vector3Codec::TypeName() const { return "Vector3"; }
void Vector3Codec::Read(const Json& v, void* f, ReadContext& ctx) const {
    float x[3];
    ReadFloats(v, x, 3, "a Vector3", ctx);
    *static_cast<Vector3*>(f) = {x[0], x[1], x[2]};
}
Json Vector3Codec::Write(const void* f, const WriteContext&) const {
    auto& v = *static_cast<const Vector3*>(f);
    return Json::array({v.x, v.y, v.z});
}

std::string Vector4Codec::TypeName() const { return "Vector4"; }
void Vector4Codec::Read(const Json& v, void* f, ReadContext& ctx) const {
    float x[4];
    ReadFloats(v, x, 4, "a Vector4", ctx);
    *static_cast<Vector4*>(f) = {x[0], x[1], x[2], x[3]};
}
Json Vector4Codec::Write(const void* f, const WriteContext&) const {
    auto& v = *static_cast<const Vector4*>(f);
    return Json::array({v.x, v.y, v.z, v.w});
}

// Gives 0 to 15, or -1 for any other character: 'b' and 'B' both give 11.
static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string ColorCodec::TypeName() const { return "Color"; }
// Accepts a hex string, three numbers or four numbers. Hex channels land in 0..1, while array
// numbers are stored as given, so [2, 0, 0] keeps its red of 2.
void ColorCodec::Read(const Json& v, void* f, ReadContext& ctx) const {
    Color& c = *static_cast<Color*>(f);
    if (v.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA", as colour pickers give them.
        const std::string s = v.get<std::string>();
        // Alpha starts at 1, so the six-digit form is opaque.
        float parts[4] = {0, 0, 0, 1};
        // One '#' plus three or four digit pairs. The odd length keeps s[i + 1] inside the string
        // in the loop below, and an empty string stops here before s[0] is looked at.
        bool ok = s.size() == 7 || s.size() == 9;
        ok = ok && s[0] == '#';
        for (size_t i = 1; ok && i < s.size(); i += 2) {
            int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            ok = hi >= 0 && lo >= 0;
            // For "#FF8000", i = 3 reads "80": 8 * 16 + 0 = 128, and 128 / 255 is about 0.502,
            // stored in parts[1].
            if (ok) parts[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) ctx.Fail("wrong value type: expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
        c = {parts[0], parts[1], parts[2], parts[3]};
        return;
    }
    // Three numbers leave out alpha, which becomes 1. Arrays of other lengths go on to the
    // four-number read, whose message asks for 4 numbers.
    if (v.is_array() && v.size() == 3) {
        float x[3];
        ReadFloats(v, x, 3, "a Color", ctx);
        c = {x[0], x[1], x[2], 1.0f};
        return;
    }
    float x[4];
    // Without this test ReadFloats would still refuse the value, but its message would not mention
    // the hex form.
    if (!v.is_array()) ctx.Fail("wrong value type: expected a colour ([r, g, b, a] or \"#RRGGBBAA\"), found " + DescribeJson(v));
    ReadFloats(v, x, 4, "a Color", ctx);
    c = {x[0], x[1], x[2], x[3]};
}
Json ColorCodec::Write(const void* f, const WriteContext&) const {
    auto& c = *static_cast<const Color*>(f);
    // The hex form is not kept: a colour read from "#FF0000" is written as [1, 0, 0, 1].
    return Json::array({c.r, c.g, c.b, c.a});
}

std::string RectCodec::TypeName() const { return "Rect"; }
void RectCodec::Read(const Json& v, void* f, ReadContext& ctx) const {
    float x[4];
    // The text spells out the order because a Rect's numbers are position then size, not two
    // corners.
    ReadFloats(v, x, 4, "a Rect [x, y, width, height]", ctx);
    *static_cast<Rect*>(f) = {x[0], x[1], x[2], x[3]};
}
Json RectCodec::Write(const void* f, const WriteContext&) const {
    auto& r = *static_cast<const Rect*>(f);
    return Json::array({r.x, r.y, r.width, r.height});
}

}  // namespace engine
