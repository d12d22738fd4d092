#pragma once
// Shared set-up of the animation tests: a clean engine with the animation step, a small figure
// (body, arm, weapon, trim) with a few clips, a journal of every callback with the game time it
// came at, and the log lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace lw::test {

struct Callback {
    std::string what;  // "start atk0", "event attack", "complete atk0 2"
    double time;       // scaled game time of the frame it came in
    double realTime;   // unscaled time of that frame
};

/// body <- arm <- weapon; slots body, weapon, trim (trim is empty in the default skin).
inline std::shared_ptr<SkeletonData> MakeFigure() {
    auto data = std::make_shared<SkeletonData>("figure");
    data->AddBone({.name = "root"});
    data->AddBone({.name = "body", .parent = "root", .y = 0.5f});
    data->AddBone({.name = "arm", .parent = "body", .x = 0.25f, .y = 0.25f});
    data->AddSlot({.name = "body", .bone = "body", .attachment = "body"});
    data->AddSlot({.name = "weapon", .bone = "arm", .attachment = "weapon"});
    data->AddSlot({.name = "trim", .bone = "body", .attachment = "trim"});
    data->AddAttachment("default", "body", "body", {.sprite = "fig_body", .width = 0.5f, .height = 0.8f});
    data->AddAttachment("default", "weapon", "weapon", {.sprite = "fig_sword", .width = 0.2f, .height = 0.6f});
    data->AddAttachment("skin_2", "weapon", "weapon", {.sprite = "fig_sword_big", .width = 0.25f, .height = 0.8f});
    data->AddAttachment("skin_2", "trim", "trim", {.sprite = "fig_trim_silver", .width = 0.5f, .height = 0.1f});
    data->AddAttachment("skin_3", "trim", "trim", {.sprite = "fig_trim_gold", .width = 0.5f, .height = 0.1f});

    AnimationClip stay("stay", 1.0f, true);
    stay.Bone("body").translate.Add({0.0f, {0, 0}});
    stay.Bone("body").translate.Add({0.5f, {0, 0.1f}});
    stay.Bone("body").translate.Add({1.0f, {0, 0}});
    data->AddClip(std::move(stay));

    AnimationClip atk0("atk0", 1.0f);
    atk0.AddEvent(0.25f, "attack");
    atk0.AddEvent(0.75f, "attack");
    atk0.Bone("arm").rotate.Add({0.0f, 0});
    atk0.Bone("arm").rotate.Add({1.0f, 90});
    data->AddClip(std::move(atk0));

    AnimationClip die("die", 0.5f);
    die.AddEvent(0.0f, "fall");
    die.Slot("weapon").AddAttachmentKey(0.25f, "");
    data->AddClip(std::move(die));

    AnimationClip tick("tick", 0.1f, true);
    tick.AddEvent(0.05f, "beat");
    data->AddClip(std::move(tick));
    return data;
}

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        if (!Engine::FindModule<AnimModule>()) Engine::AddModule(std::make_shared<AnimModule>());
        Log::ResetOnce();
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        Engine::Reset();
    }

    /// A live figure under a new object, every callback written to `journal`.
    SkeletonAnimation* Spawn(std::shared_ptr<const SkeletonData> data = MakeFigure()) {
        GameObject* object = GameObject::Create("figure");
        auto* anim = object->AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData(std::move(data));
        anim->state().Start.Subscribe([this](AnimationState& s, int track) {
            Note("start " + s.CurrentAnimationName(track));
        });
        anim->state().Event.Subscribe([this](AnimationState&, int, const std::string& name) { Note("event " + name); });
        anim->state().Complete.Subscribe([this](AnimationState& s, int track, int loops) {
            Note("complete " + s.CurrentAnimationName(track) + " " + std::to_string(loops));
        });
        return anim;
    }

    void Note(std::string what) { journal.push_back({std::move(what), Time::time(), Time::unscaledTime()}); }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : journal) out.push_back(c.what);
        return out;
    }

    static void Frames(int n, float delta = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Engine::Tick(delta);
    }

    std::vector<Callback> journal;
    std::vector<std::string> log;
};

}  // namespace lw::test
