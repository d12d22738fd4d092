/*
 * Keeps a bank of named recipes and turns each into a mixer chunk when asked. Chunk takes samples
 * from the background worker if some were ordered, or else renders them itself, then converts them
 * to the device's format and keeps the result. The worker only renders samples from its own copies
 * of the recipes; the bank and the mixer are touched on the calling side, so the map needs no
 * lock. Chunks depend on the open device and must go before it closes, while recipes outlast it.
 */
#include "engine/audio/ClipBank.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace lw {
namespace {
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const {
        // A chunk made by Mix_QuickLoad_RAW does not own its bytes.
        Uint8* bytes = chunk->abuf;
        // The byte pointer is read beforehand because the chunk is gone after this call.
        // Mix_FreeChunk also halts a channel still playing the chunk, so the bytes must be freed
        // after it, not before.
        Mix_FreeChunk(chunk);
        SDL_free(bytes);
    }
};

struct Entry {
    ClipRecipe recipe;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    bool failed = false;  // tried once and logged: not again on every play
    std::shared_future<std::vector<float>> ahead;  // samples on their way from the worker
};

// The worker of PrepareInBackground; waited for when replaced or when the program ends.
std::future<void>& worker() {
    static std::future<void> running;
    return running;
}

std::map<std::string, Entry>& clips() {
    static std::map<std::string, Entry> bank;
    return bank;
}

std::vector<float> Render(const std::string& name, const ClipRecipe& recipe) {
    return std::visit(
        [&](const auto& r) {
            // Only a note sequence takes the clip's name along, so the choice is made at compile
            // time for each kind of recipe.
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, NoteSequence>) return Synthesizer::Render(r, name);
            else return Synthesizer::Render(r);
        },
        recipe);
}

// Float mono at the synthesiser's rate into whatever the device opened with.
Mix_Chunk* ToDeviceFormat(const std::string& name, const std::vector<float>& samples) {
    const AudioDevice::Format f = AudioDevice::format();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, Synthesizer::kSampleRate, f.format, static_cast<Uint8>(f.channels),
                          f.frequency) < 0) {
        Log::Warn("audio", "cannot convert clip '" + name + "' to the device format: " + SDL_GetError());
        return nullptr;
    }
    const int bytes = static_cast<int>(samples.size() * sizeof(float));
    cvt.len = bytes;
    // SDL converts in place and may need more room on the way than the input takes, hence len_mult
    // times the size.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult)));
    if (!cvt.buf) {
        Log::Warn("audio", "out of memory for clip '" + name + "'");
        return nullptr;
    }
    SDL_memcpy(cvt.buf, samples.data(), static_cast<std::size_t>(bytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warn("audio", "cannot convert clip '" + name + "': " + SDL_GetError());
        SDL_free(cvt.buf);
        return nullptr;
    }
    // For example, 1000 float samples are 4000 bytes; as 16-bit mono at the same rate they become
    // 2000, and the buffer is shrunk to that. If no conversion is needed, len_cvt is not used and
    // the input size stands.
    const Uint32 length = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : bytes);
    // The conversion needs the room of the float samples; the chunk keeps only its own bytes (half
    // of it for 16-bit sound), and a clip lives for the whole run.
    if (length < static_cast<Uint32>(bytes * cvt.len_mult))
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(cvt.buf, length))) cvt.buf = fitted;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, length);
    if (!chunk) {
        Log::Warn("audio", "mixer refused clip '" + name + "': " + Mix_GetError());
        // Ownership of the bytes passes to ChunkDeleter only with a chunk, so a refusal has to
        // free them here.
        SDL_free(cvt.buf);
    }
    return chunk;
}
}  // namespace

void ClipBank::Register(const std::string& name, ClipRecipe recipe) {
    // Finds the entry or creates it. Everything derived from the old recipe is dropped, including
    // a pending future: a worker still rendering the old sound then delivers it to nobody.
    Entry& e = clips()[name];
    e.recipe = std::move(recipe);
    e.chunk.reset();
    e.failed = false;
    e.ahead = {};
}

