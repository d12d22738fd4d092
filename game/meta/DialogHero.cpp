/*
 * Drives the hero gallery: a table of avatars, a panel of stats and skill icons, one visible
 * figure, and the purchase of locked heroes. A tap on an avatar fills the panel by unit id and
 * picks the figure by index; that index, kept in mIndex, is what buying and the animations act on.
 * A coroutine shows off the three attacks in turn, and the end of each attack brings back the
 * looping stance. Avatars, prices, voices, figures and unlock flags share one hero order, so a
 * change to one list must be made in all of them.
 */
#include "game/meta/DialogHero.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Routine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchItem.h"
#include "game/battle_ui/TutController.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"
#include "game/meta/Id.h"
#include "game/meta/PriceBlink.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// Marks the sprite name of a hero not yet owned.
constexpr std::string_view kGray = "_gray";
constexpr int kHeroes = 12;

// Guards each array indexed by hero, as the index of a tapped item or mIndex may lie outside them.
bool IsHero(int index) { return index >= 0 && index < kHeroes; }

// The gallery voice of each hero index.
constexpr std::array<std::string SoundController::*, kHeroes> kSelectVoices{
    &SoundController::audioAsheSelect,        &SoundController::audioGarenSelect,
    &SoundController::audioGangplankSelect,   &SoundController::audioMissfortuneSelect,
    &SoundController::audioNamiSelect,        &SoundController::audioAmumuSelect,
    &SoundController::audioEzrealSelect,      &SoundController::audioFiddlestickSelect,
    &SoundController::audioSonaSelect,        &SoundController::audioBrandSelect,
    &SoundController::audioLucianSelect,      &SoundController::audioCaitlynSelect};

void Click() { SoundController::Play(&SoundController::audioClick); }

// Waits before each show, so the first comes one full period after the start. The loop has no exit
// of its own: it runs until StopShowCycle, and it uses the raw pointer, so the dialog has to
// outlive it.
Routine ShowEvery(DialogHero* self) {
    for (;;) {
        co_await WaitForSeconds(DialogHero::kShowPeriod);
        self->ShowAnimation();
    }
}

}  // namespace

// The icon names are keyed by the same unit ids that SetHeroDetail receives and are listed in the
// order of the three icon slots. Tap handlers are registered by message name, so these strings
// must match the ones sent.
DialogHero::DialogHero()
    : NameOfIconSkill{{"1034", {"skill_pugong_00", "skill_hanbingsheshou_03", "skill_hanbingsheshou_04"}},
                      {"1024", {"skill_pugong_00", "skill_demaxiya_03", "skill_demaxiya_04"}},
                      {"1044", {"skill_pugong_00", "skill_haidaochuanzhang_03", "skill_haidaochuanzhang_04"}},
                      {"1054", {"skill_pugong_00", "skill_shangjinlieren_03", "skill_shangjinlieren_04"}},
                      {"1064", {"skill_pugong_00", "skill_huanchaojiaoji_03", "skill_huanchaojiaoji_04"}},
                      {"1074", {"skill_pugong_00", "skill_amumu_03", "skill_amumu_04"}},
                      {"1084", {"skill_pugong_00", "skill_tanxianjian_03", "skill_tanxianjian_04"}},
                      {"1094", {"skill_pugong_00", "skill_morishizhe_03", "skill_morishizhe_04"}},
                      {"1124", {"skill_pugong_00", "skill_qinsexiannv_03", "skill_qinsexiannv_04"}},
                      {"1134", {"skill_pugong_00", "skill_huonan_03", "skill_huonan_04"}},
                      {"1144", {"skill_pugong_00", "skill_shengqiangyouxia_03", "skill_shengqiangyouxia_04"}},
                      {"1164", {"skill_pugong_00", "skill_pichennvjing_03", "skill_pichennvjing_04"}}} {
    OnMessage("OnClickBack", &DialogHero::OnClickBack);
    OnMessage("OnClickHeroOnTable", &DialogHero::OnClickHeroOnTable);
    OnMessage("OnClickBuyHero", &DialogHero::OnClickBuyHero);
    OnMessage("OnClickHeroShow", &DialogHero::OnClickHeroShow);
    OnMessage("DisableScroll", &DialogHero::DisableScroll);
    OnMessage("EnableScroll", &DialogHero::EnableScroll);
}

