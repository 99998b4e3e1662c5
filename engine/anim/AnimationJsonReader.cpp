/*
 * Loads a whole JSON asset in the constructor, then serves typed lookups in it. The getters go
 * through Require for presence and then check the type, and Fail turns a problem into an exception
 * that starts with the asset's kind and path. Callers pass the parent's position as `where` and
 * build deeper ones with Join and Index, so a message leads to the exact field.
 */
#include "engine/anim/AnimationJsonReader.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/anim/AnimationAssetError.h"
#include "engine/core/Application.h"
#include "engine/data/QuickJson.h"

namespace engine {

namespace {

// Asset paths stay inside the assets folder.
bool SafeRelativePath(const std::string& path) {
    if (path.empty()) return false;
    // The test is on the text of the path alone, part by part: "anim/../hit.json" is refused
    // although it would end up inside the folder, while "hit..json" passes because only a whole
    // ".." part counts.
    std::filesystem::path p(path);
    // On Windows "C:hit.json" has a root name without being absolute, so both are tested.
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

AnimationJsonReader::AnimationJsonReader(std::string kind, std::string assetPath)
    : kind_(std::move(kind)), assetPath_(std::move(assetPath)) {
    // Reads the member, not the parameter, which has been moved from by now.
    if (!SafeRelativePath(assetPath_)) Fail("", "the path must be relative to the assets folder");
    std::string full = Application::AssetsPath() + "/" + assetPath_;
    std::ifstream in(full, std::ios::binary);
    if (!in) Fail("", "cannot read file " + full);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const std::string whole = text.str();
        std::optional<Json> plain = ParsePlainJson(whole);
        // When there is no plain result the full parser reads the same text, and its exceptions
        // supply the error message below.
        root_ = plain ? std::move(*plain) : Json::parse(whole);
    } catch (const Json::exception& e) {  // syntax errors and numbers out of range alike
        Fail("", std::string("bad JSON: ") + e.what());
    }
    if (!root_.is_object()) Fail("", "the top level must be a JSON object");
}

void AnimationJsonReader::Fail(const std::string& where, const std::string& what) const {
    std::string message = kind_ + " \"" + assetPath_ + "\": ";
    if (!where.empty()) message += where + ": ";
    throw AnimationAssetError(message + what);
}

void AnimationJsonReader::CheckKeys(const Json& object, const std::string& where,
                                    std::initializer_list<const char*> allowed) const {
    // items() also walks arrays, with the indices as keys, so anything but an object is turned
    // away first.
    if (!object.is_object()) Fail(where, "expected a JSON object");
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* key : allowed) known = known || item.key() == key;
        if (!known) Fail(where, "unknown field \"" + item.key() + "\"");
    }
}

// Returns a reference into the parsed tree, so it must not outlive the reader. A field present
// with the value null is found here and then fails the caller's type check.
const AnimationJsonReader::Json& AnimationJsonReader::Require(const Json& parent, const char* key,
                                                              const std::string& where) const {
    auto it = parent.find(key);
    if (it == parent.end()) Fail(where, std::string("missing field \"") + key + "\"");
    return *it;
}

const AnimationJsonReader::Json& AnimationJsonReader::Object(const Json& parent, const char* key,
                                                             const std::string& where) const {
    const Json& v = Require(parent, key, where);
    if (!v.is_object()) Fail(Join(where, key), "expected an object");
    return v;
}

const AnimationJsonReader::Json& AnimationJsonReader::Array(const Json& parent, const char* key,
                                                            const std::string& where) const {
    const Json& v = Require(parent, key, where);
    if (!v.is_array()) Fail(Join(where, key), "expected an array");
    return v;
}

std::string AnimationJsonReader::String(const Json& parent, const char* key, const std::string& where) const {
    const Json& v = Require(parent, key, where);
    if (!v.is_string()) Fail(Join(where, key), "expected a string");
    return v.get<std::string>();
}

double AnimationJsonReader::Number(const Json& parent, const char* key, const std::string& where) const {
    const Json& v = Require(parent, key, where);
    // Whole numbers pass too: 2 is read as 2.0.
    if (!v.is_number()) Fail(Join(where, key), "expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) Fail(Join(where, key), "expected a finite number");
    return d;
}

int AnimationJsonReader::Integer(const Json& parent, const char* key, const std::string& where) const {
    const Json& v = Require(parent, key, where);
    // Goes by how the number is written: 2.0 is stored as floating point and is refused, although
    // its value is whole.
    if (!v.is_number_integer()) Fail(Join(where, key), "expected an integer");
    auto i = v.get<long long>();
    if (i < INT32_MIN || i > INT32_MAX) Fail(Join(where, key), "integer out of range");
    return static_cast<int>(i);
}

bool AnimationJsonReader::Boolean(const Json& parent, const char* key, const std::string& where) const {
    const Json& v = Require(parent, key, where);
    if (!v.is_boolean()) Fail(Join(where, key), "expected true or false");
    return v.get<bool>();
}

std::string AnimationJsonReader::Join(const std::string& where, const std::string& key) {
    // Join("", "length") gives "length", and Join("tracks[1]", "property") gives
    // "tracks[1].property".
    return where.empty() ? key : where + "." + key;
}

std::string AnimationJsonReader::Index(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

}  // namespace engine
