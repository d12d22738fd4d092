/*
 * Keeps a slot's attachment keys in time order and finds the one in force by binary search.
 */
#include "engine/anim/SlotTimeline.h"

#include <algorithm>

namespace lw {

void SlotTimeline::AddAttachmentKey(float time, std::string attachment) {
    // A key goes after those of equal time, so the one added last wins.
    auto at = std::upper_bound(attachments.begin(), attachments.end(), time,
                               [](float t, const AttachmentKey& k) { return t < k.time; });
    attachments.insert(at, {time, std::move(attachment)});
}

const std::string* SlotTimeline::AttachmentAt(float time) const {
    auto next = std::upper_bound(attachments.begin(), attachments.end(), time,
                                 [](float t, const AttachmentKey& k) { return t < k.time; });
    // With keys at 0.2 and 0.5, time 0.1 gives nullptr and 0.5 the second key.
    if (next == attachments.begin()) return nullptr;
    return &(next - 1)->attachment;
}

}  // namespace lw
