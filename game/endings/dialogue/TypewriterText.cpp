/*
 * Types UTF-8 text by whole code points, so a multi-byte character is not shown in pieces.
 */
#include "game/endings/dialogue/TypewriterText.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace DialogueTyping {

std::size_t CodePointLength(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 starts with 110, so it opens a 2-byte
    // character.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off at the end of the text is limited to the bytes left.
    return std::min(length, text.size() - i);
}

engine::Routine TypeInto(engine::Text& text, std::string& typed, const std::string& sentence,
                         const engine::WaitSeconds& step) {
    typed.clear();
    for (std::size_t i = 0; i < sentence.size();) {
        const std::size_t length = CodePointLength(sentence, i);
        typed.append(sentence, i, length);
        i += length;
        text.SetText(typed);
        for (int unit = 0; unit < Utf16Units(length); ++unit) co_await step;
    }
}

}  // namespace DialogueTyping
