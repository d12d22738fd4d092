#pragma once
// One figure's pose: the current transform of every bone, each slot's colour and attachment, and the
// skin. The renderer reads it after the animation step of the frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Affine2D.h"

namespace lw {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    /// The bone's frame in the skeleton's space (the figure's local space), set by
    /// UpdateWorldTransforms.
    Affine2D world;
};

struct SlotPose {
    std::string attachmentName;
    Color color{1, 1, 1, 1};
    /// The attachment the skin gives for attachmentName, or nullptr (nothing drawn).
    const Attachment* attachment = nullptr;
};

class Skeleton {
public:
    /// A figure in the rest pose with the default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *mData; }

    /// Every bone and slot back to the rest pose (the skin stays).
    void SetToSetupPose();
    /// Computes every bone's frame from its parent's (parents come first in the data).
    void UpdateWorldTransforms();

    /// Switches to the skin with that name; false (and no change) when the data has none.
    bool SetSkin(const std::string& skin);
    const std::string& skinName() const { return mSkin->name(); }

    /// The bone's pose for the clip to set (UpdateWorldTransforms makes it take effect).
    BonePose& bone(int index) { return mBones[static_cast<std::size_t>(index)]; }
    const std::vector<BonePose>& bones() const { return mBones; }
    /// Slots in draw order (first drawn first, so the last is in front).
    const std::vector<SlotPose>& slots() const { return mSlots; }

    /// Shows the attachment named `attachmentName` in `slot` (empty: nothing).
    void SetAttachment(int slot, const std::string& attachmentName);
    /// Multiplies into the slot's sprite.
    void SetSlotColor(int slot, Color color) { mSlots[static_cast<std::size_t>(slot)].color = color; }

private:
    void Resolve(SlotPose& pose, int slot) const;

    std::shared_ptr<const SkeletonData> mData;
    const Skin* mSkin;
    std::vector<BonePose> mBones;
    std::vector<SlotPose> mSlots;
};

}  // namespace lw
