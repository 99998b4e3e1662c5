#pragma once
// Reads a whole JSON file. Safe on any thread: it touches no engine state.
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>

#include "engine/data/DataError.h"

namespace engine {

class JsonFile {
public:
    // Throws DataError naming the file: when it cannot be read, or with the parser's line and
    // column when it is not well-formed JSON.
    static nlohmann::json Read(const std::string& file);
    // The file's bytes as they are; throws DataError naming the file when it cannot be read.
    static std::string ReadText(const std::string& file);
    static nlohmann::json Parse(const std::string& text, const std::string& file);

    // Input from outside the game (settings, saves, replies, scripts) nests no deeper than this;
    // a deeper document is refused before it is parsed, so no recursive walk of a parsed value
    // (copy, comparison, dump) can run out of stack.
    static constexpr int kMaxDepth = 64;
    // Throws DataError naming the file when arrays and objects nest deeper than maxDepth.
    static void CheckDepth(std::string_view text, const std::string& file, int maxDepth = kMaxDepth);
    // CheckDepth, then Parse; the same for documents whose key order matters.
    static nlohmann::json ParseOutside(std::string_view text, const std::string& file);
    static nlohmann::ordered_json ParseOutsideOrdered(std::string_view text, const std::string& file);

    // A whole number of a value read from outside, in [min, max] for the type it is stored in;
    // checked before any conversion (1e300, 2^64-1 and 2.5 are all refused). Throws DataError
    // naming the file and field.
    template <class T, class Json>
    static T Integer(const Json& value, const std::string& file, const std::string& field,
                     long long min = std::numeric_limits<T>::min(), long long max = std::numeric_limits<T>::max()) {
        bool inRange = false;
        if (value.is_number_unsigned()) {
            const auto n = value.template get<unsigned long long>();
            inRange = max >= 0 && n <= static_cast<unsigned long long>(max) &&
                      (min <= 0 || n >= static_cast<unsigned long long>(min));
        }
        else if (value.is_number_integer())
            inRange = value.template get<long long>() >= min && value.template get<long long>() <= max;
        if (!inRange)
            throw DataError({file, "", "", field},
                            "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return static_cast<T>(value.template get<long long>());
    }
};

}  // namespace engine
