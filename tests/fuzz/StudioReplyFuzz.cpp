// libFuzzer target for the studio's configuration reply. Any input may be refused with an
// exception; nothing else may happen. A reply that is accepted reads back the same once written.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "game/services/VantrixWireRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Vantrix::GameAdResponse;
    GameAdResponse reply;
    try {
        reply = GameAdResponse::Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    // Outside the try: a written reply that does not read back is a fault, and aborts the run.
    const GameAdResponse again = GameAdResponse::Parse(reply.ToString());
    if (again.code != reply.code || again.data.has_value() != reply.data.has_value()) __builtin_trap();
    if (reply.data && (again.data->version_code != reply.data->version_code ||
                       again.data->ad_type != reply.data->ad_type || again.data->ad_game_id != reply.data->ad_game_id ||
                       again.data->ad_fullscreen_id != reply.data->ad_fullscreen_id ||
                       again.data->ad_reward_id != reply.data->ad_reward_id))
        __builtin_trap();
    return 0;
}
