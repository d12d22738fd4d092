#pragma once
// Attack-decay-sustain-release loudness of one note. Every stage ramps, so notes start and end at
// silence and never click.

namespace lw {

struct Envelope {
    /// Seconds to full level.
    float attack = 0.005f;
    /// Seconds from full level down to the sustain level.
    float decay = 0.05f;
    /// Level (0..1) held while the note is down.
    float sustain = 0.7f;
    /// Seconds from letting go to silence.
    float release = 0.05f;

    /// Loudness `t` seconds into a note held down for `gate` seconds.
    float Level(float t, float gate) const;
    /// How long a note held for `gate` seconds sounds.
    float Length(float gate) const { return gate + (release > 0 ? release : 0); }
};

}  // namespace lw
