#pragma once
// A small burst of coloured dots that fly out from the object, fall, shrink and fade (hits,
// deaths, pickups). Fixed storage, so pooled effects replay without allocating. Runs on scaled
// game time: a paused game freezes its bursts.

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace lw {

class ParticleBurst : public Renderer2D {
public:
    static constexpr int kCapacity = 32;

    /// Dots per burst (at most kCapacity).
    int count = 8;
    /// Colour at birth and at the end of life (each dot picks a mix of the two).
    Color colorA{1, 0.85f, 0.3f, 1};
    Color colorB{1, 0.45f, 0.15f, 1};
    /// World units per second.
    float speedMin = 1.0f;
    float speedMax = 2.5f;
    /// World units.
    float radius = 0.07f;
    /// Seconds.
    float lifetime = 0.45f;
    /// World units per second squared, along y.
    float gravity = -5.0f;
    /// Bursts when the object is enabled (so a pooled effect bursts each time it is spawned).
    bool playOnEnable = true;

    /// Starts a new burst at the object's position (dots of an earlier one are replaced).
    void Play();
    int aliveCount() const { return mAlive; }

    void OnEnable() override;
    void Update() override;
    void Draw(RenderContext& context) override;

private:
    struct Dot {
        Vec2 position, velocity;
        Color color;
        float age = 0, life = 1, radius = 0;
    };
    float Random01();

    std::array<Dot, kCapacity> mDots{};
    int mAlive = 0;
    std::uint32_t mSeed = 0;  // effects draw from their own generator, never the game's
};

}  // namespace lw
