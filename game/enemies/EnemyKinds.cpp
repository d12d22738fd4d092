/*
 * Holds the fixed data of each enemy kind: the height offset, whether it can be a boss, and its
 * attacks. Two compact tables group the ids that share an offset or an attack list, and Kinds
 * merges them into one map on first use. Find then answers from that map for the rest of the run,
 * so adding a kind means adding its id to both tables.
 */
#include "game/enemies/EnemyKinds.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace lw {
namespace {

using K = AttackKind;

// One offset with the ids that use it, split because only the second list is marked as boss kinds.
struct OffsetRow {
    float offset;
    std::vector<const char*> plain;
    std::vector<const char*> bosses;
};

const std::vector<OffsetRow>& OffsetRows() {
    // A function-local static is built at the first call, so the tables are ready whenever Kinds
    // needs them, whatever the order in which other statics are set up.
    static const std::vector<OffsetRow> rows{
        {-0.05f, {"2012"}, {}},
        {-0.15f, {"2011", "2034"}, {}},
        {-0.2f, {"2013", "2014", "2015", "2020", "2023", "2044"}, {"2017"}},
        {-0.25f,
         {"2000", "2001", "2002", "2003", "2004", "2005", "2010", "2021", "2022", "2024", "2025", "2030", "2031",
          "2032", "2033", "2035", "2040", "2041", "2042"},
         {"2006", "2016", "2028"}},
        {-0.3f, {"2043", "2045"}, {"2019", "2027", "2036", "2037", "2038", "2046", "2047", "2048"}},
        {-0.35f, {}, {"2008", "2009", "2026", "2049"}},
        {-0.4f, {}, {"2007", "2018", "2039"}},
        {-0.5f, {}, {"2029"}},
    };
    return rows;
}

// Ids with the same attacks share a row. The position in the array is the attack index, so the
// first entry belongs to "atk0", the second to "atk1" and the third to "atk2".
struct AttackRow {
    std::vector<const char*> ids;
    std::array<EnemyAttack, 3> attacks;
};

// Shortens the most frequent entry: a direct hit that shows the effect with this key on the
// target.
constexpr EnemyAttack Effect(const char* key) { return {K::HitEffect, key}; }

const std::vector<AttackRow>& AttackRows() {
    static const std::vector<AttackRow> rows{
        {{"2000", "2002", "2003", "2005", "2011", "2012", "2013", "2015", "2022", "2025", "2031", "2032"},
         {Effect("vuno0")}},
        {{"2001"}, {EnemyAttack{K::Projectile, "Bullet_2001"}}},
        {{"2004"}, {EnemyAttack{K::Lob, "Bullet_2004"}}},
        {{"2006"}, {EnemyAttack{K::Projectile, "Bullet_2006"}, EnemyAttack{K::Strike, "vuno2006", 0.5f}}},
        {{"2007"}, {Effect("vuno0"), EnemyAttack{K::Strike, "vuno2007", 1.0f}}},
        {{"2008"}, {EnemyAttack{K::Projectile, "Bullet_2008"}, Effect("vuno3")}},
        {{"2009"}, {EnemyAttack{K::Hit}, EnemyAttack{K::Summon}, EnemyAttack{K::ProjectileFar, "Bullet_2009_2"}}},
        {{"2010"}, {EnemyAttack{K::Projectile, "Bullet_2010"}}},
        {{"2014"}, {EnemyAttack{K::Projectile, "Bullet_2014"}}},
        {{"2020"}, {EnemyAttack{K::Projectile, "Bullet_2020"}}},
        {{"2021"}, {EnemyAttack{K::Projectile, "Bullet_2021"}}},
        {{"2030"}, {EnemyAttack{K::Projectile, "Bullet_2030"}}},
        {{"2044"}, {EnemyAttack{K::Projectile, "Bullet_2044"}}},
        {{"2016"}, {Effect("vuno2"), Effect("vuno0")}},
        {{"2017"}, {EnemyAttack{K::Strike, "Bullet_2017", 0.5f}, EnemyAttack{K::ProjectileBody, "Bullet_2017_1"}}},
        {{"2018"}, {Effect("vuno2"), Effect("vuno3")}},
        {{"2019"}, {Effect("vuno2"), EnemyAttack{K::Strike, "Bullet_2019_1", 1.0f}, EnemyAttack{K::Summon}}},
        {{"2023"}, {EnemyAttack{K::Blast, "Bullet_2023", 0.5f}}},
        {{"2024", "2028", "2040"}, {Effect("vuno2")}},
        {{"2026"}, {EnemyAttack{K::Hit}, EnemyAttack{K::ProjectileBody, "Bullet_2026_1"}}},
        {{"2027"}, {Effect("vuno27"), EnemyAttack{K::Strike, "Bullet_2027_1", 1.0f}}},
        {{"2029"}, {Effect("vuno27"), EnemyAttack{K::Summon}, Effect("vuno27")}},
        {{"2033", "2035", "2041", "2043", "2045"}, {Effect("vuno3")}},
        {{"2034", "2042"}, {EnemyAttack{K::Projectile, "Bullet_2034"}}},
        {{"2036"}, {Effect("vuno3"), EnemyAttack{K::Strike, "Bullet_2036_1", 1.0f}}},
        {{"2037", "2046", "2047", "2048"}, {Effect("vuno3"), Effect("vuno3")}},
        {{"2038"}, {Effect("vuno3"), EnemyAttack{K::Summon}}},
        {{"2039"}, {Effect("vuno3"), EnemyAttack{K::Summon}, Effect("vuno3")}},
        {{"2049"}, {Effect("vuno3"), Effect("vuno3"), Effect("vuno3")}},
    };
    return rows;
}

const std::unordered_map<std::string, EnemyKind>& Kinds() {
    static const std::unordered_map<std::string, EnemyKind> kinds = [] {
        std::unordered_map<std::string, EnemyKind> out;
        for (const OffsetRow& row : OffsetRows()) {
            for (const char* id : row.plain) out[id].offset = row.offset;
            // This replaces the whole entry, attacks included, so the offset table must be read
            // before the attack table. "2006" first becomes a boss kind at -0.25 and then gets its
            // two attacks below.
            for (const char* id : row.bosses) out[id] = EnemyKind{row.offset, true, {}};
        }
        for (const AttackRow& row : AttackRows())
            for (const char* id : row.ids) out[id].attacks = row.attacks;
        return out;
    }();
    return kinds;
}

}  // namespace

int EnemyKind::AttackCount() const {
    // Searching from the back gives the position of the last used slot, not the number of filled
    // ones: a list with only its first and third slots in use counts as 3.
    for (int i = static_cast<int>(attacks.size()); i > 0; --i)
        if (attacks[static_cast<std::size_t>(i - 1)].kind != AttackKind::None) return i;
    return 0;
}

const EnemyKind& EnemyKinds::Find(std::string_view resourceId) {
    // An unknown id gets this shared empty kind, so callers can read the result without a check.
    // Both possible results are static, so the reference stays valid.
    static const EnemyKind none{};
    const auto& kinds = Kinds();
    // The map is keyed by std::string, so the view is copied into one for the search.
    const auto it = kinds.find(std::string(resourceId));
    return it == kinds.end() ? none : it->second;
}

}  // namespace lw
