#pragma once
// The typing step shared by the dialogue runners: a sentence is typed one UTF-16 unit per step,
// while its text is held in UTF-8. A character outside the basic plane is two units: it shows
// whole after its first step and takes its second unit's step too.
#include <cstddef>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace engine {
class Text;
}

namespace DialogueTyping {

// The bytes of the UTF-8 code point that starts at `i` (a stray byte counts alone).
std::size_t CodePointLength(const std::string& text, std::size_t i);

// The UTF-16 units of a code point of `length` UTF-8 bytes.
inline int Utf16Units(std::size_t length) { return length == 4 ? 2 : 1; }

// Types `sentence` into `text`, one `step` per UTF-16 unit. `typed` is the caller's buffer, kept
// across sentences so that typing allocates nothing once it has grown.
engine::Routine TypeInto(engine::Text& text, std::string& typed, const std::string& sentence,
                         const engine::WaitSeconds& step);

}  // namespace DialogueTyping
