// Every figure has the clips its unit plays, with "attack" events inside its attack clips, the
// skins its unit switches to, and sprites painted for every part it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/figures/FigureCatalog.h"
#include "content/figures/FigureFactory.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/content/art/ArtTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

// Checks the built figure rigs against what the game asks of them: clips, attack events, skins,
// painted sprites and the ids that lead to them. Most tests take a rig from FigureFactory and
// inspect its skeleton data without drawing anything. The last two build a live figure, run frames
// and watch what the animation shows or which events it sends. Rigs are looked up by id and shared
// between ids of the same figure, so two lookups can be compared by pointer.
class FigureClipsTest : public ArtTest {};

// Both ends are included: Ids("500", 1, 5) gives 5001 to 5005.
std::vector<std::string> Ids(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

int AttackEvents(const AnimationClip& clip) {
    // Events with other names are left out of the count.
    return static_cast<int>(std::count_if(clip.events().begin(), clip.events().end(), [](const ClipEvent& e) { return e.name == "attack"; }));
}

// One row of the table: every id in it must have every clip and skin named. Clips in the first
// list only have to exist, while those in attackClips must also carry an attack event and must not
// loop.
struct Expect {
    std::vector<std::string> ids;
    std::vector<std::string> clips;
    std::vector<std::string> attackClips;
    std::vector<std::string> skins;
};

TEST_F(FigureClipsTest, EachKindHasItsClipsAttackEventsAndSkins) {
    std::vector<std::string> heroes = {"1031", "1021", "1041", "1051", "1061", "1071", "1081", "1091", "1121", "1131", "1141", "1161"};
    std::vector<std::string> small, big;
    // Within each ten the last digits 6 to 9 are the big kinds, so the 50 ids split into 30 small
    // and 20 big. 2005 is small and 2006 is big.
    for (int i = 0; i < 50; ++i) (i % 10 >= 6 ? big : small).push_back(std::to_string(2000 + i));
    const Expect table[] = {
        {heroes, {"stay", "run", "die"}, {"atk0", "atk1", "atk2", "atk3"}, {"skin_1", "skin_2", "skin_3"}},
        {{"1011"}, {"stay", "die"}, {"atk"}, {"skin_1", "skin_2", "skin_3"}},
        {Ids("Goddess_", 1, 5), {"born", "stay", "hurt", "die"}, {"atk0"}, {}},
        {small, {"run", "die"}, {"atk0"}, {}},
        {big, {"run", "die"}, {"atk0", "atk1"}, {"boss"}},
        {{"e2003"}, {"run", "stay", "die"}, {"atk"}, {}},
        {Ids("500", 1, 5), {"stay", "die"}, {}, {}},
        {{"marker"}, {"run", "gray"}, {}, {}},
        // Effects that hurt from a moment of their clip, and the Goddess's sweeping bolts.
        {{"skill1_fx", "skill2_fx", "skill3_fx", "god_bolt_3", "god_bolt_4", "god_bolt_5"}, {}, {"play"}, {}},
        {{"god_bolt_1"}, {"atk0_god_1", "atk1_god_1"}, {}, {}},
        {{"god_bolt_2"}, {"atk0_god_2", "atk1_god_2"}, {}, {}},
        {{"vuno0", "vuno3", "fx_levelup", "fx_unlock"}, {"play"}, {}, {}},
    };
    for (const Expect& kind : table) {
        for (const std::string& id : kind.ids) {
            SCOPED_TRACE(id);
            const content::FigureRig* rig = content::FigureFactory::Rig(id);
            ASSERT_NE(rig, nullptr);
            for (const auto& clip : kind.clips) EXPECT_NE(rig->data->FindClip(clip), nullptr) << clip;
            for (const auto& clip : kind.attackClips) {
                const AnimationClip* c = rig->data->FindClip(clip);
                ASSERT_NE(c, nullptr) << clip;
                EXPECT_GE(AttackEvents(*c), 1) << clip;
                // Holds for every event in the clip, whatever its name, and both bounds are
                // strict: an event at time 0 or exactly at the end fails.
                for (const ClipEvent& e : c->events()) EXPECT_TRUE(e.time > 0 && e.time < c->duration()) << clip << " at " << e.time;
                EXPECT_FALSE(c->loop()) << clip;
            }
            for (const auto& skin : kind.skins) EXPECT_NE(rig->data->FindSkin(skin), nullptr) << skin;
        }
    }
}

TEST_F(FigureClipsTest, AttackCountsFollowTheFigureTable) {
    // The kinds whose attack table uses "atk1" and "atk2" have those clips; the rest only "atk0".
    const std::pair<const char*, int> cases[] = {{"2000", 1}, {"2001", 1}, {"2006", 2}, {"2009", 3}, {"2019", 3}, {"2023", 1},
                                                 {"2029", 3}, {"2039", 3}, {"2048", 2}, {"2049", 3}};
    for (auto [id, attacks] : cases) {
        const content::FigureRig* rig = content::FigureFactory::Rig(id);
        ASSERT_NE(rig, nullptr) << id;
        // Tested in both directions, so an extra clip fails as well as a missing one. With 2
        // attacks, atk0 and atk1 must exist and atk2 must not.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rig->data->FindClip("atk" + std::to_string(i)) != nullptr, i < attacks) << id << " atk" << i;
    }
    // Several hits land in one clip where a skill hits several times.
    EXPECT_EQ(AttackEvents(*content::FigureFactory::Rig("1031")->data->FindClip("atk2")), 5);
    EXPECT_EQ(AttackEvents(*content::FigureFactory::Rig("1131")->data->FindClip("atk2")), 6);
    EXPECT_EQ(AttackEvents(*content::FigureFactory::Rig("1141")->data->FindClip("atk3")), 4);
}

TEST_F(FigureClipsTest, ResourceIdsOfEveryLevelFindTheirFigure) {
    for (const char* id : {"1034", "10311", "10312", "1164", "1014", "3001", "3006", "Goddess_4", "e2003", "5003"})
        EXPECT_NE(content::FigureFactory::Rig(id), nullptr) << id;
    // Compared by pointer: the ids of a hero's other levels share one rig instead of building
    // their own.
    EXPECT_EQ(content::FigureFactory::Rig("1034"), content::FigureFactory::Rig("1031"));
    EXPECT_EQ(content::FigureFactory::Rig("3006"), content::FigureFactory::Rig("Goddess_5"));
    // Earlier lines are dropped so that the count below covers only the unknown id.
    logLines.clear();
    EXPECT_EQ(content::FigureFactory::Rig("9999"), nullptr);
    GameObject* o = GameObject::Create("nobody");
    EXPECT_FALSE(content::BuildUnitFigure(*o, "9999"));
    // A failed build leaves the object without an animation component, so callers must look at the
    // returned flag before using one.
    EXPECT_EQ(o->GetComponent<SkeletonAnimation>(), nullptr);
    ASSERT_EQ(logLines.size(), 1u);  // once, however often it is asked for
    EXPECT_NE(logLines[0].find("9999"), std::string::npos);
}

TEST_F(FigureClipsTest, EveryPartOfEverySkinIsPainted) {
    auto& registry = SpriteRegistry::Instance();
    for (const auto& design : content::FigureCatalog::Get().designs()) {
        SCOPED_TRACE(design.id);
        const content::FigureRig* rig = content::FigureFactory::Rig(design.id);
        ASSERT_NE(rig, nullptr);
        // No figure needs all of these; a skin that a figure lacks is skipped below.
        std::vector<std::string> skins = {SkeletonData::kDefaultSkin, "skin_1", "skin_2", "skin_3", "boss"};
        for (const auto& skinName : skins) {
            const Skin* skin = rig->data->FindSkin(skinName);
            if (!skin) continue;
            for (std::size_t slot = 0; slot < rig->data->slots().size(); ++slot) {
                // Looks only at the attachment a slot starts with. Sprites that a clip swaps in,
                // such as the marker's grey parts, are covered by the marker test further down.
                const std::string& attachment = rig->data->slots()[slot].attachment;
                if (attachment.empty()) continue;
                const Attachment* a = skin->Find(static_cast<int>(slot), attachment);
                // A skin need not fill every slot. The default skin, for example, has nothing
                // under "trim" for 1021.
                if (!a) continue;
                EXPECT_TRUE(registry.IsPainted(a->sprite)) << skinName << ": " << a->sprite;
                EXPECT_GT(a->width, 0);
                EXPECT_GT(a->height, 0);
            }
        }
    }
}

TEST_F(FigureClipsTest, UpgradeSkinsAddTrimAndGrowTheWeapon) {
    const content::FigureRig* rig = content::FigureFactory::Rig("1021");
    const int trim = rig->data->FindSlot("trim"), weapon = rig->data->FindSlot("weapon");
    ASSERT_GE(trim, 0);
    ASSERT_GE(weapon, 0);
    // The slot exists in the skeleton but is empty in the default skin, so the trim shows only
    // once an upgrade skin is set.
    EXPECT_EQ(rig->data->defaultSkin().Find(trim, "trim"), nullptr);
    const Attachment* w1 = rig->data->defaultSkin().Find(weapon, "weapon");
    const Attachment* w2 = rig->data->FindSkin("skin_2")->Find(weapon, "weapon");
    const Attachment* w3 = rig->data->FindSkin("skin_3")->Find(weapon, "weapon");
    // All three are checked before any is read, since Find gives null for an attachment the skin
    // lacks.
    ASSERT_TRUE(w1 && w2 && w3);
    EXPECT_GT(w2->width, w1->width);
    EXPECT_GT(w3->width, w2->width);
    const Attachment* t2 = rig->data->FindSkin("skin_2")->Find(trim, "trim");
    const Attachment* t3 = rig->data->FindSkin("skin_3")->Find(trim, "trim");
    ASSERT_TRUE(t2 && t3);
    EXPECT_NE(t2->sprite, t3->sprite);
    // The silver trim is lighter than it is saturated; the gold one warmer.
    auto& registry = SpriteRegistry::Instance();
    // Averages only pixels with alpha above 0.9, so soft edges and empty ground do not pull the
    // colour. A sprite without such pixels gives 0 / 0, which is not a number, and the comparison
    // below then fails.
    auto mean = [&](const std::string& sprite) {
        const Canvas c = registry.PaintToCanvas(sprite);
        Color sum{0, 0, 0, 0};
        float n = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (const Color p = c.Pixel(x, y); p.a > 0.9f) {
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, 1};
                    n += 1;
                }
        return Color{sum.r / n, sum.g / n, sum.b / n, 1};
    };
    const Color silver = mean(t2->sprite), gold = mean(t3->sprite);
    // Red minus blue serves as warmth: a grey gives about 0, and the gold trim must exceed the
    // silver one by more than 0.1.
    EXPECT_GT(gold.r - gold.b, silver.r - silver.b + 0.1f);

    // A boss's skin crowns it.
    const content::FigureRig* boss = content::FigureFactory::Rig("2017");
    const int crown = boss->data->FindSlot("crown");
    ASSERT_GE(crown, 0);
    // As with the trim, the crown's slot is always in the rig and only the "boss" skin puts
    // something in it.
    EXPECT_EQ(boss->data->defaultSkin().Find(crown, "crown"), nullptr);
    EXPECT_NE(boss->data->FindSkin("boss")->Find(crown, "crown"), nullptr);
}

