/*
 * Parses JSON by recursive descent over one text, with p_ as the only moving state. Document calls
 * Value, which picks a method by the first character; Object and Array call Value again for their
 * contents and pass the depth down. A method that meets something it cannot settle returns false,
 * and that false goes straight up without rewinding. ParsePlainJson then drops the half-built
 * value and gives nullopt, so the caller can parse the same text again from its start.
 */
#include "engine/data/QuickJson.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::json;

// Deeper text goes to the general parser, which has no limit of its own.
constexpr int kMaxDepth = 200;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the well-formed UTF-8 sequence at p (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0 when there is none: the general parser refuses those.
std::size_t Utf8Length(const char* p, const char* end) {
    // False past the end of the text, so a sequence cut short counts as malformed. The && chains
    // below stop at the first bad byte.
    const auto at = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        if (p + i >= end) return false;
        const auto c = static_cast<unsigned char>(p[i]);
        return c >= low && c <= high;
    };
    const auto lead = static_cast<unsigned char>(*p);
    // C0 and C1 could only start overlong forms; they fall through to 0, as does a stray
    // continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) return at(1) ? 2 : 0;
    // The narrowed second bytes catch the rest: E0 80 80 fails here as overlong, ED A0 80 below
    // would be the surrogate U+D800, and F4 90 80 80 would be U+110000.
    if (lead == 0xE0) return at(1, 0xA0) && at(2) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return at(1) && at(2) ? 3 : 0;
    if (lead == 0xED) return at(1, 0x80, 0x9F) && at(2) ? 3 : 0;
    if (lead == 0xF0) return at(1, 0x90) && at(2) && at(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return at(1) && at(2) && at(3) ? 4 : 0;
    if (lead == 0xF4) return at(1, 0x80, 0x8F) && at(2) && at(3) ? 4 : 0;
    return 0;
}

class Reader {
public:
    // Keeps pointers into text, which must outlive the Reader. No terminating zero is needed.
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Anything left after the value, as in "1 2", refuses the whole text.
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // On a mismatch only white space is consumed, so a caller can try ',' and then '}' at the same
    // place.
    bool Next(char c) {
        SkipSpace();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    bool Word(std::string_view word) {
        // The length is compared first so that memcmp stays inside the text. A longer word such as
        // "truex" passes here and fails on the x at the next step.
        if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
        p_ += word.size();
        return true;
    }

    // The caller has already skipped white space. out may be written before the outcome is known
    // (true is stored before Word checks the spelling), so it means nothing after false.
    bool Value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                out = true;
                return Word("true");
            case 'f':
                out = false;
                return Word("false");
            case 'n':
                out = nullptr;
                return Word("null");
            default: return Number(out);
        }
    }

    bool Object(Json& out, int depth) {
        // The outermost container has depth 0, so 200 levels are read and the 201st is refused,
        // which bounds the recursion.
        if (depth == kMaxDepth) return false;
        ++p_;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        if (Next('}')) return true;
        std::string key;
        do {
            SkipSpace();
            // This also refuses a trailing comma: in {"a":1,} the loop comes back here and finds
            // '}'.
            if (p_ == end_ || *p_ != '"') return false;
            // String appends to its argument, so the reused buffer must be emptied first.
            key.clear();
            if (!String(key) || !Next(':')) return false;
            SkipSpace();
            // A repeated key takes the later value, as the general parser does.
            if (!Value(members[key], depth + 1)) return false;
        } while (Next(','));
        return Next('}');
    }

    bool Array(Json& out, int depth) {
        if (depth == kMaxDepth) return false;
        ++p_;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        if (Next(']')) return true;
        do {
            SkipSpace();
            // The item is filled in place. The reference stays valid because items does not grow
            // again until Value returns.
            if (!Value(items.emplace_back(), depth + 1)) return false;
        } while (Next(','));
        return Next(']');
    }

    // Starts on the opening quote. run marks the first byte not yet copied, and plain stretches
    // are appended whole at an escape or at the closing quote: for a\nb the a is appended at the
    // backslash, then a newline, then b at the quote.
    bool String(std::string& out) {
        const char* run = ++p_;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c < 0x20) return false;  // control characters: the general parser
            if (c >= 0x80) {
                const std::size_t length = Utf8Length(p_, end_);
                if (length == 0) return false;
                p_ += length;
                continue;
            }
            if (c != '\\') {
                ++p_;
                continue;
            }
            out.append(run, p_);
            if (++p_ == end_) return false;
            switch (*p_) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;  // "\u" and faults
            }
            run = ++p_;
        }
        return false;
    }

    // The general parser's grammar and kinds: a whole number is unsigned when it has no sign and
    // signed when it has one, or a float when it does not fit; a float must be finite.
    bool Number(Json& out) {
        const char* start = p_;
        if (*p_ == '-') ++p_;
        if (p_ == end_) return false;
        // A leading zero stands alone: in 012 the number ends after the 0 and the caller fails on
        // the 1.
        if (*p_ == '0')
            ++p_;
        else if (*p_ >= '1' && *p_ <= '9')
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        else
            return false;
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            if (++p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            if (++p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        // A whole number that does not fit falls through to the double below: 18446744073709551615
        // is stored as unsigned, 18446744073709551616 as a float.
        if (whole) {
            if (*start == '-') {
                long long n = 0;
                if (auto r = std::from_chars(start, p_, n); r.ec == std::errc() && r.ptr == p_) {
                    out = n;
                    return true;
                }
            } else {
                unsigned long long n = 0;
                if (auto r = std::from_chars(start, p_, n); r.ec == std::errc() && r.ptr == p_) {
                    out = n;
                    return true;
                }
            }
        }
        double d = 0;
        // The scan above has already fixed the grammar, so from_chars meets no form such as inf or
        // nan, which it would accept and JSON does not have.
        auto r = std::from_chars(start, p_, d);
        // Out of range (overflow or underflow) is for the general parser to settle.
        if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) return false;
        out = d;
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

std::optional<nlohmann::json> ParsePlainJson(std::string_view text) {
    // The tree is built inside the optional that is returned, so it is not copied there
    // afterwards.
    std::optional<Json> out(std::in_place);
    if (!Reader(text).Document(*out)) return std::nullopt;
    return out;
}

}  // namespace engine