// --- Lifecycle --------------------------------------------------------------------------------

void DialogHero::Awake() {
    // Without a database the list stays empty, which is why its users check its size before
    // indexing.
    if (DataService* db = DataConnector::Instance().dbService()) mListHeroDetail = db->GetAllHeroDetail();
}

// Each opening starts from the first hero: stats of "1034", figure 0, the light frame on the first
// avatar and no buy frame. Looks and prices are rebuilt for as many heroes as there are avatars
// and records.
void DialogHero::OnEnable() {
    SetHeroDetail("1034");
    SetHeroShow(0);
    if (GameObject* buy = FrameBuy.get()) buy->SetActive(false);
    if (GameObject* frame = FrameLight.get()) {
        frame->SetActive(true);
        frame->SetLocalPosition(kFirstAvatar);
    }
    for (int i = 0; i < kHeroes && i < static_cast<int>(spriteAvatars.size()); ++i) {
        SetOwnedLook(i, GameStatic::mHeroesUnlock[static_cast<std::size_t>(i)] != 0);
        if (i < static_cast<int>(mListHeroDetail.size()) && i < static_cast<int>(textCosts.size()))
            TextMesh::Write(textCosts[static_cast<std::size_t>(i)], mListHeroDetail[static_cast<std::size_t>(i)].cost);
    }
    StartShowCycle();
}

void DialogHero::OnDisable() {
    if (GameObject* frame = FrameLight.get()) {
        frame->SetActive(false);
        frame->SetLocalPosition(kFirstAvatar);
    }
    StopShowCycle();
}

// The callback captures this, so it has to be removed before the dialog goes away while the figure
// may live on.
void DialogHero::OnDestroy() {
    if (SkeletonAnimation* figure = mListening.get()) figure->state().Complete.Unsubscribe(mComplete);
    mListening = nullptr;
}

// --- Taps -------------------------------------------------------------------------------------

void DialogHero::OnClickBack() {
    Click();
    gameObject()->SetActive(false);
    if (GameStatic::tutIndex == 12) TutController::SetTutorialEnd();
}

void DialogHero::OnClickHeroOnTable(TouchItem* uiitem) {
    if (!uiitem) return;
    const int i = uiitem->index;
    Click();
    GameObject* avatar = uiitem->gameObject();
    // The stats come from the avatar's Id, while figure, price and voice come from the touch
    // index; both must name the same hero.
    if (const Id* id = avatar->GetComponent<Id>()) SetHeroDetail(id->_Id);
    SetHeroShow(i);
    if (GameObject* frame = FrameLight.get()) {
        if (!frame->activeSelf()) frame->SetActive(true);
        frame->SetLocalPosition(avatar->localPosition());
    }
    if (GameObject* buy = FrameBuy.get()) {
        // The buy frame appears only over a locked hero, a little below its avatar; tapping an
        // owned one hides it.
        if (IsHero(i) && GameStatic::mHeroesUnlock[static_cast<std::size_t>(i)] == 0) {
            if (!buy->activeSelf()) buy->SetActive(true);
            buy->SetLocalPosition(avatar->localPosition() + Vec3{0, -0.5f, -0.2f});
        } else if (buy->activeSelf()) {
            buy->SetActive(false);
        }
    }
    if (IsHero(i)) SoundController::Play(kSelectVoices[static_cast<std::size_t>(i)]);
    if (GameStatic::tutIndex == 10) TutController::SetTutorialEnd();
}