TEST_F(FigureClipsTest, TheStageMarkerGreysOutInItsGrayClip) {
    OpenDisplay({0, 0, 0, 1});
    GameObject* marker = GameObject::Create("marker");
    ASSERT_TRUE(content::BuildUnitFigure(*marker, "marker"));
    auto* animation = marker->GetComponent<SkeletonAnimation>();
    Frames(2);
    // Lists the sprites now attached, in slot order and without empty slots. Comparing two such
    // lists therefore compares the order too.
    auto shown = [&] {
        std::vector<std::string> sprites;
        for (const SlotPose& slot : animation->skeleton().slots())
            if (slot.attachment) sprites.push_back(slot.attachment->sprite);
        return sprites;
    };
    const std::vector<std::string> running = shown();
    // Guards the comparisons below, which would say little about a marker that shows hardly any
    // parts.
    ASSERT_GT(running.size(), 5u);
    animation->SetAnimation(0, "gray", true);
    // The new clip changes the attachments only as frames run, so the list is read after them.
    Frames(2);
    const std::vector<std::string> gray = shown();
    // Every part but the shadow turns to its grey form, and back when it runs again.
    EXPECT_EQ(gray.size(), running.size());
    for (const auto& sprite : gray) {
        if (sprite == "shadow") continue;
        // Compares the last five characters, the length of "_gray".
        EXPECT_EQ(sprite.substr(sprite.size() - 5), "_gray") << sprite;
        EXPECT_TRUE(SpriteRegistry::Instance().IsPainted(sprite)) << sprite;
    }
    animation->SetAnimation(0, "run", true);
    Frames(2);
    // Returning to "run" has to restore every attachment, not just stop the grey clip.
    EXPECT_EQ(shown(), running);
}

