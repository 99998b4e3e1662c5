#pragma once
// Reads one animation asset file (a clip or a controller) and checks its fields. Every failure throws
// AnimationAssetError naming the file and the field, e.g.
//   animation clip "anim/hit.json": tracks[1].property: unknown property "rotaton"
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AnimationJsonReader {
public:
    using Json = nlohmann::json;

    // kind: "animation clip" or "animation controller"; assetPath: relative to the assets folder.
    AnimationJsonReader(std::string kind, std::string assetPath);

    // Parses the whole file; its top level must be an object.
    const Json& Root() const { return root_; }
    const std::string& AssetPath() const { return assetPath_; }

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const;

    // Unknown keys are refused: a misspelt field would otherwise be silently ignored.
    void CheckKeys(const Json& object, const std::string& where,
                   std::initializer_list<const char*> allowed) const;
    const Json& Object(const Json& parent, const char* key, const std::string& where) const;
    const Json& Array(const Json& parent, const char* key, const std::string& where) const;
    std::string String(const Json& parent, const char* key, const std::string& where) const;
    double Number(const Json& parent, const char* key, const std::string& where) const;
    int Integer(const Json& parent, const char* key, const std::string& where) const;
    bool Boolean(const Json& parent, const char* key, const std::string& where) const;

    static std::string Join(const std::string& where, const std::string& key);
    static std::string Index(const std::string& where, size_t index);

private:
    const Json& Require(const Json& parent, const char* key, const std::string& where) const;
    std::string kind_;
    std::string assetPath_;
    Json root_;
};

}  // namespace engine
