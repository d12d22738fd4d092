/*
 * Fills the template tables of a battle and empties them afterwards. LoadResourcesDynamic is the
 * full load: it turns unit ids into resource ids, loads a template for each of those, adds the
 * picked heroes and the background, and ends with the fixed set of LoadResources. AddIfAbsent
 * serves keys that several sources may ask for, while Add serves keys expected to be new and logs
 * a repeat. UnloadResources has to run between two battles, since otherwise the fixed keys are
 * still present and each Add of them logs an error.
 */
#include "game/battle/GameResources.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/DataConnector.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// Each name is both the key in Bullets and the file name under "Bullets/", so a template and its
// entry have to be renamed together.
constexpr std::array<std::string_view, 19> kEnemyBullets{
    "Bullet_2001", "Bullet_2004", "Bullet_2006", "Bullet_2008", "Bullet_2009_2", "Bullet_2010", "Bullet_2014",
    "Bullet_2017", "Bullet_2017_1", "Bullet_2019_1", "Bullet_2020", "Bullet_2021", "Bullet_2023", "Bullet_2026_1",
    "Bullet_2027_1", "Bullet_2030", "Bullet_2034", "Bullet_2036_1", "Bullet_2044"};

// The unit id of a pre-placed piece "row,column,unitId"; empty when the piece has no third field.
std::string UnitIdOfPiece(const std::string& piece) {
    // For "2,5,1003" the two passes move start to 2 and then to 4, and the text from there gives
    // "1003".
    std::size_t start = 0;
    for (int field = 0; field < 2; ++field) {
        const std::size_t comma = piece.find(',', start);
        // Fewer than two commas means there is no unit id, so the piece yields an empty string.
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
    // A third comma ends the id. Without one, find returns npos and substr clips the oversized
    // count to the end of the string.
    return piece.substr(start, piece.find(',', start) - start);
}

}  // namespace

GameResources& GameResources::Instance() {
    static GameResources instance;
    return instance;
}

std::string GameResources::BackgroundKey(int land, int stage) {
    if (land < 1 || land > 5) return {};
    // Each land has two backgrounds, split at stage 6: land 3 gives "bg_5" for stages below 6 and
    // "bg_6" from stage 6 on.
    return "bg_" + std::to_string(stage < 6 ? 2 * land - 1 : 2 * land);
}

