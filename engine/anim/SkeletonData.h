#pragma once
// The shared description of one kind of figure: bones (parents first), slots in draw order, skins
// and clips. Built once by content and shared by every figure of that kind; never changed while
// figures use it.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Skin.h"

namespace lw {

struct BoneData {
    std::string name;
    /// Empty for a root bone.
    std::string parent;
    /// Rest transform relative to the parent: offset in world units, rotation in degrees.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    /// Filled by AddBone.
    int parentIndex = -1;
};

struct SlotData {
    std::string name;
    std::string bone;
    /// The attachment shown in the rest pose; empty shows nothing.
    std::string attachment;
    Color color{1, 1, 1, 1};
    /// Filled by AddSlot.
    int boneIndex = -1;
};

class SkeletonData {
public:
    static constexpr const char* kDefaultSkin = "default";

    /// An empty figure with an empty "default" skin.
    explicit SkeletonData(std::string name);

    const std::string& name() const { return mName; }

    /// Adds a bone and returns its index. Its parent must already be there: an unknown parent is
    /// logged and the bone becomes a root. A repeated name is logged and the first one kept (-1).
    int AddBone(BoneData bone);
    /// Appends a slot to the draw order and returns its index; an unknown bone is logged and the
    /// slot is not added (-1).
    int AddSlot(SlotData slot);
    /// Puts an attachment into a skin (created on first use) for `slot` under `attachmentName`.
    /// An unknown slot is logged and ignored.
    void AddAttachment(const std::string& skin, const std::string& slot, const std::string& attachmentName,
                       Attachment attachment);
    /// Adds a clip (bound to these bones and slots); one with the same name is replaced.
    void AddClip(AnimationClip clip);

    /// Index of the bone / slot with that name, or -1.
    int FindBone(const std::string& bone) const;
    int FindSlot(const std::string& slot) const;
    /// The clip / skin with that name, or nullptr; valid as long as the data.
    const AnimationClip* FindClip(const std::string& clip) const;
    const Skin* FindSkin(const std::string& skin) const;
    const Skin& defaultSkin() const { return *mSkins.front(); }

    const std::vector<BoneData>& bones() const { return mBones; }
    const std::vector<SlotData>& slots() const { return mSlots; }
    /// Every clip, in the order added (showcases walk them).
    const std::vector<std::unique_ptr<AnimationClip>>& clips() const { return mClips; }

private:
    std::string mName;
    std::vector<BoneData> mBones;
    std::vector<SlotData> mSlots;
    // Held by pointer so that a clip or skin found once stays valid when more are added.
    std::vector<std::unique_ptr<Skin>> mSkins;
    std::vector<std::unique_ptr<AnimationClip>> mClips;
};

}  // namespace lw
