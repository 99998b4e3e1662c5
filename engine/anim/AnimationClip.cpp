/*
 * Loads animation clips from JSON into shared, read-only objects, checking the data as it goes.
 * Load looks in the cache first and otherwise has Read fill a new clip, with one helper for each
 * level: track, key, event and value. The helpers pass along a "where" string that grows with
 * depth, so an error can point at the exact element. They all rely on the reader's Fail not
 * returning, since the code after a failed check uses the value as if it were good.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/anim/AnimationJsonReader.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Clips are shared by every animator and controller that names them; a new engine reads them afresh.
ProcessLocal<std::map<std::string, std::shared_ptr<const AnimationClip>>> cache;

// The caller chooses the z for a two-number value: [2, 3] becomes (2, 3, 0) as a position but (2,
// 3, 1) as a scale, which leaves depth unscaled. The fourth component is unused and set to 0.
Vector4 ReadVector(const AnimationJsonReader& r, const Json& v, const std::string& where, float defaultZ) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) r.Fail(where, "expected [x, y] or [x, y, z]");
    // Without this check get<float>() would turn true into 1, and a string would raise the JSON
    // library's own error, which lacks the place in the clip.
    for (const auto& n : v)
        if (!n.is_number()) r.Fail(where, "expected numbers");
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : defaultZ, 0};
}

// Alpha may be left out and is then opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
Vector4 ReadColor(const AnimationJsonReader& r, const Json& v, const std::string& where) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) r.Fail(where, "expected [r, g, b] or [r, g, b, a]");
    for (const auto& n : v)
        if (!n.is_number()) r.Fail(where, "expected numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
            v.size() == 4 ? v[3].get<float>() : 1.0f};
}

// The track's property decides which JSON type "value" must have and where it is stored: sprites
// fill key.text, everything else key.number. A new property needs a case here, or its keys would
// keep their default value.
AnimationKeyframe ReadKey(const AnimationJsonReader& r, const Json& k, AnimatedProperty property,
                          double length, const std::string& where) {
    r.CheckKeys(k, where, {"time", "value"});
    AnimationKeyframe key;
    key.time = r.Number(k, "time", where);
    // Both ends are allowed, so a clip of length 2 may have keys at 0 and at 2.
    if (key.time < 0 || key.time > length) r.Fail(where + ".time", "must lie within 0 and the clip's length");
    std::string at = where + ".value";
    // Must come before the lookup below: operator[] on a const JSON object has undefined behaviour
    // when the key is absent.
    if (!k.contains("value")) r.Fail(where, "missing field \"value\"");
    const Json& v = k["value"];
    switch (property) {
        case AnimatedProperty::LocalPosition:
            key.number = ReadVector(r, v, at, 0.0f);
            break;
        case AnimatedProperty::LocalScale:
            key.number = ReadVector(r, v, at, 1.0f);
            break;
        case AnimatedProperty::LocalRotation:
            // Rotation is a single number, kept in x; the other components stay at their defaults.
            key.number.x = static_cast<float>(r.Number(k, "value", where));
            break;
        case AnimatedProperty::Active:
            // The flag is stored as a number, 1 for active and 0 for inactive, so it shares the
            // field used by the numeric properties.
            key.number.x = r.Boolean(k, "value", where) ? 1.0f : 0.0f;
            break;
        case AnimatedProperty::Color:
            key.number = ReadColor(r, v, at);
            break;
        case AnimatedProperty::Sprite:
            key.text = r.String(k, "value", where);
            break;
    }
    return key;
}

AnimationTrack ReadTrack(const AnimationJsonReader& r, const Json& t, double length,
                         const std::string& where) {
    r.CheckKeys(t, where, {"path", "property", "keys"});
    AnimationTrack track;
    // The path is optional; without it the track keeps its default path.
    if (t.contains("path")) track.path = r.String(t, "path", where);
    std::string name = r.String(t, "property", where);
    auto property = AnimationTrack::ParseProperty(name);
    if (!property) r.Fail(where + ".property", "unknown property \"" + name + "\"");
    track.property = *property;
    const Json& keys = r.Array(t, "keys", where);
    if (keys.empty()) r.Fail(where + ".keys", "a track needs at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string at = AnimationJsonReader::Index(where + ".keys", i);
        track.keys.push_back(ReadKey(r, keys[i], track.property, length, at));
        // Times must rise strictly, so equal times are refused too: 0, 0.5, 0.5 fails at index 2.
        // Keys are not sorted here, unlike events.
        if (i > 0 && track.keys[i].time <= track.keys[i - 1].time)
            r.Fail(at + ".time", "keys must be in ascending time");
    }
    return track;
}

// Only the time and a non-empty method name are required. Argument values that are left out keep
// their defaults, and nothing here checks that the method exists.
AnimationEvent ReadEvent(const AnimationJsonReader& r, const Json& e, double length,
                         const std::string& where) {
    r.CheckKeys(e, where, {"time", "method", "float", "int", "string"});
    AnimationEvent event;
    event.time = r.Number(e, "time", where);
    if (event.time < 0 || event.time > length)
        r.Fail(where + ".time", "must lie within 0 and the clip's length");
    event.method = r.String(e, "method", where);
    if (event.method.empty()) r.Fail(where + ".method", "must not be empty");
    if (e.contains("float")) event.argument.floatValue = static_cast<float>(r.Number(e, "float", where));
    if (e.contains("int")) event.argument.intValue = r.Integer(e, "int", where);
    if (e.contains("string")) event.argument.stringValue = r.String(e, "string", where);
    return event;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& assetPath) {
    // Normalising lets "anim/./run.json" and "anim/x/../run.json" share the entry for
    // "anim/run.json". It works on the text alone, so links on disk are not resolved.
    std::string key = std::filesystem::path(assetPath).lexically_normal().generic_string();
    auto& clips = cache.Value();
    if (auto it = clips.find(key); it != clips.end()) return it->second;
    AnimationJsonReader reader("animation clip", key);
    auto clip = std::make_shared<AnimationClip>();
    clip->path_ = key;
    clip->Read(reader);
    // Stored only after Read has succeeded, so a clip that fails to load leaves no half-filled
    // entry and the next call reads the file again.
    clips.emplace(key, clip);
    return clip;
}

void AnimationClip::Read(const AnimationJsonReader& r) {
    const Json& root = r.Root();
    r.CheckKeys(root, "", {"length", "tracks", "events"});
    // The length is read first because the time checks of keys and events depend on it.
    length_ = r.Number(root, "length", "");
    if (length_ <= 0) r.Fail("length", "must be greater than 0");
    if (root.contains("tracks")) {
        const Json& tracks = r.Array(root, "tracks", "");
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string at = AnimationJsonReader::Index("tracks", i);
            AnimationTrack track = ReadTrack(r, tracks[i], length_, at);
            // Looks only at the tracks kept so far, so it must run before this one is added. The
            // same path may appear again with another property.
            if (FindTrack(track.path, track.property))
                r.Fail(at, "a second \"" + std::string(AnimationTrack::PropertyName(track.property)) +
                               "\" track for path \"" + track.path + "\"");
            tracks_.push_back(std::move(track));
        }
    }
    if (root.contains("events")) {
        const Json& events = r.Array(root, "events", "");
        for (size_t i = 0; i < events.size(); ++i)
            events_.push_back(ReadEvent(r, events[i], length_, AnimationJsonReader::Index("events", i)));
        // Events at the same time keep their file order.
        std::stable_sort(events_.begin(), events_.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
}

// Returns null when no track matches both path and property. The pointer refers into the clip's
// own list, so it is valid only while the clip lives.
const AnimationTrack* AnimationClip::FindTrack(const std::string& path, AnimatedProperty property) const {
    for (const auto& t : tracks_)
        if (t.property == property && t.path == path) return &t;
    return nullptr;
}

}  // namespace engine