const Prefab* GameResources::Get(const Table& table, const std::string& key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

void GameResources::AddIfAbsent(Table& table, const std::string& key, const std::string& path) {
    // The path is loaded only when the key is missing. A key stored with a null template counts as
    // present, so a failed load is not tried again until the table is emptied.
    if (!table.contains(key)) table.emplace(key, Resources::Load(path));
}

// The load runs before emplace tests the key, so a repeated key still costs a call to
// Resources::Load, whose result is then dropped.
void GameResources::Add(Table& table, const std::string& key, const std::string& path) {
    // A second add of one key in a battle means two loads disagree about what the key holds;
    // the first stays, as every spawn so far has used it.
    if (!table.emplace(key, Resources::Load(path)).second)
        Log::Error("GameResources", "key '" + key + "' added twice in one battle (" + path + ")");
}

void GameResources::RememberResource(const std::string& unitId) {
    DataService* db = DataConnector::Instance().dbService();
    // A missing database service and a missing row both end as an empty optional and take the same
    // warning path.
    const auto row = db ? db->GetUnitById(unitId) : std::nullopt;
    if (!row) {
        Log::WarnOnce("GameResources", unitId, "no unit row for '" + unitId + "': its template is not loaded");
        return;
    }
    // Different units may share one resource id; the search keeps the list free of duplicates and
    // in the order first seen.
    if (std::find(mResourceTemps.begin(), mResourceTemps.end(), row->resourceId) == mResourceTemps.end())
        mResourceTemps.push_back(row->resourceId);
}

void GameResources::LoadResourcesDynamic(const std::vector<std::string>& arrUnitCreate,
                                         const std::vector<std::vector<way>>& mRounds) {
    for (const std::string& piece : arrUnitCreate)
        if (!piece.empty()) RememberResource(UnitIdOfPiece(piece));
    for (const auto& round : mRounds)
        for (const way& w : round) RememberResource(w.mUnitId);
    // The list carries over from earlier battles of the process, so their unit templates are
    // loaded again along with those of this battle.
    for (const std::string& r : mResourceTemps) AddIfAbsent(Units, r, "Units/" + r);

    for (const int h : GameStatic::mHeroesPicked) {
        // An index of -1 is passed over silently as no pick, while other indexes outside mHeroesId
        // are logged.
        if (h == -1) continue;
        if (h < 0 || h >= static_cast<int>(GameStatic::mHeroesId.size())) {
            Log::Error("GameResources", "picked hero index " + std::to_string(h) + " is not a hero");
            continue;
        }
        const std::string& id = GameStatic::mHeroesId[static_cast<std::size_t>(h)];
        Add(UI, "icon_" + id, "UI/Icon_Hero/icon_" + id);
        Add(UI, "icon_" + id + "_lock", "UI/Icon_Hero/icon_" + id + "_lock");
        // Heroes share the Units table with the resource ids loaded above, so a key already filled
        // from "Units/" keeps that template.
        AddIfAbsent(Units, id, "Heroes/" + id);
        AddIfAbsent(Units, id + "1", "Heroes/" + id + "1");
        AddIfAbsent(Units, id + "2", "Heroes/" + id + "2");
    }

    // A land outside 1 to 5 gives an empty key, and the battle then gets no background entry.
    if (const std::string key = BackgroundKey(GameStatic::mLandSelected, GameStatic::mStageSelected); !key.empty())
        Add(UI, key, "UI/bg/" + key);
    LoadResources();
}

void GameResources::LoadResources() {
    Add(UI, "icon_1011", "UI/Icon_Hero/icon_1011");
    Add(UI, "icon_1011_lock", "UI/Icon_Hero/icon_1011_lock");
    // Key and file name differ here: lookups must use "Icon_TimeNextRound", although the template
    // comes from "UI/common_timers".
    Add(UI, "Icon_TimeNextRound", "UI/common_timers");
    for (const char* key : {"HitHp_Pink", "HitHp_Green", "HitHp_Orange", "HitHp_Miss", "UI_TextAwardPower", "UI_PowerSeed"})
        Add(UI, key, std::string("UI/") + key);
    Add(UI, "Effect_LevelUp", "Effect/Effect_LevelUp");
    Add(UI, "dialog_pause", "UI/Dialog_PauseGame");
    Add(UI, "dialog_win", "UI/Dialog_GameWin");
    Add(UI, "dialog_lose", "UI/Dialog_GameLose");
    Add(UI, "dialog_report", "UI/Dialog_Report");
    // These three are loaded whether picked or not; a pick may have added them already, hence
    // AddIfAbsent.
    for (const char* id : {"1011", "1012", "1013"}) AddIfAbsent(Units, id, std::string("Heroes/") + id);
    for (const char* key : {"vuno0", "vuno1", "vuno2", "vuno3", "vuno27", "vuno2006", "vuno2007"})
        Add(Effects, key, std::string("Effects/") + key);
    // InputController::UseOn builds these keys from its idSkill, so the "Skill_" plus number
    // pattern has to match on both sides.
    for (const char* key : {"Skill_1", "Skill_2", "Skill_3"}) Add(Effects, key, std::string("Skill/") + key);
    Add(Effects, "Freeze", "Effects/Freeze");
    Add(Bullets, "Bullet_Atk_Goddess", "Bullets/Bullet_Atk_Goddess");
    for (const std::string_view key : kEnemyBullets) Add(Bullets, std::string(key), "Bullets/" + std::string(key));
}

// Only the table entries go: the tables hold plain pointers, so clearing them deletes no template.
// mResourceTemps and mUnitResources stay as they are.
void GameResources::UnloadResources() {
    UI.clear();
    Units.clear();
    Effects.clear();
    Bullets.clear();
}

}  // namespace lw
