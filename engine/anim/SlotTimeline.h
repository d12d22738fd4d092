#pragma once
// The keys of one slot in one clip: its colour (multiplied into the sprite) and which attachment it
// shows (switched at key times; an empty name hides the slot).

#include <string>
#include <vector>

#include "engine/anim/KeyTrack.h"

namespace lw {

struct AttachmentKey {
    float time = 0;
    std::string attachment;
};

struct SlotTimeline {
    std::string slot;
    /// Filled when the clip is added to a skeleton; -1 while unbound or unknown.
    int slotIndex = -1;
    KeyTrack<Color> color;
    /// Sorted by time.
    std::vector<AttachmentKey> attachments;

    /// From `time` on the slot shows `attachment` (kept sorted by time).
    void AddAttachmentKey(float time, std::string attachment);
    /// The attachment name at `time`, or nullptr before the first key.
    const std::string* AttachmentAt(float time) const;
};

}  // namespace lw
