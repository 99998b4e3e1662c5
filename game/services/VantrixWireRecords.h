#pragma once
// The studio endpoint's request and reply records. Their JSON keys are the field names, in order.
#include <optional>
#include <string>

namespace Vantrix {

class BasePost {
public:
    std::string package_name;
    std::string platform_name;
    // Indented JSON.
    std::string ToString() const;
};

class GameAdData {
public:
    std::string ad_type, ad_game_id, ad_fullscreen_id, ad_reward_id;
    int version_code = 0;
};

class BaseResponse {
public:
    int code = 0;
};

class GameAdResponse : public BaseResponse {
public:
    std::optional<GameAdData> data;
    // Indented JSON.
    std::string ToString() const;
    // The reply read strictly: an object with an integer "code" and, when present and not null,
    // "data" an object whose ad fields are strings and whose "version_code" is an integer; absent
    // fields keep their defaults. Throws std::runtime_error naming the fault otherwise.
    static GameAdResponse Parse(const std::string& json);
};

}  // namespace Vantrix
