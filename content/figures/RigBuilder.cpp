/*
 * Collects the skeleton, the list of sprites to paint and the clips of one figure, and gives them
 * up together at the end. Bones, slots and attachments go straight into the skeleton, while clips
 * wait here so that callers can go on writing them. Finish must be the last call, as it empties
 * the builder.
 */
#include "content/figures/RigBuilder.h"

namespace lw::content {

RigBuilder::RigBuilder(const std::string& name) { mRig.data = std::make_shared<SkeletonData>(name); }

void RigBuilder::Bone(const std::string& name, const std::string& parent, float x, float y, float rotation,
                      float scaleX, float scaleY) {
    BoneData b;
    b.name = name;
    b.parent = parent;
    b.x = x;
    b.y = y;
    b.rotation = rotation;
    b.scaleX = scaleX;
    b.scaleY = scaleY;
    mRig.data->AddBone(b);
}

void RigBuilder::Slot(const std::string& name, const std::string& bone, const std::string& attachment) {
    SlotData s;
    s.name = name;
    s.bone = bone;
    s.attachment = attachment;
    mRig.data->AddSlot(s);
}

void RigBuilder::Attach(const std::string& skin, const std::string& slot, const std::string& attachmentName,
                        const std::string& sprite, float width, float height, Vec2 offset, float rotation,
                        std::function<void(Canvas&)> paint) {
    AttachListed(skin, slot, attachmentName, sprite, width, height, offset, rotation);
    // The first call for a sprite name decides its canvas size and painter; later painters are
    // dropped, though each attachment keeps its own display size.
    for (const auto& p : mRig.parts)
        if (p.sprite == sprite) return;
    mRig.parts.push_back({sprite, width, height, std::move(paint)});
}

void RigBuilder::AttachListed(const std::string& skin, const std::string& slot, const std::string& attachmentName,
                              const std::string& sprite, float width, float height, Vec2 offset, float rotation) {
    Attachment a;
    a.sprite = sprite;
    a.width = width;
    a.height = height;
    a.offset = offset;
    a.rotation = rotation;
    mRig.data->AddAttachment(skin, slot, attachmentName, a);
    if (skin == SkeletonData::kDefaultSkin) mDefaultAttachments.push_back({slot, attachmentName, a});
}

void RigBuilder::AddGrayForms() {
    // Loops over a copy, because AttachListed appends to the same list for the default skin and
    // would invalidate the iteration.
    for (const Placed& p : std::vector<Placed>(mDefaultAttachments)) {
        // Skips grey twins, so a second call makes no "_gray_gray" names. The length test keeps
        // the subtraction from wrapping below zero.
        if (p.name.size() > 5 && p.name.compare(p.name.size() - 5, 5, "_gray") == 0) continue;
        AttachListed(SkeletonData::kDefaultSkin, p.slot, p.name + "_gray", p.attachment.sprite + "_gray",
                     p.attachment.width, p.attachment.height, p.attachment.offset, p.attachment.rotation);
    }
}

AnimationClip& RigBuilder::Clip(const std::string& name, float duration, bool loop) {
    mClips.emplace_back(name, duration, loop);
    return mClips.back();
}

// Moves the clips into the skeleton, so references obtained from Clip must not be used afterwards.
FigureRig RigBuilder::Finish() {
    for (auto& c : mClips) mRig.data->AddClip(std::move(c));
    mClips.clear();
    return std::move(mRig);
}

}  // namespace lw::content
