// The level-up panel: what it shows, taps that open, move and close it, and its two buttons,
// with heroes placed and tapped through injected pointer input.
#include "game/heroes/UILevelUp.h"

#include "engine/render/ClippedSprite.h"
#include "game/battle_ui/TutController.h"
#include "game/heroes/HeroStatus.h"
#include "tests/game/battle/HeroBarFixture.h"

namespace lw::test {
namespace {

// Adds the panel and its buttons to the hero bar's battle and logs upgrade and removal events, so
// tests can check what was announced as well as what changed.
class LevelUpPanelTest : public HeroBarTest {
protected:
    void SetUp() override {
        HeroBarTest::SetUp();
        // Each upgrade becomes one string of unit id, new level and price paid, for example "1032
        // Lv2 for 60".
        upgrades = BattleEvents::HeroUpgraded.Subscribe([this](GameObject* unit, const std::string& id, int level, int cost) {
            upgraded.push_back(id + " Lv" + std::to_string(level) + " for " + std::to_string(cost));
            (void)unit;
        });
        removals = BattleEvents::HeroRemoved.Subscribe([this](GameObject* unit) { removed.push_back(unit); });
    }
    // The handlers capture this fixture, so they are unsubscribed before the base class tears
    // down.
    void TearDown() override {
        BattleEvents::HeroUpgraded.Unsubscribe(upgrades);
        BattleEvents::HeroRemoved.Unsubscribe(removals);
        HeroBarTest::TearDown();
    }

    /// The battle with the panel as the scene has it, and `count` Ashes placed from the bar on
    /// row 2, columns 1, 2, ...
    void StartWithHeroes(int count, int power = 500) {
        StartStage("0", "", power);
        GameObject* root = GameObject::Create("UI_LevelUp");
        root->tag = "UI_LevelUp";
        // The panel begins at its hidden position; open and closed differ by position, and the
        // object stays active.
        root->SetPosition(HeroPicked::kPanelHidden);
        panel = root->AddComponent<UILevelUp>();
        GameObject* up = Button("UI_Up", {-0.66f, -0.05f});
        panel->UI_Up = up->AddComponent<SpriteRenderer>("lv_up");
        panel->UI_Destroy = Button("UI_Destroy", {0.66f, -0.05f});
        panel->textLevel = GameObject::Create("textLevel", root)->AddComponent<TextMesh>();
        panel->textHp = GameObject::Create("textHp", root)->AddComponent<TextMesh>();
        panel->textPowerRequire = GameObject::Create("textPowerRequire", root)->AddComponent<TextMesh>();
        panel->clipHealth = GameObject::Create("HpBar", root)->AddComponent<ClippedSprite>("bar_fill");
        for (int i = 0; i < count; ++i) {
            // Slot 1 of the bar is dropped on row 2, from column 1 onwards, so heroes[i] stands in
            // column 1 + i.
            DropOnTile(1, 2, 1 + i);
            heroes.push_back(TileOf(2, 1 + i)->Hero->GetComponent<Hero>());
        }
        Tick();  // the heroes' first frame: they find the panel
        // Placing from the bar can change the power, so it is set again and each test starts with
        // exactly the given amount.
        GameStatic::SetGamePower(power);
    }
    GameObject* Button(const char* name, Vec2 at) {
        GameObject* button = GameObject::Create(name, panel->gameObject());
        button->layer = 5;
        button->SetLocalPosition({at.x, at.y, 0});
        button->AddComponent<BoxCollider2D>(Vec2{0.52f, 0.52f});
        return button;
    }
    // A hero's position is at its feet; 0.4 higher the tap lands on its body.
    void TapHero(const Hero* hero) { Tap(hero->gameObject()->position().xy() + Vec2{0, 0.4f}); }
    void TapButton(const Ref<GameObject>& button) { Tap(button->position().xy()); }
    // Open means both that the panel stands at its offset from this hero and that it holds this
    // hero as its target.
    bool PanelOpenOver(const Hero* hero) const {
        return panel->gameObject()->position() == hero->gameObject()->position() + HeroPicked::kPanelOffset &&
               panel->HeroPickedTarget.get() == hero->gameObject();
    }
    bool PanelClosed() const { return panel->gameObject()->position() == HeroPicked::kPanelHidden; }
    // Joins level, HP, price and the upgrade button's sprite into one string, so one comparison
    // covers the whole panel.
    std::string Shown() const {
        return panel->textLevel->text() + " " + panel->textHp->text() + " " + panel->textPowerRequire->text() + " " +
               panel->UI_Up->spriteName();
    }

