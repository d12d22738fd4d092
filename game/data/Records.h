#pragma once
// The records of the game database, one per table, every field the text of its column.
// Each record's RecordSchema names its table and its columns in file order; the data service
// selects by these names, and the database builder and checker take the schema from here, so
// the game and the shipped file cannot drift apart.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/NumberText.h"

namespace lw {

template <typename Record>
struct Column {
    std::string_view name;
    std::string Record::*field;
};

/// Specialised for every record below: kTable and kColumns (in the order of the file).
template <typename Record>
struct RecordSchema;

/// One stage.
struct gameLevel {
    std::string id, name, desc, maxlv, mapId, zhongleiID, goddessId, BossId, unitcreater, positionOffectX,
        soundid, sceneEffectId, defaultPower, nextid, awardlist, nanduID, modeId, conditionId, time;
};
template <>
struct RecordSchema<gameLevel> {
    using R = gameLevel;
    static constexpr std::string_view kTable = "gameLevel";
    static constexpr std::array<Column<R>, 19> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"maxlv", &R::maxlv}, {"mapId", &R::mapId},
        {"zhongleiID", &R::zhongleiID}, {"goddessId", &R::goddessId}, {"BossId", &R::BossId},
        {"unitcreater", &R::unitcreater}, {"positionOffectX", &R::positionOffectX}, {"soundid", &R::soundid},
        {"sceneEffectId", &R::sceneEffectId}, {"defaultPower", &R::defaultPower}, {"nextid", &R::nextid},
        {"awardlist", &R::awardlist}, {"nanduID", &R::nanduID}, {"modeId", &R::modeId},
        {"conditionId", &R::conditionId}, {"time", &R::time},
    }};
};

/// One round of a stage.
struct enemyCreater {
    std::string id, name, desc, gameLevelId, roundId, nextRoundDelayTime, eventId, specilUnitList, way1, way2,
        way3, way4, way5, random, isBoss;
};
template <>
struct RecordSchema<enemyCreater> {
    using R = enemyCreater;
    static constexpr std::string_view kTable = "enemyCreater";
    static constexpr std::array<Column<R>, 15> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"gameLevelId", &R::gameLevelId},
        {"roundId", &R::roundId}, {"nextRoundDelayTime", &R::nextRoundDelayTime}, {"eventId", &R::eventId},
        {"specilUnitList", &R::specilUnitList}, {"way1", &R::way1}, {"way2", &R::way2}, {"way3", &R::way3},
        {"way4", &R::way4}, {"way5", &R::way5}, {"random", &R::random}, {"isBoss", &R::isBoss},
    }};
};

/// One unit type at one level: heroes, the energy tower, enemies, obstacles, the Goddess.
struct unit {
    std::string id, name, desc, unitKind, typeId, level, _as, atk, hp, def, vt, baojiRate, renxingRate,
        mingzhongRate, missRate, aabbX, aabbY, warningAreaX, warningAreaY, costPower, awardPower, resourceId,
        iconName, professionId, skill, stayAnimationDetailId, runAnimationDetailId, dieAnimationDetailId,
        nextLevelId, bufflist, feature, dieEvents;

    /// The attack interval in milliseconds as a number; 0 when the text is not one (the content
    /// checker keeps such rows out of the shipped file).
    float GetAs() const { return NumberText::ToFloat(_as).value_or(0.0f); }
};
template <>
struct RecordSchema<unit> {
    using R = unit;
    static constexpr std::string_view kTable = "unit";
    static constexpr std::array<Column<R>, 32> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"unitKind", &R::unitKind},
        {"typeId", &R::typeId}, {"level", &R::level}, {"_as", &R::_as}, {"atk", &R::atk}, {"hp", &R::hp},
        {"def", &R::def}, {"vt", &R::vt}, {"baojiRate", &R::baojiRate}, {"renxingRate", &R::renxingRate},
        {"mingzhongRate", &R::mingzhongRate}, {"missRate", &R::missRate}, {"aabbX", &R::aabbX},
        {"aabbY", &R::aabbY}, {"warningAreaX", &R::warningAreaX}, {"warningAreaY", &R::warningAreaY},
        {"costPower", &R::costPower}, {"awardPower", &R::awardPower}, {"resourceId", &R::resourceId},
        {"iconName", &R::iconName}, {"professionId", &R::professionId}, {"skill", &R::skill},
        {"stayAnimationDetailId", &R::stayAnimationDetailId}, {"runAnimationDetailId", &R::runAnimationDetailId},
        {"dieAnimationDetailId", &R::dieAnimationDetailId}, {"nextLevelId", &R::nextLevelId},
        {"bufflist", &R::bufflist}, {"feature", &R::feature}, {"dieEvents", &R::dieEvents},
    }};
};