TEST_F(FigureClipsTest, AttackEventsReachTheUnitOnTheGameClock) {
    OpenDisplay({0, 0, 0, 1});
    GameObject* hero = GameObject::Create("hero");
    ASSERT_TRUE(content::BuildUnitFigure(*hero, "1031"));
    auto* animation = hero->GetComponent<SkeletonAnimation>();
    std::vector<float> at;
    float clock = 0;
    // Subscribed before the clip starts, so that no event is missed. Each attack is stamped with
    // the test's own clock, not with a time taken from the animation.
    animation->state().Event.Subscribe([&](AnimationState&, int, const std::string& name) {
        if (name == "attack") at.push_back(clock);
    });
    Frames(1);
    // Played without looping, so each event comes once and the count can equal the number in the
    // clip.
    animation->SetAnimation(0, "atk2", false);
    const AnimationClip* clip = animation->skeletonData().FindClip("atk2");
    for (int i = 0; i < 90; ++i) {
        // The clock moves before the frame runs, so an event raised during that frame gets the
        // time at the frame's end. The 90 steps cover 1.5 seconds.
        clock += 1.0f / 60;
        Frames(1);
    }
    ASSERT_EQ(at.size(), clip->events().size());
    // An event is noticed only at a frame, so it may be up to 1/60 s off; the small extra absorbs
    // rounding from adding up the clock.
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], clip->events()[i].time, 1.0f / 60 + 1e-4f);
}

}  // namespace
