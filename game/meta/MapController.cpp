/*
 * Runs the stage map screen from the loading of its templates to the taps on its buttons. Awake
 * prepares the database and parts the clouds, Start loads the templates and spawns the chosen
 * land's map, and the handlers bound in the constructor answer the scene's click messages. The
 * gold and talent counters follow events between OnEnable and OnDisable. The skill, hero and shop
 * dialogs are scene objects switched on and off, while the hero selection is spawned from a
 * template, so Start has to run before a stage can open it.
 */
#include "game/meta/MapController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/battle_ui/TutController.h"
#include "game/data/DataConnector.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/SceneTranstion.h"
#include "game/services/SoundController.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr std::string_view kScreen = "map";

void Click() { SoundController::Play(&SoundController::audioClick); }

}  // namespace

MapController::MapController() {
    OnMessage("OnClickBack", &MapController::OnClickBack);
    OnMessage("OnClickDialogSkill", &MapController::OnClickDialogSkill);
    OnMessage("OnClickDialogHero", &MapController::OnClickDialogHero);
    OnMessage("OnClickShop", &MapController::OnClickShop);
    OnMessage("OnClickAddCoin", &MapController::OnClickAddCoin);
    OnMessage("OnClickAddTalent", &MapController::OnClickAddTalent);
}

// Lands count from 1 and the templates from 0, so land 3 gives "UI/Map/map_bg_2". The range is not
// checked here; Start checks it before calling.
std::string MapController::MapPath(int land) { return "UI/Map/map_bg_" + std::to_string(land - 1); }

void MapController::Awake() {
    DataConnector::Instance().InitDatabase();
    if (SceneTranstion* clouds = SceneTranstion::Create()) clouds->DoLoadOut();
}

void MapController::Start() {
    GameResources::Instance().LoadResourcesMap();
    DialogHeroSelect = Resources::Load(kDialogHeroSelectPath);
    // The screen goes on without this template: the land map is still laid out, and
    // OpenDialogHeroSelect tests the pointer again at each tap.
    if (!DialogHeroSelect) Log::Error(kScreen, std::string("no template ") + kDialogHeroSelectPath + "; stages open no hero selection");
    const int land = GameStatic::mLandSelected;
    if (SoundController* sound = SoundController::Instance()) {
        sound->PlayMusic(sound->clipHomePage);
        sound->PrepareMusic(sound->ClipGame(land));
    }
    // Keeps numbers without a template away from MapPath: land 0 would ask for "UI/Map/map_bg_-1".
    // For such a land, map keeps the value it had.
    if (land >= 1 && land <= 5) {
        map = Resources::Load(MapPath(land));
        if (!map) Log::Error(kScreen, "no template " + MapPath(land) + "; the land shows no map");
    }
    GameSpawner::Instance().Spawner(map, {0, 0, 0}, Anchor_MiddleCenter.get());
    // Step 9 begins after the land map has been spawned; OnClickDialogHero ends it by testing the
    // same index.
    if (GameStatic::tutIndex == 9) TutController::SetTutorialBegin();
}

void MapController::OnEnable() {
    mGold = GameEventManager::GoldChangedHandler.Subscribe([this] { OnGoldChanged(); });
    mTalent = GameEventManager::TalentChangedHandler.Subscribe([this] { OnTalentChanged(); });
    // Fired after both subscriptions, so that this object's own handlers hear them and fill the
    // counters at once instead of at the next change of a total.
    GameEventManager::FireOnGoldChanged();
    GameEventManager::FireOnTalentChanged();
}

// The subscribed lambdas hold a bare pointer to this object, so they must be gone before it is.
// Enabling it again subscribes anew and refreshes both texts.
void MapController::OnDisable() {
    GameEventManager::GoldChangedHandler.Unsubscribe(mGold);
    GameEventManager::TalentChangedHandler.Unsubscribe(mTalent);
    mGold = mTalent = 0;
}

void MapController::OnDestroy() { GameResources::Instance().UnLoadResourcesMap(); }

void MapController::Update() {
    // While the tutorial lets only its element take a touch, the back button takes none, and the
    // key that stands for it waits with it: the step's screen stays.
    if (Input::BackPressed() && !TutController::HoldsTouches()) OnClickBack();
}

void MapController::OnClickBack() {
    if (SceneTranstion* clouds = SceneTranstion::Create()) clouds->DoLoadIn("home");
}

void MapController::OpenDialogHeroSelect() {
    if (!DialogHeroSelect) {
        Log::Error(kScreen, std::string("no template ") + kDialogHeroSelectPath + "; the stage cannot be started");
        return;
    }
    // Subtracting the world rotation from the local one cancels what the anchor adds: with the
    // anchor turned 30 degrees about one axis and the dialog's local turn 0, the world turn is 30,
    // the local turn becomes -30 and the dialog ends at 0.
    GameObject* dialog = GameSpawner::Instance().Spawner(DialogHeroSelect, {0, 0, -3}, Anchor_MiddleCenter.get());
    // Square to the screen whatever the anchor's turn.
    if (dialog) dialog->SetLocalRotation(dialog->localRotation() - dialog->rotation());
}

void MapController::OnClickDialogSkill() {
    Click();
    MetaScreen::SetDialogActive(Dialog_Skill.get(), true, kScreen, "skill");
    // The dialog is switched on before step 13 ends. At other indices the tap leaves the tutorial
    // alone.
    if (GameStatic::tutIndex == 13) TutController::SetTutorialEnd();
}

void MapController::OnClickDialogHero() {
    Click();
    MetaScreen::SetDialogActive(Dialog_Hero.get(), true, kScreen, "hero");
    if (GameStatic::tutIndex == 9) TutController::SetTutorialEnd();
}

void MapController::OnClickShop() {
    Click();
    MetaScreen::SetDialogActive(Dialog_Shop.get(), true, kScreen, "shop");
}

void MapController::OnClickAddCoin() {
    Click();
    OpenShop();
}

void MapController::OnClickAddTalent() {
    Click();
    OpenShop();
}

// Shared by the two add buttons, which can be tapped with the hero or skill dialog open.
// OnClickShop, in contrast, leaves those two dialogs as they are.
void MapController::OpenShop() {
    MetaScreen::SetDialogActive(Dialog_Shop.get(), true, kScreen, "shop");
    MetaScreen::SetDialogActive(Dialog_Hero.get(), false, kScreen, "hero");
    MetaScreen::SetDialogActive(Dialog_Skill.get(), false, kScreen, "skill");
}

void MapController::OnGoldChanged() { MetaScreen::ShowTotal(textTotalGolds.get(), GameStatic::TotalGold()); }

void MapController::OnTalentChanged() { MetaScreen::ShowTotal(textTotalTalents.get(), GameStatic::TotalTalent()); }

}  // namespace lw
