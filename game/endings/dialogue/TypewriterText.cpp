#include "game/endings/dialogue/TypewriterText.h"

#include <algorithm>

namespace DialogueTyping {

std::size_t CodePointLength(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return std::min(length, text.size() - i);
}

}  // namespace DialogueTyping
