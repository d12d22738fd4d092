#pragma once
// Every sound and music loop of the game by name, as a recipe until it is first needed. A clip is
// synthesised and turned into a mixer chunk on first use (or ahead of time with Prepare, or on a
// worker thread with PrepareInBackground), and kept.
// Without an open audio device nothing is synthesised and there are no chunks: the game is silent.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/NoteSequence.h"
#include "engine/audio/SoundRecipe.h"

struct Mix_Chunk;

namespace lw {

using ClipRecipe = std::variant<SoundRecipe, NoteSequence>;

class ClipBank {
public:
    /// Adds or replaces a clip (a replaced clip's chunk is dropped).
    static void Register(const std::string& name, ClipRecipe recipe);
    /// The recipe of a clip, or nullptr.
    static const ClipRecipe* Find(const std::string& name);
    /// Registered names, sorted.
    static std::vector<std::string> Names();
    /// Seconds the clip lasts, known without synthesising it; 0 for an unknown name.
    static float Length(const std::string& name);

    /// The clip in the device's format, synthesised on first use; nullptr without a device or for
    /// an unknown name (logged once). Main thread only.
    static Mix_Chunk* Chunk(const std::string& name);
    /// Makes the chunks of these clips now (start-up), so their first play does not wait. Returns the
    /// seconds it took; 0 without a device.
    static double Prepare(const std::vector<std::string>& names);
    /// Starts synthesising these clips on a worker thread (start-up, for the music loops first heard
    /// on a later screen), so that their first play does not hold a frame up; Chunk waits for a
    /// clip still being made. Nothing without a device.
    static void PrepareInBackground(const std::vector<std::string>& names);

    /// Bytes of sample data the chunks made so far hold.
    static std::size_t Bytes();
    /// Frees the chunk of one clip (made again on its next use); nothing for an unknown name. The
    /// clip must not be playing.
    static void Release(const std::string& name);
    /// Frees every chunk (the device is closing); recipes stay.
    static void ReleaseChunks();
    /// Forgets every clip (tests).
    static void Clear();
};

}  // namespace lw
