/*
 * Simulates a burst in a fixed array whose first mAlive entries are the live dots. Play fills
 * them, Update ages and moves them, and Draw derives size and fade from the share of life spent.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

namespace lw {
namespace {
std::uint32_t nextSeed = 0x9e3779b9u;
}  // namespace

float ParticleBurst::Random01() {
    if (mSeed == 0) {
        nextSeed = nextSeed * 1664525u + 1013904223u;
        // Xorshift never leaves zero, and zero also means unseeded here, so the low bit is forced
        // on.
        mSeed = nextSeed | 1u;
    }
    // xorshift32
    mSeed ^= mSeed << 13;
    mSeed ^= mSeed >> 17;
    mSeed ^= mSeed << 5;
    // The top 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(mSeed >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Play() {
    const Vec3 origin = gameObject()->position();
    mAlive = std::clamp(count, 0, kCapacity);
    for (int i = 0; i < mAlive; ++i) {
        Dot& d = mDots[static_cast<std::size_t>(i)];
        // Evenly around the circle with some jitter, so even a few dots read as a burst.
        const float angle = (static_cast<float>(i) + Random01() * 0.8f) / static_cast<float>(mAlive) * 2 * std::numbers::pi_v<float>;
        const float speed = speedMin + (speedMax - speedMin) * Random01();
        d.position = {origin.x, origin.y};
        d.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        d.color = Color::Lerp(colorA, colorB, Random01());
        d.age = 0;
        d.life = lifetime * (0.7f + 0.3f * Random01());
        d.radius = radius * (0.7f + 0.6f * Random01());
    }
}

void ParticleBurst::OnEnable() {
    // Drops dots left from a pooled object's last use, even when no new burst starts.
    mAlive = 0;
    if (playOnEnable) Play();
}

void ParticleBurst::Update() {
    const float dt = Time::deltaTime();
    for (int i = 0; i < mAlive;) {
        Dot& d = mDots[static_cast<std::size_t>(i)];
        d.age += dt;
        if (d.age >= d.life) {
            // The last live dot fills the gap, and i stays put so that the moved dot is updated
            // this frame too.
            d = mDots[static_cast<std::size_t>(--mAlive)];
            continue;
        }
        d.velocity.y += gravity * dt;
        d.position = d.position + d.velocity * dt;
        ++i;
    }
}

void ParticleBurst::Draw(RenderContext& context) {
    for (int i = 0; i < mAlive; ++i) {
        const Dot& d = mDots[static_cast<std::size_t>(i)];
        const float t = d.age / d.life;
        Color c = d.color;
        // Fades slowly at first: at half its life a dot has 75% of its alpha and 75% of its
        // radius.
        c.a *= 1 - t * t;
        context.FillCircle(d.position, d.radius * (1 - 0.5f * t), c);
    }
}

}  // namespace lw
