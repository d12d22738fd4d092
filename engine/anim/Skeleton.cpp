/*
 * Keeps one figure's local pose and derives bone frames and attachments from it. The bone and slot
 * vectors match those of the shared SkeletonData index for index. Changes to local bone values
 * show in the frames only after UpdateWorldTransforms, while attachments are resolved as soon as a
 * name or the skin changes.
 */
#include "engine/anim/Skeleton.h"

namespace lw {

// The other initialisers read mData, so it has to stay declared first in the class.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : mData(std::move(data)),
      mSkin(&mData->defaultSkin()),
      mBones(mData->bones().size()),
      mSlots(mData->slots().size()) {
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
    const auto& bones = mData->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& p = mBones[i];
        p.x = bones[i].x;
        p.y = bones[i].y;
        p.rotation = bones[i].rotation;
        p.scaleX = bones[i].scaleX;
        p.scaleY = bones[i].scaleY;
    }
    const auto& slots = mData->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        mSlots[i].color = slots[i].color;
        SetAttachment(static_cast<int>(i), slots[i].attachment);
    }
}

void Skeleton::UpdateWorldTransforms() {
    const auto& bones = mData->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& p = mBones[i];
        const Affine2D local = Affine2D::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
        const int parent = bones[i].parentIndex;
        // A child at (1, 0) under an unrotated, unscaled root at (2, 3) lands at (3, 3). A parent
        // stored after its child would contribute its frame from the previous call.
        p.world = parent >= 0 ? mBones[static_cast<std::size_t>(parent)].world * local : local;
    }
}

bool Skeleton::SetSkin(const std::string& skin) {
    const Skin* found = mData->FindSkin(skin);
    if (!found) return false;
    mSkin = found;
    // SetAttachment returns early for an unchanged name, so without this loop the slots would keep
    // the old skin's attachments.
    for (std::size_t i = 0; i < mSlots.size(); ++i) Resolve(mSlots[i], static_cast<int>(i));
    return true;
}

void Skeleton::SetAttachment(int slot, const std::string& attachmentName) {
    SlotPose& pose = mSlots[static_cast<std::size_t>(slot)];
    // The rest pose is put back every frame: skip the skin look-up when nothing changed.
    if (pose.attachmentName == attachmentName && (pose.attachment || attachmentName.empty())) return;
    pose.attachmentName = attachmentName;
    Resolve(pose, slot);
}

void Skeleton::Resolve(SlotPose& pose, int slot) const {
    pose.attachment = nullptr;
    if (pose.attachmentName.empty()) return;
    pose.attachment = mSkin->Find(slot, pose.attachmentName);
    // A skin may hold just the attachments that differ; the default skin supplies the others.
    if (!pose.attachment) pose.attachment = mData->defaultSkin().Find(slot, pose.attachmentName);
}

}  // namespace lw
