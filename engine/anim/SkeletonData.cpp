/*
 * Builds a figure's description, turning the names that link its parts into indices as each part
 * is added. A lookup sees only what is already there, so bones go in before their children and
 * slots, and slots before attachments and clips. Bones and slots are only appended, so an index
 * once returned stays good.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/core/Log.h"

namespace lw {

SkeletonData::SkeletonData(std::string name) : mName(std::move(name)) {
    mSkins.push_back(std::make_unique<Skin>(kDefaultSkin));
}

int SkeletonData::AddBone(BoneData bone) {
    if (FindBone(bone.name) >= 0) {
        Log::Warn("anim", "skeleton '" + mName + "' already has a bone '" + bone.name + "'; the second is dropped");
        return -1;
    }
    // Searching before the push keeps a parent's index below its child's: with root at 0 and arm
    // at 1, a hand naming arm gets parentIndex 1 and lands at 2. A bone naming itself finds
    // nothing and becomes a root.
    bone.parentIndex = -1;
    if (!bone.parent.empty()) {
        bone.parentIndex = FindBone(bone.parent);
        if (bone.parentIndex < 0)
            Log::Warn("anim", "bone '" + bone.name + "' of skeleton '" + mName + "' names unknown parent '" +
                                  bone.parent + "'; it becomes a root");
    }
    mBones.push_back(std::move(bone));
    return static_cast<int>(mBones.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    // A slot is stored only with a valid boneIndex; SkeletonRenderer::Draw indexes the bones with
    // it unchecked.
    slot.boneIndex = FindBone(slot.bone);
    if (slot.boneIndex < 0) {
        Log::Warn("anim", "slot '" + slot.name + "' of skeleton '" + mName + "' names unknown bone '" + slot.bone +
                              "'; the slot is dropped");
        return -1;
    }
    mSlots.push_back(std::move(slot));
    return static_cast<int>(mSlots.size()) - 1;
}

void SkeletonData::AddAttachment(const std::string& skin, const std::string& slot, const std::string& attachmentName,
                                 Attachment attachment) {
    const int slotIndex = FindSlot(slot);
    if (slotIndex < 0) {
        Log::Warn("anim", "skin '" + skin + "' of skeleton '" + mName + "' names unknown slot '" + slot +
                              "'; the attachment is dropped");
        return;
    }
    Skin* target = nullptr;
    for (auto& s : mSkins)
        if (s->name() == skin) target = s.get();
    // New skins go to the end, so the constructor's default skin stays at the front, where
    // defaultSkin() reads it.
    if (!target) target = mSkins.emplace_back(std::make_unique<Skin>(skin)).get();
    target->Set(slotIndex, attachmentName, std::move(attachment));
}

void SkeletonData::AddClip(AnimationClip clip) {
    clip.Bind(*this);
    // Replacing assigns into the existing object: a pointer from FindClip stays valid but now
    // shows the new clip.
    for (auto& c : mClips) {
        if (c->name() == clip.name()) {
            *c = std::move(clip);
            return;
        }
    }
    mClips.push_back(std::make_unique<AnimationClip>(std::move(clip)));
}

int SkeletonData::FindBone(const std::string& bone) const {
    for (std::size_t i = 0; i < mBones.size(); ++i)
        if (mBones[i].name == bone) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& slot) const {
    for (std::size_t i = 0; i < mSlots.size(); ++i)
        if (mSlots[i].name == slot) return static_cast<int>(i);
    return -1;
}

const AnimationClip* SkeletonData::FindClip(const std::string& clip) const {
    for (const auto& c : mClips)
        if (c->name() == clip) return c.get();
    return nullptr;
}

const Skin* SkeletonData::FindSkin(const std::string& skin) const {
    for (const auto& s : mSkins)
        if (s->name() == skin) return s.get();
    return nullptr;
}

}  // namespace lw
