#pragma once
// A named set of attachments. A slot shows the attachment of the current skin under the slot's
// attachment name, or, when that skin has none, the one of the "default" skin: so a skin can
// replace a part (a bigger weapon) or add one the default leaves empty (silver trim).

#include <map>
#include <string>
#include <utility>

#include "engine/anim/Attachment.h"

namespace lw {

class Skin {
public:
    explicit Skin(std::string name) : mName(std::move(name)) {}

    const std::string& name() const { return mName; }
    /// Sets (or replaces) the attachment shown in `slot` under `attachmentName`.
    void Set(int slot, const std::string& attachmentName, Attachment attachment) {
        mAttachments[{slot, attachmentName}] = std::move(attachment);
    }
    /// The attachment of `slot` under that name, or nullptr.
    const Attachment* Find(int slot, const std::string& attachmentName) const {
        auto it = mAttachments.find({slot, attachmentName});
        return it == mAttachments.end() ? nullptr : &it->second;
    }

private:
    std::string mName;
    std::map<std::pair<int, std::string>, Attachment> mAttachments;
};

}  // namespace lw
