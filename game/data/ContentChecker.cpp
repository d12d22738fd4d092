/*
 * Reads the whole game database into memory as text and tests it against the rules the game relies
 * on, gathering one line per breach. CheckFile opens the file and hands the connection to Check,
 * which runs a throwaway Checker. LoadAll has to come first: it compares the tables with
 * GameDatabaseSchema and ends the run on a difference, since the later checks look cells up by
 * column name. Those checks read the loaded tables and append to one shared list, so a single run
 * can report many problems.
 */
#include "game/data/ContentChecker.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "game/data/NumberText.h"
#include "game/data/Records.h"
#include "game/data/TextSplit.h"

namespace lw {
namespace {

// Ids the game's own tables hold (the hero roster, the stage map, the talent dialog's icons); the
// database must have a row for each of them.
const std::vector<std::string> kHeroPrefixes{"103", "102", "104", "105", "106", "107",
                                             "108", "109", "112", "113", "114", "116"};
constexpr std::string_view kTowerPrefix = "101";
constexpr int kHeroSlots = 12;
// Together with kFirstTalentId this asks for ids 4001 to 4060.
constexpr int kTalentSlots = 60;
constexpr int kFirstTalentId = 4001;  // icon of talent slot i carries id 4001 + i
constexpr std::string_view kSpecialEnemyId = "20031";
const std::vector<std::string_view> kSpawnColumns{"specilUnitList", "way1", "way2", "way3", "way4", "way5"};

// Land 1 stage 1 gives 1000 + 10 + 1 - 1 = 1010 and land 5 stage 10 gives 1000 + 50 + 10 - 1 =
// 1059, so the fifty ids run on without a gap.
std::vector<std::string> StageIds() {
    std::vector<std::string> ids;
    for (int land = 1; land <= 5; ++land) {
        for (int stage = 1; stage <= 10; ++stage) ids.push_back(std::to_string(1000 + 10 * land + stage - 1));
    }
    return ids;
}

// "2001" passes; "20031" fails on its length, which is why callers compare with kSpecialEnemyId
// separately.
bool IsEnemyId(std::string_view id) {
    if (id.size() != 4 || id[0] != '2') return false;
    for (char c : id) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

/// One table of the file in memory, cells as text (NULL and non-text cells are reported on loading).
struct Table {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // Maps an id to the index of the first row that carries it; later rows with the same id stay
    // in `rows` but cannot be reached through Find.
    std::unordered_map<std::string, size_t> firstById;

    int Col(std::string_view column) const {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] == column) return static_cast<int>(i);
        }
        return -1;
    }
    // `column` has to be a name from this table's schema, because the -1 that Col returns for an
    // unknown name is not tested here.
    const std::string& Cell(size_t row, std::string_view column) const { return rows[row][Col(column)]; }
    std::optional<size_t> Find(const std::string& id) const {
        const auto it = firstById.find(id);
        if (it == firstById.end()) return std::nullopt;
        return it->second;
    }
    // Rows are counted from 1 in messages, so index 0 prints as "row 1". The first column is taken
    // as the id.
    std::string Label(size_t row) const {
        return name + " row " + std::to_string(row + 1) + " (id '" + rows[row][0] + "')";
    }
};

// Good for one run: the tables are filled once by LoadAll and then only read, while the breaches
// pile up in the order they are found.
class Checker {
public:
    explicit Checker(sqlite3* db) : mDb(db) {}

    std::vector<std::string> Run() {
        // False means the schema did not fit or a query could not be prepared. A NULL or non-text
        // cell is reported too but does not stop the run, so the checks below still see that row.
        if (!LoadAll()) return mBreaches;
        CheckDuplicates();
        CheckStages();
        CheckRounds();
        CheckUnits();
        CheckSkills();
        CheckTalents();
        CheckHeroDetails();
        return mBreaches;
    }

private:
    void Breach(const std::string& text) { mBreaches.push_back(text); }

