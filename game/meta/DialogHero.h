#pragma once
// The hero gallery: the twelve heroes as avatars with their prices, the statistics and skill icons
// of the hero tapped, that hero's figure showing off its attacks, and the sale of locked heroes for
// gold. Owning a hero (GameStatic::mHeroesUnlock) is what puts it into the hero selection.
//
// A scene object of "home" and "map", switched on by their hero button and off by its own back
// button. The template wires its taps as messages to this object, each with the tapped TouchItem*:
// "OnClickHeroOnTable" (an avatar, index = hero index), "OnClickHeroShow" (the show buttons, index
// 1..3), "OnClickBuyHero" and "OnClickBack". The tutorial freezes the avatar list with the
// messages "DisableScroll" and "EnableScroll".

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/data/Records.h"

namespace lw {

class AnimationState;
class ScrollView;
class SkeletonAnimation;
class SpriteRenderer;
class TextMesh;
class TouchItem;

class DialogHero : public Component {
public:
    DialogHero();

    /// Gallery unit id of each hero -> its three skill icons.
    std::map<std::string, std::array<std::string, 3>> NameOfIconSkill;
    /// The avatars' list; its touch collider is on the same object.
    Ref<ScrollView> scrollRoot;
    /// The name plate, "tile" + the unit id shown.
    Ref<SpriteRenderer> spriteTileName;
    /// One figure per hero index; only the shown hero's is active.
    std::vector<Ref<SkeletonAnimation>> skeletonDataAssets;
    /// One avatar per hero index: a TouchItem with the index, an Id with the gallery unit id, and
    /// a first child shown only for an owned hero.
    std::vector<Ref<SpriteRenderer>> spriteAvatars;
    std::vector<Ref<TextMesh>> textCosts;
    Ref<GameObject> FrameLight;
    Ref<GameObject> FrameBuy;
    Ref<TextMesh> Text_Hp, Text_Atk, Text_Ias, Text_Def, Text_Ran;
    Ref<SpriteRenderer> Icon1_Skill, Icon2_Skill, Icon3_Skill;
    /// The hero shown, and the step of the attack show (0, 1, 2).
    int mIndex = 0;
    int mAnimCount = 0;
    /// The heroDetail records, hero index order; only their cost is used.
    std::vector<heroDetail> mListHeroDetail;
    /// The running blink of a price.
    TweenPtr twn;

    /// Where the selection frame rests: on the first avatar.
    static constexpr Vec3 kFirstAvatar{1.1f, -1.4f, 0};
    /// The attack show's period, seconds of game time.
    static constexpr float kShowPeriod = 3;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClickBack();
    void OnClickHeroOnTable(TouchItem* uiitem);
    /// Buys the hero shown for its price (the tutorial's purchase takes all the gold there is).
    void OnClickBuyHero();
    void OnClickHeroShow(TouchItem* uiitem);
    /// One step of the attack show: skin_1/atk0, skin_2/atk2, skin_3/atk3 in turn.
    void ShowAnimation();
    void SetHeroDetail(const std::string& unitId);
    void SetHeroShow(int index);
    void OnAnimationComplete(AnimationState& state, int trackIndex, int count);
    void DisableScroll();
    void EnableScroll();

    /// Attacks per second of an interval in milliseconds, to 2 decimals, halves to even, without
    /// trailing zeros: 800 -> "1.25", 1000 -> "1", 700 -> "1.43".
    static std::string AttacksPerSecond(float intervalMs);
    /// The sprite name of an owned (true) or locked (false) look of `name`.
    static std::string OwnedLook(const std::string& name, bool owned);

private:
    void StartShowCycle();
    void StopShowCycle();
    bool ShowCycleRunning() const { return mShowCycle != 0; }
    void PlayOnShown(const std::string& skin, const std::string& animation);
    SkeletonAnimation* ShownFigure() const;
    void SetOwnedLook(int hero, bool owned);

    RoutineId mShowCycle = 0;
    Ref<SkeletonAnimation> mListening;
    EventHandle mComplete = 0;
};

}  // namespace lw