    UILevelUp* panel = nullptr;
    std::vector<Hero*> heroes;
    std::vector<std::string> upgraded;
    std::vector<GameObject*> removed;
    EventHandle upgrades = 0, removals = 0;
};

TEST_F(LevelUpPanelTest, ItShowsTheLevelTheHpAndTheNextPriceOrMax) {
    // With 60 power a price of 60 shows the lit button, while 61 and 70 show the black one.
    StartWithHeroes(0, 60);
    struct Case {
        HeroStatus status;
        const char* shown;
    };
    // Current HP is rounded with halves going to the even number, 56.5 to 56 and 57.5 to 58.
    // Maximum HP keeps its fraction, as in 120.5, and a million is written out in digits.
    for (const Case& c : {Case{{60, 2, 56.6f, 120}, "Lv2 57/120 60 lv_up"},
                          Case{{70, 3, 56.6f, 120.5f}, "Lv3 57/120.5 70 lv_up_black"},
                          Case{{80, 4, 120, 120}, "Lv4 120/120 Max lv_up_black"},
                          Case{{61, 1, 56.5f, 100}, "Lv1 56/100 61 lv_up_black"},
                          Case{{60, 1, 57.5f, 100}, "Lv1 58/100 60 lv_up"},
                          Case{{60, 1, 0, 1e6f}, "Lv1 0/1000000 60 lv_up"}}) {
        SCOPED_TRACE(c.shown);
        panel->UpdateUI(c.status);
        EXPECT_EQ(Shown(), c.shown);
        // The clip window keeps its width of 1 and slides left as HP falls: x is 0 at full HP, -1
        // at none, and 60 / 61 has no part in it, only HP does.
        EXPECT_FLOAT_EQ(panel->clipHealth->clipRect.x, c.status.mCurrentHp / c.status.hp - 1);
        EXPECT_EQ(panel->clipHealth->clipRect.width, 1);
    }
}

TEST_F(LevelUpPanelTest, TappingOneHeroThenAnotherMovesThePanelAndFillsItWithTheSecond) {
    StartWithHeroes(2);
    // Level and HP are made different from the first hero's, so leftover values in the panel would
    // show.
    heroes[1]->SetLevel(2);
    heroes[1]->mCurrentHp = 150.4f;
    TapHero(heroes[0]);
    EXPECT_TRUE(PanelOpenOver(heroes[0]));
    EXPECT_EQ(Shown(), "Lv1 100/100 60 lv_up");
    // The panel is still open over the first hero; a single tap moves it.
    TapHero(heroes[1]);
    EXPECT_TRUE(PanelOpenOver(heroes[1]));
    EXPECT_EQ(Shown(), "Lv2 150/200 70 lv_up");
}

TEST_F(LevelUpPanelTest, ATapOnEmptyGroundAnEnemyOrTheHudClosesIt) {
    StartWithHeroes(1);
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->tag = "Enemy";
    enemy->layer = 9;
    enemy->SetPosition({4, -1.2f, -1.6f});  // in front of the tile behind it
    enemy->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true);
    // In order: a free tile, the enemy, a hero icon of the bar and a point away from all of these.
    for (const Vec2 at : {TileWorld(3, 3), Vec2{4, -1.2f}, Icon(0)->position().xy(), Vec2{-6, 3}}) {
        SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
        // Every round opens the panel again, since the tap before has closed it.
        TapHero(heroes[0]);
        ASSERT_TRUE(PanelOpenOver(heroes[0]));
        Tap(at);
        EXPECT_TRUE(PanelClosed());
        EXPECT_EQ(panel->HeroPickedTarget.get(), heroes[0]->gameObject());  // kept while closed
    }
}

// 60 is the price of level 2, so the purchase must succeed with nothing left over.
TEST_F(LevelUpPanelTest, ExactlyTheCostUpgradesThroughTheButtonAndThePanelClosesAfter) {
    StartWithHeroes(1, 60);
    TapHero(heroes[0]);
    ASSERT_EQ(Shown(), "Lv1 100/100 60 lv_up");
    TapButton(panel->UI_Up->gameObject());
    EXPECT_EQ(heroes[0]->mCurrentLevel, 2);
    EXPECT_EQ(GameStatic::GamePower(), 0);
    // The id in the event is already that of the new level, 1032 and not 1031.
    EXPECT_EQ(upgraded, (std::vector<std::string>{"1032 Lv2 for 60"}));
    EXPECT_TRUE(PanelClosed());
}

TEST_F(LevelUpPanelTest, AtLevelFourThePanelShowsMaxAndTheUnitRefusesTheUpgrade) {
    // 1000 power would pay for any upgrade, so only the level can be the reason for the refusal.
    StartWithHeroes(1, 1000);
    heroes[0]->SetLevel(4);
    TapHero(heroes[0]);
    EXPECT_EQ(Shown(), "Lv4 400/400 Max lv_up_black");
    TapButton(panel->UI_Up->gameObject());
    EXPECT_EQ(heroes[0]->mCurrentLevel, 4);
    EXPECT_EQ(GameStatic::GamePower(), 1000);
    EXPECT_TRUE(upgraded.empty());
}

TEST_F(LevelUpPanelTest, TheRemoveButtonKillsTheUnitAtOnceFreesItsTileAndRefundsNothing) {
    StartWithHeroes(1, 100);
    // The object is kept apart from the hero so that it can be compared with the one the removal
    // event reports.
    GameObject* unit = heroes[0]->gameObject();
    TapHero(heroes[0]);
    TapButton(panel->UI_Destroy);
    // These checks follow the tap directly, before the death clip has had time to end.
    EXPECT_TRUE(heroes[0]->isDeath);
    EXPECT_FALSE(TileOf(2, 1)->isTaken);
    EXPECT_EQ(removed, (std::vector<GameObject*>{unit}));
    EXPECT_TRUE(PanelClosed());
    // Pressed again over the dying unit, the button removes nothing more.
    panel->gameObject()->SetPosition(unit->position() + HeroPicked::kPanelOffset);
    Tick();
    TapButton(panel->UI_Destroy);
    EXPECT_EQ(removed.size(), 1u);
    RunFor(0.5f);
    // The wait outlasts the removal, so a late refund would show here as more than 100.
    EXPECT_EQ(GameStatic::GamePower(), 100);
}

TEST_F(LevelUpPanelTest, TappingAHeroEndsTheTutorialsTapStepOnly) {
    StartWithHeroes(1);
    auto* tut = GameObject::Create("Tutorial")->AddComponent<TutController>();
    int ends = 0;
    // The handler counts into a local variable, which is reset for each step.
    tut->OnTutorialEnd.Subscribe([&ends] { ++ends; });
    // Step 6 must be reported as ended once and step 7 not at all, although the tap is the same.
    for (const auto& [step, told] : {std::pair{6, 1}, {7, 0}}) {
        SCOPED_TRACE(step);
        ends = 0;
        GameStatic::tutIndex = step;
        TapHero(heroes[0]);
        EXPECT_EQ(ends, told);
    }
}

}  // namespace
}  // namespace lw::test
