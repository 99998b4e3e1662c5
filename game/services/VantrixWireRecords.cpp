/*
 * Converts the studio endpoint's request and reply records to and from JSON. Writing fills an
 * ordered JSON object, so keys come out in the order they are assigned. Reading goes through
 * GameAdResponse::Parse, which checks the reply's shape and leaves each field to ReadString or
 * ReadInt; a fault ends the parse with an exception, so no half-read record is returned.
 */
#include "game/services/VantrixWireRecords.h"

#include <limits>
#include <nlohmann/ordered_map.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/data/JsonFile.h"

namespace Vantrix {

namespace {
using Json = nlohmann::ordered_json;

// Missing and null both give an empty string; a value of another type, such as 12, throws instead
// of being converted.
std::string ReadString(const Json& object, const char* key) {
    if (!object.contains(key) || object.at(key).is_null()) return "";
    if (!object.at(key).is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a string");
    return object.at(key).get<std::string>();
}

// An absent optional key gives 0, but a key present with null throws even when optional, unlike in
// ReadString. 3.0 is refused too, since the parser stores it as floating point.
int ReadInt(const Json& object, const char* key, bool required) {
    if (!object.contains(key)) {
        if (required) throw std::runtime_error(std::string("the reply has no \"") + key + "\"");
        return 0;
    }
    const Json& v = object.at(key);
    if (!v.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" must be an integer");
    // An unsigned number is checked as such: read as long long, 2^64-1 would be -1.
    const bool tooLarge = v.is_number_unsigned() &&
                          v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max());
    const auto n = v.get<long long>();
    // 2147483648 is caught by tooLarge and -2147483649 by the lower bound, so the cast below
    // cannot change the value.
    if (tooLarge || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(n);
}
}  // namespace

std::string BasePost::ToString() const {
    Json j;
    j["package_name"] = package_name;
    j["platform_name"] = platform_name;
    return j.dump(4);
}

std::string GameAdResponse::ToString() const {
    Json j;
    j["code"] = code;
    if (data) {
        j["data"]["ad_type"] = data->ad_type;
        j["data"]["ad_game_id"] = data->ad_game_id;
        j["data"]["ad_fullscreen_id"] = data->ad_fullscreen_id;
        j["data"]["ad_reward_id"] = data->ad_reward_id;
        j["data"]["version_code"] = data->version_code;
    } else {
        // Written as an explicit null, which Parse reads back as no data.
        j["data"] = nullptr;
    }
    return j.dump(4);
}

GameAdResponse GameAdResponse::Parse(const std::string& text) {
    Json j;
    try {
        j = engine::JsonFile::ParseOutsideOrdered(text, "the studio reply");
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the reply is not JSON: ") + e.what());
    }
    if (!j.is_object()) throw std::runtime_error("the reply is not a JSON object");
    GameAdResponse r;
    // Any int passes here: {"code": 500} parses to code 500 without data, and judging the code is
    // left to the caller.
    r.code = ReadInt(j, "code", true);
    if (j.contains("data") && !j.at("data").is_null()) {
        const Json& d = j.at("data");
        if (!d.is_object()) throw std::runtime_error("\"data\" must be an object");
        GameAdData data;
        data.ad_type = ReadString(d, "ad_type");
        data.ad_game_id = ReadString(d, "ad_game_id");
        data.ad_fullscreen_id = ReadString(d, "ad_fullscreen_id");
        data.ad_reward_id = ReadString(d, "ad_reward_id");
        data.version_code = ReadInt(d, "version_code", false);
        r.data = data;
    }
    return r;
}

}  // namespace Vantrix
