#pragma once
// A clip asset: a length, keyframed tracks on the animator's object and its descendants, and events.
// Loaded from JSON by a path under the assets folder and cached for the process (docs/animation.md).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTrack.h"

namespace engine {

class AnimationJsonReader;

class AnimationClip {
public:
    // The cached clip, read on first use. Throws AnimationAssetError naming the file on bad data.
    static std::shared_ptr<const AnimationClip> Load(const std::string& assetPath);

    const std::string& Path() const { return path_; }
    double Length() const { return length_; }  // seconds, > 0
    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }  // in time order
    // The track of this object path and property, or null.
    const AnimationTrack* FindTrack(const std::string& path, AnimatedProperty property) const;

private:
    void Read(const AnimationJsonReader& reader);
    std::string path_;
    double length_ = 0;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