// Buys the hero that SetHeroShow last put on show. With 500 gold and a price of 300, 200 remain;
// with too little gold the price blinks and nothing else changes. At tutorial step 11 the price
// equals the whole purse, so the check passes.
void DialogHero::OnClickBuyHero() {
    if (!IsHero(mIndex)) return;
    const auto hero = static_cast<std::size_t>(mIndex);
    int price = hero < mListHeroDetail.size() ? NumberText::ToInt(mListHeroDetail[hero].cost).value_or(0) : 0;
    // The tutorial's purchase must go through, and leaves nothing.
    if (GameStatic::tutIndex == 11) price = GameStatic::mTotalGold;
    if (GameStatic::mTotalGold < price) {
        PriceBlink::Start(hero < textCosts.size() ? textCosts[hero].get() : nullptr, twn);
    } else {
        SoundController::Play(&SoundController::audioSuccess);
        GameStatic::SetTotalGold(GameStatic::mTotalGold - price);
        // OnEnable and the avatar tap read this flag, so the hero counts as owned from here on.
        GameStatic::mHeroesUnlock[hero] = 1;
        SetOwnedLook(mIndex, true);
        if (GameObject* buy = FrameBuy.get()) buy->SetActive(false);
    }
    if (GameStatic::tutIndex == 11) TutController::SetTutorialEnd();
}

void DialogHero::OnClickHeroShow(TouchItem* uiitem) {
    Click();
    // The automatic show is stopped so that it can't cut off the attack asked for;
    // OnAnimationComplete starts it again when that attack ends.
    StopShowCycle();
    switch (uiitem ? uiitem->index : 0) {
        case 1: PlayOnShown("skin_1", "atk0"); break;
        case 2: PlayOnShown("skin_2", "atk2"); break;
        case 3: PlayOnShown("skin_3", "atk3"); break;
        default: break;
    }
}

// --- The shown hero ---------------------------------------------------------------------------

void DialogHero::ShowAnimation() {
    // Runs through 0, 1, 2 and back to 0. Stopping the cycle does not reset the counter, so a
    // restarted show goes on with the next attack.
    const int step = mAnimCount++;
    switch (step) {
        case 0: PlayOnShown("skin_1", "atk0"); break;
        case 1: PlayOnShown("skin_2", "atk2"); break;
        default:
            PlayOnShown("skin_3", "atk3");
            mAnimCount = 0;
            break;
    }
}

void DialogHero::SetHeroDetail(const std::string& unitId) {
    if (SpriteRenderer* plate = spriteTileName.get()) plate->SetSprite("tile" + unitId);
    DataService* db = DataConnector::Instance().dbService();
    // If no record is found, the texts keep their previous values; likewise an id without icons
    // leaves the icons alone.
    if (const auto record = db ? db->GetUnitById(unitId) : std::nullopt) {
        TextMesh::Write(Text_Hp, record->hp);
        TextMesh::Write(Text_Atk, record->atk);
        TextMesh::Write(Text_Def, record->def);
        TextMesh::Write(Text_Ran, record->warningAreaX);
        TextMesh::Write(Text_Ias, AttacksPerSecond(record->GetAs()));
    }
    const auto icons = NameOfIconSkill.find(unitId);
    if (icons == NameOfIconSkill.end()) return;
    const std::array<SpriteRenderer*, 3> slots{Icon1_Skill.get(), Icon2_Skill.get(), Icon3_Skill.get()};
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k]) slots[k]->SetSprite(icons->second[k]);
}

// Walks over all figures, hiding those that don't match, so that one at most is visible. mIndex
// changes only when the wanted figure exists.
void DialogHero::SetHeroShow(int index) {
    for (int j = 0; j < static_cast<int>(skeletonDataAssets.size()); ++j) {
        SkeletonAnimation* figure = skeletonDataAssets[static_cast<std::size_t>(j)].get();
        if (!figure) continue;
        if (j != index) {
            figure->gameObject()->SetActive(false);
            continue;
        }
        mIndex = index;
        figure->gameObject()->SetActive(true);
        // A figure already listened to keeps its subscription; a second one would run the handler
        // twice for each completed animation.
        if (mListening.get() == figure) continue;
        // mComplete holds a single handle, so the old figure must be released before the handle is
        // overwritten.
        if (SkeletonAnimation* old = mListening.get()) old->state().Complete.Unsubscribe(mComplete);
        mComplete = figure->state().Complete.Subscribe(
            [this](AnimationState& state, int track, int count) { OnAnimationComplete(state, track, count); });
        mListening = figure;
    }
}

