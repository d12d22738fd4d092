#pragma once
// The keys of one bone in one clip. Values are relative to the bone's rest transform: rotation and
// offset are added to it, scale multiplies it, so one clip fits every rig that shares bone names.

#include <string>

#include "engine/anim/KeyTrack.h"

namespace lw {

struct BoneTimeline {
    std::string bone;
    /// Filled when the clip is added to a skeleton; -1 while unbound or unknown.
    int boneIndex = -1;
    KeyTrack<float> rotate;
    KeyTrack<Vec2> translate;
    KeyTrack<Vec2> scale;
};

}  // namespace lw
