/*
 * Looks up the pitches that sound recipes write as note names, with a fallback for misspelt ones.
 */
#include "content/audio/SoundKit.h"

#include <cassert>

#include "engine/audio/Sequencer.h"
#include "engine/core/Log.h"

namespace lw {

float SoundKit::Hz(std::string_view note) {
    const auto hz = Sequencer::NoteHz(note);
    assert(hz && "a sound recipe names a note that does not exist");
    // Reached with an unknown note only where NDEBUG has removed the assert.
    if (!hz) Log::Error("audio", "sound recipes name no note '" + std::string(note) + "'; A4 is used");
    return hz.value_or(440.0f);
}

}  // namespace lw