const ClipRecipe* ClipBank::Find(const std::string& name) {
    auto it = clips().find(name);
    return it == clips().end() ? nullptr : &it->second.recipe;
}

std::vector<std::string> ClipBank::Names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : clips()) out.push_back(name);
    return out;
}

float ClipBank::Length(const std::string& name) {
    const ClipRecipe* recipe = Find(name);
    if (!recipe) return 0;
    return std::visit([](const auto& r) { return Synthesizer::Length(r); }, *recipe);
}

Mix_Chunk* ClipBank::Chunk(const std::string& name) {
    auto it = clips().find(name);
    if (it == clips().end()) {
        Log::WarnOnce("audio", "clip/" + name, "no clip named '" + name + "'; nothing plays");
        return nullptr;
    }
    // Checked before anything is rendered, since the format is all zeros while closed. A pending
    // future is left alone and can still be used after opening.
    if (!AudioDevice::IsOpen()) return nullptr;
    Entry& e = it->second;
    if (!e.chunk && !e.failed) {
        std::vector<float> samples;
        try {
            // Blocks until the worker has reached and finished this clip, and rethrows here
            // whatever exception it stored.
            samples = e.ahead.valid() ? e.ahead.get() : Render(name, e.recipe);
        } catch (const std::exception&) {  // the worker ran out of memory: try once more here
            samples = Render(name, e.recipe);
        }
        // Lets go of the float samples the future holds; from now on the chunk is enough.
        e.ahead = {};
        e.chunk.reset(ToDeviceFormat(name, samples));
        e.failed = !e.chunk;
    }
    return e.chunk.get();
}

void ClipBank::PrepareInBackground(const std::vector<std::string>& names) {
    if (!AudioDevice::IsOpen()) return;
    std::vector<std::pair<std::string, ClipRecipe>> jobs;
    std::vector<std::promise<std::vector<float>>> results;
    for (const std::string& name : names) {
        auto it = clips().find(name);
        // A name listed twice is queued once, because the first pass has already given it a valid
        // future.
        if (it == clips().end() || it->second.chunk || it->second.ahead.valid()) continue;
        results.emplace_back();
        // Set before the worker starts, so a Chunk call right after this method waits for the
        // result instead of rendering the clip again.
        it->second.ahead = results.back().get_future().share();
        jobs.emplace_back(name, it->second.recipe);  // a copy: the bank may change meanwhile
    }
    if (jobs.empty()) return;
    // One worker, one clip after another, so that it takes a single core from the game.
    worker() = std::async(std::launch::async, [jobs = std::move(jobs), results = std::move(results)]() mutable {
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            // Caught per clip: one failure goes into its own promise, and the remaining clips are
            // still made.
            try {
                results[i].set_value(Render(jobs[i].first, jobs[i].second));
            } catch (...) {
                results[i].set_exception(std::current_exception());
            }
        }
    });
}

double ClipBank::Prepare(const std::vector<std::string>& names) {
    if (!AudioDevice::IsOpen()) return 0;
    const auto begin = std::chrono::steady_clock::now();
    for (const auto& name : names) Chunk(name);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

std::size_t ClipBank::Bytes() {
    std::size_t bytes = 0;
    for (const auto& [name, entry] : clips())
        if (entry.chunk) bytes += entry.chunk->alen;
    return bytes;
}

void ClipBank::Release(const std::string& name) {
    auto it = clips().find(name);
    if (it == clips().end()) return;
    // The recipe and any pending samples stay, so the next Chunk call can rebuild the clip.
    // Clearing the failed mark allows a new attempt too.
    it->second.chunk.reset();
    it->second.failed = false;
}

// AudioDevice::Close calls this before closing the mixer. The next device may have another format,
// so neither old chunks nor old failures carry over.
void ClipBank::ReleaseChunks() {
    for (auto& [name, entry] : clips()) {
        entry.chunk.reset();
        entry.failed = false;
    }
}

void ClipBank::Clear() { clips().clear(); }

}  // namespace lw