    // Tests only that the text parses; a caller that needs a range checks it itself.
    void ExpectInt(const Table& t, size_t row, std::string_view column) {
        if (!NumberText::ToInt(t.Cell(row, column))) {
            Breach(t.Label(row) + ": " + std::string(column) + " '" + t.Cell(row, column) + "' is not an integer");
        }
    }
    void ExpectDecimal(const Table& t, size_t row, std::string_view column) {
        if (!NumberText::ToFloat(t.Cell(row, column))) {
            Breach(t.Label(row) + ": " + std::string(column) + " '" + t.Cell(row, column) + "' is not a number");
        }
    }

    /// Loads every table; a missing table or column stops the check, since every later rule reads them.
    bool LoadAll() {
        // The first pass looks at table and column names alone, so missing tables and wrong
        // columns of several tables can be reported together before a single row is read.
        for (const TableSchema& schema : GameDatabaseSchema()) {
            Table table;
            table.name = schema.table;
            std::vector<std::string> present;
            sqlite3_stmt* stmt = nullptr;
            const std::string info = "PRAGMA table_info(\"" + table.name + "\")";
            if (sqlite3_prepare_v2(mDb, info.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
                Breach(table.name + ": " + sqlite3_errmsg(mDb));
                return false;
            }
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // Field 1 of a table_info row is the column's name.
                present.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            }
            sqlite3_finalize(stmt);
            // SQLite answers table_info for an unknown table with no rows instead of an error, so
            // an empty list means that the table is missing.
            if (present.empty()) {
                Breach("missing table '" + table.name + "'");
                continue;
            }
            // Runs to the longer of the two lists, so a surplus or absent column at the end shows
            // up against "(nothing)". Only the first difference is reported: one inserted column
            // shifts every name after it, and the rest would be noise.
            for (size_t i = 0; i < std::max(present.size(), schema.columns.size()); ++i) {
                const std::string got = i < present.size() ? present[i] : "(nothing)";
                const std::string want = i < schema.columns.size() ? std::string(schema.columns[i]) : "(nothing)";
                if (got != want) {
                    Breach(table.name + ": column " + std::to_string(i + 1) + " is '" + got + "', expected '" + want + "'");
                    break;
                }
            }
            for (auto column : schema.columns) table.columns.emplace_back(column);
            mTables.emplace(table.name, std::move(table));
        }
        // Every schema table is now in mTables with the expected columns, or the run ends here.
        // The queries below and the lookups by name depend on that.
        if (!mBreaches.empty()) return false;

        for (auto& [name, table] : mTables) {
            std::string sql = "SELECT ";
            // Names the columns in schema order, so result column c always belongs to
            // table.columns[c].
            for (size_t i = 0; i < table.columns.size(); ++i) sql += (i ? ", \"" : "\"") + table.columns[i] + "\"";
            // Stored order keeps the row numbers in messages stable and decides which of several
            // rows with one id counts as the first.
            sql += " FROM \"" + name + "\" ORDER BY rowid";
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(mDb, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
                Breach(name + ": " + sqlite3_errmsg(mDb));
                return false;
            }
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (size_t c = 0; c < table.columns.size(); ++c) {
                    // The type has to be read before sqlite3_column_text, which may convert the
                    // value and leave its reported type undefined.
                    const int type = sqlite3_column_type(stmt, static_cast<int>(c));
                    const unsigned char* text = sqlite3_column_text(stmt, static_cast<int>(c));
                    // Copied at once, since SQLite's pointer does not outlive the next step. NULL
                    // becomes an empty string, so each row keeps one cell per column.
                    row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
                    // The cell is kept even when it is reported: an integer 5 is a breach here,
                    // yet it is stored as "5" and later rules read it as usual.
                    if (type == SQLITE_NULL || type != SQLITE_TEXT) {
                        const std::string id = c == 0 ? std::string() : row[0];
                        const std::string label =
                            name + " row " + std::to_string(table.rows.size() + 1) + " (id '" + id + "')";
                        Breach(label + ": " + table.columns[c] +
                               (type == SQLITE_NULL ? " is NULL" : " is not stored as text") +
                               (name == "enemyCreater" ? " (write 0 for an empty spawn list)" : ""));
                    }
                }
                // This must come before the push_back, while rows.size() is still the index the
                // row is about to get. emplace leaves an existing key alone, which is what makes
                // the first row win.
                table.firstById.emplace(row[0], table.rows.size());
                table.rows.push_back(std::move(row));
            }
            sqlite3_finalize(stmt);
        }
        return true;
    }

    // Valid once LoadAll has returned true; `at` throws for a name outside the schema. The map is
    // not changed afterwards, so the checks can hold on to the reference.
    const Table& T(const std::string& name) const { return mTables.at(name); }

    bool UnitExists(const std::string& id) const { return T("unit").Find(id).has_value(); }

    void CheckDuplicates() {
        // A lookup by id takes the first row, so a second row with the same id is dead and almost
        // certainly a copy-and-paste slip.
        for (const char* name : {"gameLevel", "unit", "skill", "resAnimationsDetail", "talentDetail"}) {
            const Table& t = T(name);
            for (size_t r = 0; r < t.rows.size(); ++r) {
                // If rows 1, 4 and 7 share an id, rows 4 and 7 each get a line that points to row
                // 1.
                if (t.firstById.at(t.rows[r][0]) != r) {
                    Breach(t.Label(r) + ": id repeats row " + std::to_string(t.firstById.at(t.rows[r][0]) + 1));
                }
            }
        }
    }

    // Works in two directions: first every expected stage id must have a row, then every row
    // present, expected or not, must have usable values.
    void CheckStages() {
        const Table& levels = T("gameLevel");
        const Table& units = T("unit");
        for (const std::string& id : StageIds()) {
            if (!levels.Find(id)) Breach("gameLevel: stage '" + id + "' is missing");
        }
        for (size_t r = 0; r < levels.rows.size(); ++r) {
            const std::string& goddess = levels.Cell(r, "goddessId");
            // The comparison is by text, so the length has to be fixed first: "30015" sorts
            // between "3001" and "3006" and would pass without it. With four characters, exactly
            // the six ids remain.
            if (goddess.size() != 4 || goddess < "3001" || goddess > "3006") {
                Breach(levels.Label(r) + ": goddessId '" + goddess + "' is not one of 3001 to 3006");
            } else if (!UnitExists(goddess)) {
                Breach(levels.Label(r) + ": goddessId '" + goddess + "' has no unit row");
            }
            ExpectInt(levels, r, "defaultPower");
            if (!NumberText::ToDouble(levels.Cell(r, "time")) || *NumberText::ToDouble(levels.Cell(r, "time")) <= 0) {
                Breach(levels.Label(r) + ": time '" + levels.Cell(r, "time") + "' is not a positive number of seconds");
            }
            const std::string& mode = levels.Cell(r, "modeId");
            if (mode.size() != 1 || mode[0] < '0' || mode[0] > '4') {
                Breach(levels.Label(r) + ": modeId '" + mode + "' is not 0 to 4");
            }
            CheckAwardList(levels, r);
            // An entry reads "row,column,unitId", as in "2,5,1031". Empty pieces, such as the one
            // after a closing ';', are passed over, and fields after the third are not looked at.
            for (std::string_view piece : Split(levels.Cell(r, "unitcreater"), ';')) {
                if (piece.empty()) continue;
                const auto fields = Split(piece, ',');
                const std::string where = levels.Label(r) + ": unitcreater entry '" + std::string(piece) + "'";
                if (fields.size() < 3) {
                    Breach(where + " needs row, column and unit id");
                    continue;
                }
                const auto row = NumberText::ToInt(fields[0]);
                const auto column = NumberText::ToInt(fields[1]);
                // A bad position does not end the entry, so a wrong row, a wrong column and an
                // unknown unit can all be reported for the same piece.
                if (!row || *row < 0 || *row > 4) Breach(where + ": row is not 0 to 4");
                if (!column || *column < 0 || *column > 12) Breach(where + ": column is not 0 to 12");
                const std::string unitId(fields[2]);
                const auto unitRow = units.Find(unitId);
                if (!unitRow) {
                    Breach(where + ": unit '" + unitId + "' has no unit row");
                    continue;
                }
                const std::string& kind = units.Cell(*unitRow, "unitKind");
                if (kind != "100" && kind != "200" && kind != "301") {
                    Breach(where + ": unit '" + unitId + "' has unitKind '" + kind + "', not 100, 200 or 301");
                }
                // The unit's own row is tested here, so a bad level is listed again for each entry
                // that places the unit.
                ExpectInt(units, *unitRow, "level");
            }
        }
    }

    // Entries count by position: the first non-empty one is the gold, the second the talent. Empty
    // pieces are removed before counting, so "1,100;;2,3" has both, with amounts 100 and 3.
    // Entries beyond the second are ignored.
    void CheckAwardList(const Table& levels, size_t r) {
        const std::string& text = levels.Cell(r, "awardlist");
        std::vector<std::string_view> entries;
        for (std::string_view piece : Split(text, ';')) {
            if (!piece.empty()) entries.push_back(piece);
        }
        if (entries.size() < 2) {
            Breach(levels.Label(r) + ": awardlist '" + text + "' needs a gold entry and a talent entry");
            return;
        }
        for (size_t i = 0; i < 2; ++i) {
            const auto fields = Split(entries[i], ',');
            if (fields.size() < 2 || !NumberText::ToInt(fields[1])) {
                Breach(levels.Label(r) + ": awardlist entry '" + std::string(entries[i]) +
                       "' has no integer amount after its ','");
            }
        }
    }

    void CheckRounds() {
        const Table& rounds = T("enemyCreater");
        const Table& levels = T("gameLevel");
        const Table& units = T("unit");
        // Filled while walking the rounds and compared with the expected stages at the end,
        // because a stage without rounds leaves no row to complain about.
        std::set<std::string> stagesWithRounds;
        for (size_t r = 0; r < rounds.rows.size(); ++r) {
            const std::string& stage = rounds.Cell(r, "gameLevelId");
            stagesWithRounds.insert(stage);
            if (!levels.Find(stage)) Breach(rounds.Label(r) + ": gameLevelId '" + stage + "' is no stage");
            ExpectInt(rounds, r, "nextRoundDelayTime");
            for (std::string_view column : kSpawnColumns) {
                const std::string& text = rounds.Cell(r, column);
                // "0" stands for an empty list. It has to be caught before splitting, or it would
                // count as an entry without a unit id.
                if (text == "0") continue;
                for (std::string_view piece : Split(text, ';')) {
                    if (piece.empty()) continue;
                    const auto fields = Split(piece, ',');
                    const std::string where =
                        rounds.Label(r) + ": " + std::string(column) + " entry '" + std::string(piece) + "'";
                    if (fields.size() < 2 || fields[1].empty()) {
                        Breach(where + " has no unit id");
                        continue;
                    }
                    // In "1500,2001" the wave waits 1500 ms and the unit is 2001. After a bad
                    // delay the unit id is still checked.
                    const auto delay = NumberText::ToInt(fields[0]);
                    if (!delay || *delay < 0) Breach(where + ": delay is not a whole number of milliseconds");
                    const std::string unitId(fields[1]);
                    const auto unitRow = units.Find(unitId);
                    if (!unitRow) {
                        Breach(where + ": unit '" + unitId + "' has no unit row");
                        continue;
                    }
                    // The two kinds of column accept different units: the special list takes
                    // kSpecialEnemyId or obstacles, and the way lists take only four-digit enemy
                    // ids, so "20031" in way1 is a breach even though its unit row exists.
                    if (column == "specilUnitList") {
                        // A special unit is told its id as plain text, which only the special enemy and
                        // obstacles understand; a regular enemy expects its id together with its kind.
                        if (unitId != kSpecialEnemyId && units.Cell(*unitRow, "unitKind") != "301") {
                            Breach(where + ": special units are the special enemy " + std::string(kSpecialEnemyId) +
                                   " or obstacles (unitKind 301)");
                        }
                        ExpectInt(units, *unitRow, "level");
                    } else if (!IsEnemyId(unitId)) {
                        Breach(where + ": unit '" + unitId + "' is not an enemy (four digits beginning with 2)");
                    }
                }
            }
        }
        for (const std::string& id : StageIds()) {
            // A stage without a gameLevel row was already reported by CheckStages, so it is not
            // listed a second time here.
            if (levels.Find(id) && !stagesWithRounds.count(id)) Breach("enemyCreater: stage '" + id + "' has no round");
        }
    }

    // Goes through the units twice: first by the ids that have to exist, then over all rows, so
    // that units outside the fixed lists have their references and numbers checked as well.
    void CheckUnits() {
        const Table& units = T("unit");
        const Table& skills = T("skill");
        std::vector<std::string> prefixes = kHeroPrefixes;
        prefixes.emplace_back(kTowerPrefix);
        for (const std::string& prefix : prefixes) {
            for (int level = 1; level <= 4; ++level) {
                // Prefix and level are joined as text: "103" at level 2 is "1032", and the tower's
                // four rows are "1011" to "1014".
                const std::string id = prefix + std::to_string(level);
                const auto row = units.Find(id);
                if (!row) {
                    Breach("unit: '" + id + "' is missing (every hero and the tower need levels 1 to 4)");
                    continue;
                }
                // Compared as text, so "02" does not match level 2 although it is the same number.
                if (units.Cell(*row, "level") != std::to_string(level)) {
                    Breach(units.Label(*row) + ": level '" + units.Cell(*row, "level") + "' does not match the id");
                }
                for (auto column : {"_as", "atk", "hp", "def", "warningAreaX"}) ExpectDecimal(units, *row, column);
                ExpectInt(units, *row, "costPower");
                // The tower is exempt and may have an empty skill list.
                if (prefix != kTowerPrefix && SkillIds(units.Cell(*row, "skill")).empty()) {
                    Breach(units.Label(*row) + ": a hero without skills never attacks");
                }
            }
        }
        // All six must exist even if no stage names them; CheckStages looks only at the ones its
        // rows refer to.
        for (int goddess = 3001; goddess <= 3006; ++goddess) {
            const auto row = units.Find(std::to_string(goddess));
            if (!row) {
                Breach("unit: Goddess '" + std::to_string(goddess) + "' is missing");
                continue;
            }
            ExpectDecimal(units, *row, "hp");
            ExpectDecimal(units, *row, "atk");
        }
        if (!units.Find(std::string(kSpecialEnemyId))) {
            Breach("unit: special enemy '" + std::string(kSpecialEnemyId) + "' is missing");
        }
        for (size_t r = 0; r < units.rows.size(); ++r) {
            const std::string& id = units.rows[r][0];
            const std::vector<std::string> ids = SkillIds(units.Cell(r, "skill"));
            for (const std::string& skillId : ids) {
                if (!skills.Find(skillId)) Breach(units.Label(r) + ": skill '" + skillId + "' has no skill row");
            }
            // The special enemy needs its own test because its five-digit id fails IsEnemyId.
            if (IsEnemyId(id) || id == kSpecialEnemyId) {
                for (auto column : {"_as", "atk", "hp", "def", "vt", "warningAreaX"}) ExpectDecimal(units, r, column);
                ExpectInt(units, r, "awardPower");
                // Enemies take their reach from their first skill.
                if (!ids.empty() && skills.Find(ids[0])) ExpectDecimal(skills, *skills.Find(ids[0]), "areaX");
            }
            if (units.Cell(r, "unitKind") == "301") {
                for (auto column : {"hp", "def"}) ExpectDecimal(units, r, column);
                ExpectInt(units, r, "level");
                ExpectInt(units, r, "costPower");
            }
        }
    }

    // Takes the part of each non-empty piece before its first ',': "5001,2;5002" gives "5001" and
    // "5002", since find returns npos without a comma and substr then takes the whole piece.
    // DataConnector::GetSkillOfUnit splits the same way, and the two have to stay in step for this
    // check to mean anything.
    static std::vector<std::string> SkillIds(std::string_view text) {
        std::vector<std::string> ids;
        for (std::string_view piece : Split(text, ';')) {
            if (!piece.empty()) ids.emplace_back(piece.substr(0, piece.find(',')));
        }
        return ids;
    }

    // Follows each skill to its animation row. The displayName breach carries the animation's
    // label, so an animation shared by three skills is listed three times.
    void CheckSkills() {
        const Table& skills = T("skill");
        const Table& animations = T("resAnimationsDetail");
        for (size_t r = 0; r < skills.rows.size(); ++r) {
            const std::string& animation = skills.Cell(r, "animationDetailId");
            const auto row = animations.Find(animation);
            if (!row) {
                Breach(skills.Label(r) + ": animationDetailId '" + animation + "' has no resAnimationsDetail row");
            } else {
                const std::string& code = animations.Cell(*row, "displayName");
                if (code != "atk_0" && code != "atk_1" && code != "atk_2" && code != "atk_3") {
                    Breach(animations.Label(*row) + ": displayName '" + code + "' is not atk_0 to atk_3");
                }
            }
            ExpectDecimal(skills, r, "cd");
            ExpectDecimal(skills, r, "areaX");
        }
    }

    void CheckTalents() {
        const Table& talents = T("talentDetail");
        for (int slot = 0; slot < kTalentSlots; ++slot) {
            const std::string id = std::to_string(kFirstTalentId + slot);
            if (!talents.Find(id)) {
                Breach("talentDetail: talent '" + id + "' of dialog slot " + std::to_string(slot) + " is missing");
            }
        }
        // Covers every row, including talents beyond the sixty the dialog shows.
        for (size_t r = 0; r < talents.rows.size(); ++r) {
            const auto type = NumberText::ToInt(talents.Cell(r, "type"));
            if (!type || *type < 101 || *type > 110) {
                Breach(talents.Label(r) + ": type '" + talents.Cell(r, "type") + "' is not 101 to 110");
            }
            ExpectInt(talents, r, "values");
            ExpectInt(talents, r, "cost");
            const std::string& name = talents.Cell(r, "name");
            // The search for '_' comes first, so front() is never called on an empty name. "atk_3"
            // passes, while "atk" and "_3" do not.
            if (name.find('_') == std::string::npos || name.front() == '_') {
                Breach(talents.Label(r) + ": name '" + name + "' is not of the form key_level");
            }
        }
    }

    void CheckHeroDetails() {
        const Table& heroes = T("heroDetail");
        // A minimum only: further rows are accepted, and the loop below checks their cost too.
        if (static_cast<int>(heroes.rows.size()) < kHeroSlots) {
            Breach("heroDetail: " + std::to_string(heroes.rows.size()) + " rows, the gallery has " +
                   std::to_string(kHeroSlots) + " heroes");
        }
        for (size_t r = 0; r < heroes.rows.size(); ++r) ExpectInt(heroes, r, "cost");
    }

    // Borrowed from the caller, who keeps it open during Run and closes it afterwards.
    sqlite3* mDb;
    std::map<std::string, Table> mTables;
    std::vector<std::string> mBreaches;
};

}  // namespace

// Each call builds its own Checker, so nothing carries over from an earlier check.
std::vector<std::string> ContentChecker::Check(sqlite3* db) { return Checker(db).Run(); }

// Returns true even when there are breaches, which then replace the contents of `breaches`. On
// false that list is left as it was and `error` is set.
bool ContentChecker::CheckFile(const std::filesystem::path& file, std::vector<std::string>& breaches,
                               std::string& error) {
    std::error_code ec;
    // With an error_code the test does not throw: a directory or a path that cannot be queried
    // counts as no file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + ": no such file";
        return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it carries the message.
        // The handle is null only when it could not be allocated, and closing null does nothing.
        error = file.string() + ": " + (db ? sqlite3_errmsg(db) : "cannot be opened");
        sqlite3_close(db);
        return false;
    }
    // Reading the schema is the first touch of the file's pages, so this is where a file that is not
    // a database shows.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied into `error` before the close.
        error = file.string() + ": " +
                (sqlite3_errcode(db) == SQLITE_NOTADB ? std::string("not an SQLite database") : sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    breaches = Check(db);
    sqlite3_close(db);
    return true;
}

}  // namespace lw
