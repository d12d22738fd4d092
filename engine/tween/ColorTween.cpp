/*
 * Takes the start colour through the target's getter in Startup, then in Render writes a mix of it
 * and the end colour through the setter. Both do nothing once the owner is gone.
 */
#include "engine/tween/ColorTween.h"

namespace lw {

ColorTween::ColorTween(ColorTarget target, Channels channels, Color to, float duration)
    : Tween(duration), mColorTarget(std::move(target)), mChannels(channels), mTo(to) {
    SetTarget(mColorTarget.owner.get());
}

void ColorTween::Startup() {
    if (mColorTarget.owner) mFrom = mColorTarget.get();
}

void ColorTween::Render(double eased, int cycle) {
    if (!mColorTarget.owner) return;
    const double p = Progress(eased, cycle);
    // A fade reads the present colour afresh and replaces only its alpha.
    Color c = mChannels == Channels::Alpha
                  ? mColorTarget.get()
                  : Color{Mix(mFrom.r, mTo.r, p), Mix(mFrom.g, mTo.g, p), Mix(mFrom.b, mTo.b, p), 0};
    c.a = Mix(mFrom.a, mTo.a, p);
    mColorTarget.set(c);
}

}  // namespace lw