/// One skill of a unit.
struct skill {
    std::string id, name, desc, cd, atkKindId, resourceId, animationDetailId, skillmodeid, actionbegin,
        actionmove, actionend, actionhit, soundId, fireTime, areaX, areaY, effectAreaX, effectAreaY, targetKind,
        coff1, coff2, buff, buffinstant, icon;
};
template <>
struct RecordSchema<skill> {
    using R = skill;
    static constexpr std::string_view kTable = "skill";
    static constexpr std::array<Column<R>, 24> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"cd", &R::cd}, {"atkKindId", &R::atkKindId},
        {"resourceId", &R::resourceId}, {"animationDetailId", &R::animationDetailId},
        {"skillmodeid", &R::skillmodeid}, {"actionbegin", &R::actionbegin}, {"actionmove", &R::actionmove},
        {"actionend", &R::actionend}, {"actionhit", &R::actionhit}, {"soundId", &R::soundId},
        {"fireTime", &R::fireTime}, {"areaX", &R::areaX}, {"areaY", &R::areaY}, {"effectAreaX", &R::effectAreaX},
        {"effectAreaY", &R::effectAreaY}, {"targetKind", &R::targetKind}, {"coff1", &R::coff1},
        {"coff2", &R::coff2}, {"buff", &R::buff}, {"buffinstant", &R::buffinstant}, {"icon", &R::icon},
    }};
};

/// The attack animation a skill plays ("atk_0" … "atk_3").
struct resAnimationsDetail {
    std::string id, name, desc, resourceId, displayName, defaultActionCode, displayTime, zOrder, soundId;
};
template <>
struct RecordSchema<resAnimationsDetail> {
    using R = resAnimationsDetail;
    static constexpr std::string_view kTable = "resAnimationsDetail";
    static constexpr std::array<Column<R>, 9> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"resourceId", &R::resourceId},
        {"displayName", &R::displayName}, {"defaultActionCode", &R::defaultActionCode},
        {"displayTime", &R::displayTime}, {"zOrder", &R::zOrder}, {"soundId", &R::soundId},
    }};
};

/// One purchasable talent step of the upgrade dialog.
struct talentDetail {
    std::string id, name, desc, type, values, cost, nextid, icon;
};
template <>
struct RecordSchema<talentDetail> {
    using R = talentDetail;
    static constexpr std::string_view kTable = "talentDetail";
    static constexpr std::array<Column<R>, 8> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"type", &R::type}, {"values", &R::values},
        {"cost", &R::cost}, {"nextid", &R::nextid}, {"icon", &R::icon},
    }};
};

/// One hero of the gallery, in hero-index order.
struct heroDetail {
    std::string id, name, desc, tujianicon, unitid, smallicon, cost, quality;
};
template <>
struct RecordSchema<heroDetail> {
    using R = heroDetail;
    static constexpr std::string_view kTable = "heroDetail";
    static constexpr std::array<Column<R>, 8> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"tujianicon", &R::tujianicon},
        {"unitid", &R::unitid}, {"smallicon", &R::smallicon}, {"cost", &R::cost}, {"quality", &R::quality},
    }};
};

/// Mapped and offered, never read by the game.
struct resource {
    std::string id, name, desc, path, fileName, resType;
};
template <>
struct RecordSchema<resource> {
    using R = resource;
    static constexpr std::string_view kTable = "resource";
    static constexpr std::array<Column<R>, 6> kColumns{{
        {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"path", &R::path}, {"fileName", &R::fileName},
        {"resType", &R::resType},
    }};
};

/// One spawn entry of a round: lane 0…4 (or -1 for a special unit on a random tile), delay in
/// milliseconds after the round starts, and the unit to spawn.
struct way {
    std::int32_t mWayIndex = 0;
    std::int32_t mTimeDelay = 0;
    std::string mUnitId;

    bool operator==(const way&) const = default;
};

/// The columns the game finds rows by (DataService's lookups); the database builder indexes every
/// table's copy of them, so a lookup is a seek rather than a scan of the table.
inline constexpr std::string_view kLookupColumns[] = {"id", "gameLevelId"};

/// Table name and column names of one table, for code that walks the whole file.
struct TableSchema {
    std::string_view table;
    std::vector<std::string_view> columns;
};

namespace detail {
template <typename Record>
TableSchema MakeTableSchema() {
    TableSchema schema{RecordSchema<Record>::kTable, {}};
    for (const auto& column : RecordSchema<Record>::kColumns) schema.columns.push_back(column.name);
    return schema;
}
}  // namespace detail

/// Every table of the game database, in the order the tables are described.
inline const std::vector<TableSchema>& GameDatabaseSchema() {
    static const std::vector<TableSchema> schema{
        detail::MakeTableSchema<gameLevel>(),    detail::MakeTableSchema<enemyCreater>(),
        detail::MakeTableSchema<unit>(),         detail::MakeTableSchema<skill>(),
        detail::MakeTableSchema<resAnimationsDetail>(), detail::MakeTableSchema<talentDetail>(),
        detail::MakeTableSchema<heroDetail>(),   detail::MakeTableSchema<resource>(),
    };
    return schema;
}

}  // namespace lw
