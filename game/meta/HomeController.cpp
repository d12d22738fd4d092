/*
 * Runs the home screen by turning button messages into scene changes, dialogs and service calls. A
 * land button works in two halves: the press stores the land number and its highlight in members,
 * and the release reads them to choose the land and load "map". The gold and talent counters are
 * redrawn through event subscriptions that last from OnEnable to OnDisable. Scene changes go
 * through SceneTranstion, and without one the screen simply stays.
 */
#include "game/meta/HomeController.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/battle_ui/TutController.h"
#include "game/data/DataConnector.h"
#include "game/meta/Index.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/SceneTranstion.h"
#include "game/services/RateService.h"
#include "game/services/SocialNetwork.h"
#include "game/services/SoundController.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr std::string_view kScreen = "home";

void Click() { SoundController::Play(&SoundController::audioClick); }

}  // namespace

// The strings must match the scene's messages letter for letter, including the small "c" in
// "OnclickRate" and "OnclickSocialPage".
HomeController::HomeController() {
    OnMessage("OnClickBack", &HomeController::OnClickBack);
    OnMessage("OnDownLand", &HomeController::OnDownLand);
    OnMessage("OnUpLand", &HomeController::OnUpLand);
    OnMessage("OnClickDialogSkill", &HomeController::OnClickDialogSkill);
    OnMessage("OnClickDialogHero", &HomeController::OnClickDialogHero);
    OnMessage("OnClickShop", &HomeController::OnClickShop);
    OnMessage("OnClickAddCoin", &HomeController::OnClickAddCoin);
    OnMessage("OnClickAddTalent", &HomeController::OnClickAddTalent);
    OnMessage("OnclickRate", &HomeController::OnclickRate);
    OnMessage("OnclickSocialPage", &HomeController::OnclickSocialPage);
}

void HomeController::Awake() {
    // Opened this early because the dialogs depend on it: the skill dialog reads its talent table
    // through DataConnector in its own Awake.
    DataConnector::Instance().InitDatabase();
    if (SceneTranstion* clouds = SceneTranstion::Create()) clouds->DoLoadOut();
}

void HomeController::Start() {
    if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(sound->clipHomePage);
    // Every value of tutIndex except 100 begins a tutorial step here.
    if (GameStatic::tutIndex != 100) TutController::SetTutorialBegin();
}

void HomeController::OnEnable() {
    mGold = GameEventManager::GoldChangedHandler.Subscribe([this] { OnGoldChanged(); });
    mTalent = GameEventManager::TalentChangedHandler.Subscribe([this] { OnTalentChanged(); });
    // Fired after subscribing, so this screen's own handlers run at once and fill the counters
    // without waiting for a change. Other subscribers to these events are called as well.
    GameEventManager::FireOnGoldChanged();
    GameEventManager::FireOnTalentChanged();
}

void HomeController::OnDisable() {
    // The handlers capture `this`, so they must not outlast the enabled time of this object. Each
    // OnEnable takes new handles.
    GameEventManager::GoldChangedHandler.Unsubscribe(mGold);
    GameEventManager::TalentChangedHandler.Unsubscribe(mTalent);
    mGold = mTalent = 0;
}

void HomeController::Update() {
    // While the tutorial lets only its element take a touch, the back button takes none, and the
    // key that stands for it waits with it: the step's screen stays.
    if (Input::BackPressed() && !TutController::HoldsTouches()) OnClickBack();
}

void HomeController::OnClickBack() {
    Click();
    if (SceneTranstion* clouds = SceneTranstion::Create()) clouds->DoLoadIn("menu");
}

void HomeController::OnDownLand(TouchItem* uiitem) {
    Click();
    const Index* land = uiitem ? uiitem->gameObject()->GetComponent<Index>() : nullptr;
    GameObject* button = uiitem ? uiitem->gameObject() : nullptr;
    // Testing `land` first also covers `button`: both come from the same item, so a found Index
    // means the button is not null.
    if (!land || button->children().empty()) return;
    index = land->m_Index;
    lands = button->children().front().get();
    sprite = lands->GetComponent<SpriteRenderer>();
    lands->SetActive(true);
    const std::string number = std::to_string(index);
    // With mLands at 2, land 2 shows "homepage_on2" and land 3 shows "homepage_off3".
    if (SpriteRenderer* look = sprite.get())
        look->SetSprite(index <= GameStatic::mLands ? "homepage_on" + number : "homepage_off" + number);
}

// Works from the members set by OnDownLand and not from the released item, so a press has to come
// first.
void HomeController::OnUpLand(TouchItem*) {
    if (GameObject* highlight = lands.get()) highlight->SetActive(false);
    if (index > GameStatic::mLands) return;
    // Written before the load because LandController reads it in Start to choose the stages of the
    // map. The number counts from 1.
    GameStatic::mLandSelected = index;
    if (SceneTranstion* clouds = SceneTranstion::Create()) clouds->DoLoadIn("map");
    // Reached only for an open land, so releasing a closed one does not end the step.
    if (GameStatic::tutIndex == 0) TutController::SetTutorialEnd();
}

void HomeController::OnClickDialogSkill() {
    Click();
    MetaScreen::SetDialogActive(Dialog_Skill.get(), true, kScreen, "skill");
}

void HomeController::OnClickDialogHero() {
    if (!Dialog_Hero) {
        // Passing null hands the missing dialog to SetDialogActive to report; returning here keeps
        // the click sound out.
        MetaScreen::SetDialogActive(nullptr, true, kScreen, "hero");
        return;
    }
    Click();
    Dialog_Hero->SetActive(true);
}

void HomeController::OnClickShop() {
    Click();
    MetaScreen::SetDialogActive(Dialog_Shop.get(), true, kScreen, "shop");
}

void HomeController::OnClickAddCoin() {
    Click();
    OpenShop();
}

void HomeController::OnClickAddTalent() {
    Click();
    OpenShop();
}

// Serves both plus buttons, which can be tapped while another dialog is open. Switching the skill
// dialog off also runs its OnDisable, which clears its hero list.
void HomeController::OpenShop() {
    MetaScreen::SetDialogActive(Dialog_Shop.get(), true, kScreen, "shop");
    MetaScreen::SetDialogActive(Dialog_Hero.get(), false, kScreen, "hero");
    MetaScreen::SetDialogActive(Dialog_Skill.get(), false, kScreen, "skill");
}

void HomeController::OnclickRate() {
    Click();
    RateService::Show();
    GameStatic::m_isRate = 1;
}

void HomeController::OnclickSocialPage() {
    Click();
    SocialNetwork::OpenPage();
}

// The event carries no amount, so the total is read from GameStatic each time.
void HomeController::OnGoldChanged() { MetaScreen::ShowTotal(textTotalGolds.get(), GameStatic::TotalGold()); }

void HomeController::OnTalentChanged() { MetaScreen::ShowTotal(textTotalTalents.get(), GameStatic::TotalTalent()); }

}  // namespace lw
