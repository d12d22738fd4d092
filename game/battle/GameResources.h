#pragma once
// The templates of the current battle by short key, loaded up front while the stage loads so that
// nothing is loaded during play. Each battle fills the four tables and empties them when its
// controller goes, so keys of one battle never meet those of the next.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/data/Records.h"

namespace lw {

class Prefab;

class GameResources {
public:
    using Table = std::unordered_map<std::string, const Prefab*>;

    /// Created on first use, kept for the whole process.
    static GameResources& Instance();
    GameResources(const GameResources&) = delete;
    GameResources& operator=(const GameResources&) = delete;

    Table mUnitResources;
    Table Units;
    Table Effects;
    Table Bullets;
    Table UI;
    std::vector<std::pair<std::string, std::string>> mUnitTemps;
    /// Every unit resource id a battle of this process has needed, each once; never emptied.
    std::vector<std::string> mResourceTemps;

    /// The background key of a land and stage ("bg_1" ... "bg_10"); empty outside lands 1 to 5.
    static std::string BackgroundKey(int land, int stage);
    /// The template under `key`, or nullptr when the key is absent or its path had no template.
    static const Prefab* Get(const Table& table, const std::string& key);

    /// Loads the templates of one battle: pre-placed units (the ";"-pieces of the stage's
    /// unitcreater), every unit the rounds spawn, the picked heroes, the background, then the
    /// fixed set of LoadResources. Reads the unit rows from the open database.
    void LoadResourcesDynamic(const std::vector<std::string>& arrUnitCreate, const std::vector<std::vector<way>>& mRounds);
    /// Adds the templates every battle needs.
    void LoadResources();
    /// Empties UI, Units, Effects and Bullets (the battle scene is over).
    void UnloadResources();
    void LoadResourcesMap() {}
    void UnLoadResourcesMap() { mUnitResources.clear(); }

private:
    GameResources() = default;
    void RememberResource(const std::string& unitId);
    static void AddIfAbsent(Table& table, const std::string& key, const std::string& path);
    static void Add(Table& table, const std::string& key, const std::string& path);
};

}  // namespace lw
