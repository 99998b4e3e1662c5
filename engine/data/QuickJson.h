#pragma once
// A fast reader for the plain JSON the assets are written in. Every scene build reads hundreds of
// files, and the general parser's per-character bookkeeping (kept for its error messages) was most
// of that cost.
//
// It takes only text that nlohmann's parser takes and gives exactly the value that parser gives:
// numbers of the same kind (unsigned, signed, float) and value, the last of repeated keys. Whatever
// it is not sure of (malformed text or UTF-8, "\u" escapes, a byte-order mark, deep nesting, a
// number at the edge of its range) it leaves to the general parser by giving nothing, so faults
// keep that parser's messages.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

std::optional<nlohmann::json> ParsePlainJson(std::string_view text);

}  // namespace engine
