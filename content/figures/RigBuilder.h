#pragma once
// Assembles a FigureRig: bones and slots into the skeleton, attachments into skins, and each
// attachment's sprite, with its painter, into the part list (once per sprite name).

#include <deque>
#include <string>

#include "content/figures/FigureRig.h"

namespace lw::content {

class RigBuilder {
public:
    explicit RigBuilder(const std::string& name);

    /// A bone at (x, y) of its parent, turned by `rotation` degrees (empty parent: a root).
    void Bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0,
              float scaleX = 1, float scaleY = 1);
    /// A slot at the end of the draw order, showing `attachment` in the rest pose.
    void Slot(const std::string& name, const std::string& bone, const std::string& attachment);

    /// Puts a painted part into `skin` for `slot` under `attachmentName`: a `width` x `height`
    /// sprite whose centre sits at `offset` in the bone's frame, turned by `rotation` degrees.
    void Attach(const std::string& skin, const std::string& slot, const std::string& attachmentName,
                const std::string& sprite, float width, float height, Vec2 offset, float rotation,
                std::function<void(Canvas&)> paint);
    /// The same attachment, with another sprite already listed (the "_gray" form of a part).
    void AttachListed(const std::string& skin, const std::string& slot, const std::string& attachmentName,
                      const std::string& sprite, float width, float height, Vec2 offset, float rotation);

    /// Gives every attachment of the default skin a "_gray" twin showing the sprite's grey form,
    /// for clips that grey a figure out (a closed stage on the map).
    void AddGrayForms();

    AnimationClip& Clip(const std::string& name, float duration, bool loop);
    /// Binds the clips written so far and hands the rig over.
    FigureRig Finish();

private:
    struct Placed {
        std::string slot, name;
        Attachment attachment;
    };
    FigureRig mRig;
    std::vector<Placed> mDefaultAttachments;
    // A deque, so the clip a caller is writing stays put while more are added.
    std::deque<AnimationClip> mClips;
};

}  // namespace lw::content