void DialogHero::OnAnimationComplete(AnimationState&, int, int) {
    SkeletonAnimation* figure = ShownFigure();
    // Each pass of the looping stance ends too: only the end of an attack brings the stance back.
    if (!figure || figure->CurrentAnimationName() == "stay") return;
    figure->SetAnimation(0, "stay", true);
    // After an automatic attack the cycle is still running and keeps its rhythm; only a tapped
    // attack has stopped it and needs the restart.
    if (!ShowCycleRunning()) StartShowCycle();
}

// Switches off both the scrolling and the list's collider; EnableScroll restores the two together.
void DialogHero::DisableScroll() {
    if (ScrollView* list = scrollRoot.get()) {
        list->DisableScroll();
        if (auto* collider = list->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(false);
    }
}

void DialogHero::EnableScroll() {
    if (ScrollView* list = scrollRoot.get()) {
        list->EnableScroll();
        if (auto* collider = list->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(true);
    }
}

// --- Helpers ----------------------------------------------------------------------------------

std::string DialogHero::AttacksPerSecond(float intervalMs) {
    // Written as a negation so that NaN is caught along with zero and negative intervals.
    if (!(intervalMs > 0)) return "0";
    // Hundredths, halves to even (the default rounding mode of nearbyint).
    const auto hundredths = static_cast<long long>(std::nearbyint(1000.0 / static_cast<double>(intervalMs) * 100.0));
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    // Trailing zeros are dropped: 250 hundredths read "2.5" and 100 read "1", while 105 keeps its
    // inner zero as "1.05".
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

// Adds or removes the gray mark only where needed, so repeated calls change nothing more: "a"
// becomes "a_gray" when locked, and "a_gray" becomes "a" when owned.
std::string DialogHero::OwnedLook(const std::string& name, bool owned) {
    const auto at = name.find(kGray);
    if (owned) return at == std::string::npos ? name : name.substr(0, at) + name.substr(at + kGray.size());
    return at == std::string::npos ? name + std::string(kGray) : name;
}

// Only the upper bound is checked, so callers must pass a non-negative index. The avatar's first
// child is visible only for an owned hero.
void DialogHero::SetOwnedLook(int hero, bool owned) {
    if (hero >= static_cast<int>(spriteAvatars.size())) return;
    SpriteRenderer* avatar = spriteAvatars[static_cast<std::size_t>(hero)].get();
    if (!avatar) return;
    avatar->SetSprite(OwnedLook(avatar->spriteName(), owned));
    const auto& children = avatar->gameObject()->children();
    if (!children.empty()) children.front()->SetActive(owned);
}

// Stops a running cycle first, so two never play over each other and the wait begins anew.
void DialogHero::StartShowCycle() {
    StopShowCycle();
    mShowCycle = StartCoroutine(ShowEvery(this));
}

void DialogHero::StopShowCycle() {
    if (mShowCycle) StopCoroutine(mShowCycle);
    // Zero stands for no routine, which makes a repeated stop harmless.
    mShowCycle = 0;
}

void DialogHero::PlayOnShown(const std::string& skin, const std::string& animation) {
    SkeletonAnimation* figure = ShownFigure();
    if (!figure) return;
    figure->SetSkin(skin);
    // Played without looping, so that its completion lets OnAnimationComplete return to "stay".
    figure->SetAnimation(0, animation, false);
}

// Gives null when mIndex is out of range or the figure is gone; callers have to check.
SkeletonAnimation* DialogHero::ShownFigure() const {
    return IsHero(mIndex) && mIndex < static_cast<int>(skeletonDataAssets.size())
               ? skeletonDataAssets[static_cast<std::size_t>(mIndex)].get()
               : nullptr;
}

}  // namespace lw
