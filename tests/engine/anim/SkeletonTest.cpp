// The pose a figure shows: skins, bone frames through the hierarchy, keyframe curves, attachment
// switches, and what bad figure data does.

#include <cmath>

#include "engine/anim/KeyTrack.h"
#include "tests/engine/anim/AnimFixture.h"

namespace lw::test {
namespace {

std::string SpriteOf(const SkeletonAnimation& anim, const std::string& slot) {
    const int index = anim.skeletonData().FindSlot(slot);
    const Attachment* a = anim.skeleton().slots()[static_cast<std::size_t>(index)].attachment;
    return a ? a->sprite : "(none)";
}

TEST_F(AnimTest, SkinsReplaceAndAddAttachments) {
    struct Case {
        const char* skin;
        const char* weapon;
        const char* trim;
    };
    SkeletonAnimation* anim = Spawn();
    for (const Case& c : {Case{"default", "fig_sword", "(none)"}, Case{"skin_2", "fig_sword_big", "fig_trim_silver"},
                          Case{"skin_3", "fig_sword", "fig_trim_gold"}}) {
        EXPECT_TRUE(anim->SetSkin(c.skin));
        EXPECT_EQ(anim->skinName(), c.skin);
        EXPECT_EQ(SpriteOf(*anim, "weapon"), c.weapon) << c.skin;
        EXPECT_EQ(SpriteOf(*anim, "trim"), c.trim) << c.skin;
        EXPECT_EQ(SpriteOf(*anim, "body"), "fig_body") << c.skin;
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimTest, UnknownSkinIsLoggedOnceAndKeepsTheCurrentOne) {
    SkeletonAnimation* anim = Spawn();
    anim->SetSkin("skin_2");
    EXPECT_FALSE(anim->SetSkin("skin_9"));
    EXPECT_FALSE(anim->SetSkin("skin_9"));
    EXPECT_EQ(anim->skinName(), "skin_2");
    EXPECT_EQ(SpriteOf(*anim, "weapon"), "fig_sword_big");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no skin 'skin_9'"), std::string::npos) << log[0];
}

// A skin chosen while a clip plays survives the clip's switches of attachments.
TEST_F(AnimTest, AttachmentKeysHideAndRestRestores) {
    SkeletonAnimation* anim = Spawn();
    anim->SetSkin("skin_2");
    Frames(1);
    anim->SetAnimation(0, "die", false);
    Frames(6);  // 0.1 s: still shown
    EXPECT_EQ(SpriteOf(*anim, "weapon"), "fig_sword_big");
    Frames(12);  // 0.3 s: the key at 0.25 hid it
    EXPECT_EQ(SpriteOf(*anim, "weapon"), "(none)");
    anim->SetAnimation(0, "stay", true);
    Frames(1);
    EXPECT_EQ(SpriteOf(*anim, "weapon"), "fig_sword_big");
}

// Children follow their parents: the body bobs and the arm rides on it; the arm's own rotation
// turns what hangs from it.
TEST_F(AnimTest, BoneFramesComposeThroughTheHierarchy) {
    SkeletonAnimation* anim = Spawn();
    const int arm = anim->skeletonData().FindBone("arm");
    Frames(1);
    anim->SetAnimation(0, "stay", true);
    Frames(30);  // stay at 0.5 s: body 0.1 up
    Vec2 tip = anim->skeleton().bones()[static_cast<std::size_t>(arm)].world.Apply({1, 0});
    EXPECT_NEAR(tip.x, 1.25f, 1e-4f);
    EXPECT_NEAR(tip.y, 0.85f, 1e-4f);

    anim->SetAnimation(0, "atk0", false);
    Frames(30);  // atk0 at 0.5 s: arm turned 45 degrees
    const Affine2D& frame = anim->skeleton().bones()[static_cast<std::size_t>(arm)].world;
    tip = frame.Apply({1, 0});
    EXPECT_NEAR(tip.x, 0.25f + std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(tip.y, 0.75f + std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(std::atan2(frame.b, frame.a) * 180 / 3.14159265f, 45.0f, 1e-3f);
}

// The pose is worked out only when read, yet it is the pose of the last step: a figure read once
// after many frames shows what one read every frame shows, and a clip set after the step shows
// from the next step on.
TEST_F(AnimTest, PoseReadLateIsThePoseOfTheLastStep) {
    SkeletonAnimation* watched = Spawn();
    SkeletonAnimation* unwatched = Spawn();
    const auto arm = static_cast<std::size_t>(watched->skeletonData().FindBone("arm"));
    const auto tip = [arm](const SkeletonAnimation& a) { return a.skeleton().bones()[arm].world.Apply({1, 0}); };
    for (SkeletonAnimation* a : {watched, unwatched}) a->SetAnimation(0, "atk0", false);
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        tip(*watched);
    }
    EXPECT_EQ(tip(*unwatched), tip(*watched));
    EXPECT_EQ(SpriteOf(*unwatched, "weapon"), "fig_sword");

    const Vec2 atStep = tip(*watched);
    Frames(1);
    unwatched->SetAnimation(0, "stay", true);  // after the step: the arm is still up
    const Vec2 stepped = tip(*watched);
    EXPECT_NE(stepped, atStep);
    EXPECT_EQ(tip(*unwatched), stepped);
    Frames(1);
    EXPECT_NEAR(tip(*unwatched).x, 1.25f, 1e-4f);  // "stay" from its start: arm level again
    EXPECT_EQ(Names(), (std::vector<std::string>{"start atk0", "start atk0", "event attack", "event attack",
                                                 "start stay"}));
}

TEST(KeyTrack, CurvesFillTheSegmentBetweenKeys) {
    struct Case {
        Curve curve;
        float at;
        float expected;
    };
    for (const Case& c : {Case{Curve::Linear(), 0.5f, 5.0f}, Case{Curve::Stepped(), 0.9f, 0.0f},
                          Case{Curve::Eased(Ease::InQuad), 0.5f, 2.5f}, Case{Curve::Linear(), -1.0f, 0.0f},
                          Case{Curve::Linear(), 1.0f, 10.0f}, Case{Curve::Linear(), 3.0f, 20.0f},
                          Case{Curve::Linear(), 1.5f, 15.0f}}) {
        KeyTrack<float> track;
        track.Add({2.0f, 20.0f});  // out of order on purpose: keys sort themselves
        track.Add({0.0f, 0.0f, c.curve});
        track.Add({1.0f, 10.0f});
        EXPECT_FLOAT_EQ(track.Sample(c.at, -1), c.expected) << c.at;
    }
    EXPECT_FLOAT_EQ(KeyTrack<float>{}.Sample(0.5f, 7.0f), 7.0f);
}

// Figure data comes from content: a wrong name is reported where it is and the figure still works.
TEST_F(AnimTest, BadFigureDataIsLoggedAndSkipped) {
    auto data = std::make_shared<SkeletonData>("broken");
    EXPECT_EQ(data->AddBone({.name = "root"}), 0);
    EXPECT_EQ(data->AddBone({.name = "leg", .parent = "hip"}), 1);  // becomes a root
    EXPECT_EQ(data->AddBone({.name = "root"}), -1);
    EXPECT_EQ(data->AddSlot({.name = "tail", .bone = "tail", .attachment = "tail"}), -1);
    data->AddAttachment("default", "tail", "tail", {.sprite = "x"});
    AnimationClip clip("run", 0.5f, true);
    clip.Bone("wing").rotate.Add({0.0f, 10});
    clip.Slot("tail").color.Add({0.0f, Color{1, 0, 0, 1}});
    clip.AddEvent(0.9f, "step");  // clamped to the end
    data->AddClip(std::move(clip));
    AnimationClip negative("bad", -1.0f);
    EXPECT_EQ(negative.duration(), 0.0f);

    const std::vector<std::string> expected{"unknown parent 'hip'", "already has a bone 'root'",
                                            "unknown bone 'tail'",  "unknown slot 'tail'",
                                            "lies outside the clip", "unknown bone 'wing'",
                                            "unknown slot 'tail'",  "negative length"};
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(log[i].find(expected[i]), std::string::npos) << log[i];

    SkeletonAnimation* anim = Spawn(data);
    Frames(1);
    EXPECT_TRUE(anim->SetAnimation(0, "run", true));
    Frames(31);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start run", "event step", "complete run 1"}));
}

}  // namespace
}  // namespace lw::test
