/*
 * Runs the level-up panel: taps become messages to the picked unit, and the unit's record becomes
 * text, button look and health bar. While enabled it has two subscriptions to the same tap event,
 * and each handler ignores taps on objects other than its own button. Both handles are given back
 * on disable, so a closed panel does not react.
 */
#include "game/heroes/UILevelUp.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/ui/Gestures.h"
#include "game/battle/BattleEvents.h"
#include "game/heroes/Hero.h"
#include "game/heroes/HeroStatus.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// "57/120" for 56.6 of 120: the HP left to the nearest whole number (halves to the even one),
// the maximum as the shortest decimal that reads back as the same float.
std::string HpText(float current, float maximum) {
    // Casting NaN or infinity to an integer is undefined behaviour, so a non-finite value counts
    // as 0.
    const auto left = std::isfinite(current) ? static_cast<long long>(std::nearbyint(current)) : 0LL;
    char digits[64];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, maximum, std::chars_format::fixed);
    return std::to_string(left) + "/" + (ec == std::errc() ? std::string(digits, end) : std::string("0"));
}

}  // namespace

UILevelUp::UILevelUp() { OnMessage("UpdateUI", &UILevelUp::UpdateUI); }

void UILevelUp::OnEnable() {
    mUp = Gestures::OnSimpleTap.Subscribe([this](const Gesture& g) { OnClickUp(g); });
    mDestroy = Gestures::OnSimpleTap.Subscribe([this](const Gesture& g) { OnClickSDestroy(g); });
}

void UILevelUp::OnDisable() {
    Gestures::OnSimpleTap.Unsubscribe(mUp);
    Gestures::OnSimpleTap.Unsubscribe(mDestroy);
    mUp = mDestroy = 0;
}

void UILevelUp::OnClickUp(const Gesture& gesture) {
    const SpriteRenderer* button = UI_Up.get();
    GameObject* picked = gesture.pickedObject.get();
    if (!button || picked != button->gameObject()) return;
    if (GameObject* target = HeroPickedTarget.get()) target->SendMessage("UpgradeLevel");
}

void UILevelUp::OnClickSDestroy(const Gesture& gesture) {
    GameObject* picked = gesture.pickedObject.get();
    GameObject* target = HeroPickedTarget.get();
    if (!picked || picked != UI_Destroy.get() || !target) return;
    // A unit already dying (the panel was left open over it) is not removed a second time.
    const Hero* unit = target->GetComponent<Hero>();
    // Read before the message goes out, because handling it may change isDeath.
    const bool removes = !unit || !unit->isDeath;
    target->SendMessage("DeathAndDestroy");
    if (removes) BattleEvents::HeroRemoved.Raise(target);
}

void UILevelUp::UpdateUI(const HeroStatus& value) {
    // Level 4 is the last one: the price gives way to "Max" and the button stays black whatever
    // the power.
    const bool maxed = value.mCurrentLevel > 3;
    if (SpriteRenderer* button = UI_Up.get())
        button->SetSprite(maxed || GameStatic::GamePower() < value.nextCostPower ? "lv_up_black" : "lv_up");
    TextMesh::Write(textPowerRequire, maxed ? std::string("Max") : std::to_string(value.nextCostPower));
    TextMesh::Write(textLevel, "Lv" + std::to_string(value.mCurrentLevel));
    TextMesh::Write(textHp, HpText(value.mCurrentHp, value.hp));
    // The bar is shifted left by the missing share: 30 of 120 HP gives 0.25 - 1 = -0.75, full HP
    // gives 0. A maximum of 0 gives -1 and avoids the division.
    if (ClippedSprite* bar = clipHealth.get())
        bar->clipRect = {value.hp > 0 ? value.mCurrentHp / value.hp - 1 : -1, 0, 1, 1};
}

}  // namespace lw
