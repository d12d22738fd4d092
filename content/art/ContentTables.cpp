/*
 * Turns JSON text into the style sheet, the figure catalogue and the sprite catalogue, replacing
 * bad values instead of failing. Each Load function fetches packaged text and hands it to its
 * Parse function, where ParseJson checks the document as a whole and a Reader then pulls out
 * fields, trading a bad one for a fallback and a warning. The style sheet has to be read first,
 * because the figure catalogue takes colours, names and outlines from it and adds builds and clips
 * from its own table. Clip sets are read once per table and copied into the designs.
 */
#include "content/art/ContentTables.h"

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "content/art/Colors.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"

namespace lw::content {
namespace {
using Json = nlohmann::json;

// Reads values out of one table, logging each problem with where it is.
class Reader {
public:
    explicit Reader(std::string source) : mSource(std::move(source)) {}

    void Problem(const std::string& where, const std::string& what) const {
        Log::Warn("content", mSource + ": " + where + ": " + what);
    }

    std::string Text(const Json& obj, const char* key, const std::string& fallback, const std::string& where) const {
        return Field(obj, key, fallback, where, &Json::is_string, "is not text");
    }
    float Number(const Json& obj, const char* key, float fallback, const std::string& where) const {
        return Field(obj, key, fallback, where, &Json::is_number, "is not a number");
    }
    bool Flag(const Json& obj, const char* key, bool fallback, const std::string& where) const {
        return Field(obj, key, fallback, where, &Json::is_boolean, "is not true or false");
    }
    Color Colour(const Json& obj, const char* key, Color fallback, const std::string& where) const {
        if (!obj.is_object() || !obj.contains(key)) return fallback;
        // ok stays false both for a value that is not text and for text ParseHexColor refuses, so
        // one test below reports either case. An absent key has already left quietly.
        bool ok = false;
        const Color c = obj[key].is_string() ? ParseHexColor(obj[key].get<std::string>(), fallback, &ok) : fallback;
        if (!ok) Problem(where + "." + key, "is not a colour #rrggbb");
        return c;
    }
    std::vector<std::string> Texts(const Json& obj, const char* key, const std::string& where) const {
        std::vector<std::string> out;
        if (!obj.is_object() || !obj.contains(key)) return out;
        if (!obj[key].is_array()) {
            Problem(where + "." + key, "is not a list");
            return out;
        }
        for (const auto& v : obj[key]) {
            // Bad items are dropped and the good ones close up, so positions can shift: ["a", 3,
            // "b"] gives a at 0 and b at 1. EnemyClips matches attacks by position.
            if (v.is_string()) out.push_back(v.get<std::string>());
            else Problem(where + "." + key, "holds something that is not text");
        }
        return out;
    }
    std::vector<float> Numbers(const Json& obj, const char* key, const std::string& where) const {
        std::vector<float> out;
        if (!obj.is_object() || !obj.contains(key)) return out;
        if (!obj[key].is_array()) {
            Problem(where + "." + key, "is not a list");
            return out;
        }
        for (const auto& v : obj[key]) {
            if (v.is_number()) out.push_back(v.get<float>());
            else Problem(where + "." + key, "holds something that is not a number");
        }
        return out;
    }
    /// The array under `key`, or an empty one (logged when present but not an array).
    const Json& List(const Json& obj, const char* key, const std::string& where) const {
        // A static empty array lets this return a reference in every case, so callers can loop
        // over the result without a check. Otherwise the reference points into obj, which must
        // outlive the loop.
        static const Json empty = Json::array();
        if (!obj.is_object() || !obj.contains(key)) return empty;
        if (!obj[key].is_array()) {
            Problem(where + "." + key, "is not a list");
            return empty;
        }
        return obj[key];
    }

private:
    // A field of one JSON type: absent gives the fallback quietly, the wrong type gives it with
    // a warning.
    template <typename T, typename IsType>
    T Field(const Json& obj, const char* key, T fallback, const std::string& where, IsType isType,
            const char* problem) const {
        // The key has to be tested first: operator[] on a const Json does not add a missing key,
        // and asking for one is undefined.
        if (!obj.is_object() || !obj.contains(key)) return fallback;
        if (!(obj[key].*isType)()) {
            Problem(where + "." + key, problem);
            return fallback;
        }
        return obj[key].template get<T>();
    }

    std::string mSource;
};

// Yields the document only when its top level is an object, which ParseFigureCatalog relies on: it
// calls value() on the result, and that throws on other types.
std::optional<Json> ParseJson(std::string_view text, const std::string& source) {
    // The last argument turns exceptions off: broken or empty text comes back as a discarded
    // value, which is tested below.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("content", source + ": not a JSON object; using built-in neutral values");
        return std::nullopt;
    }
    return doc;
}

std::optional<std::string> ReadPackaged(const std::string& name) {
    std::string error;
    auto bytes = AppPaths::ReadPackagedFile(name, &error);
    if (!bytes) {
        Log::Error("content", "cannot read " + name + " (" + error + "); using built-in neutral values");
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

LandHour ReadHour(const Reader& r, const Json& obj, const LandHour& base, const std::string& where) {
    LandHour h = base;
    h.skyTop = r.Colour(obj, "skyTop", h.skyTop, where);
    h.skyBottom = r.Colour(obj, "skyBottom", h.skyBottom, where);
    h.far = r.Colour(obj, "far", h.far, where);
    h.near = r.Colour(obj, "near", h.near, where);
    h.trees = r.Colour(obj, "trees", h.trees, where);
    h.ground = r.Colour(obj, "ground", h.ground, where);
    h.earth = r.Colour(obj, "earth", h.earth, where);
    h.light = r.Colour(obj, "light", h.light, where);
    return h;
}

// A list of exactly `count` [x, y] pairs in 0..1; anything else keeps `points` (logged).
void ReadPoints(const Reader& r, const Json& doc, const char* key, std::size_t count, std::vector<Vec2>& points) {
    const Json& list = r.List(doc, key, "");
    if (list.empty()) return;
    std::vector<Vec2> read;
    for (const auto& p : list) {
        // Stopping at the first malformed pair leaves the list short, and the count test below
        // then refuses it as a whole: with ten wanted and a bad fourth, three are read and none is
        // used.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) break;
        read.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (read.size() != count) {
        r.Problem(key, "needs " + std::to_string(count) + " points [x, y]; the built-in ones are kept");
        return;
    }
    points = read;
}

// --- Figure table ------------------------------------------------------------------------------

using ClipSets = std::map<std::string, std::vector<ClipPlan>>;

// Lays one clip's JSON over base, which is a copy, so the caller's plan is untouched. Clip sets,
// effect clips and hero overrides all come through here; whatever the JSON leaves out keeps the
// base value.
ClipPlan ReadClip(const Reader& r, const std::string& name, const Json& obj, ClipPlan base, const std::string& where) {
    base.name = name;
    base.duration = r.Number(obj, "duration", base.duration, where);
    // The length has to be settled before the events are checked against it, and std::clamp needs
    // an upper bound that is not below the lower one.
    if (base.duration <= 0) {
        r.Problem(where + ".duration", "must be above 0; 1 s is used");
        base.duration = 1;
    }
    base.loop = r.Flag(obj, "loop", base.loop, where);
    if (obj.contains("events")) base.events = r.Numbers(obj, "events", where);
    base.style = r.Text(obj, "style", base.style, where);
    // Inherited events are checked too, because an override may shorten the clip: with an event at
    // 0.6 and a new duration of 0.5, the event moves to 0.5.
    for (float& e : base.events) {
        if (e < 0 || e > base.duration) {
            r.Problem(where + ".events", "an event lies outside the clip; it is moved to its end");
            e = std::clamp(e, 0.0f, base.duration);
        }
    }
    return base;
}

ClipSets ReadClipSets(const Reader& r, const Json& doc) {
    ClipSets sets;
    if (!doc.contains("clipSets") || !doc["clipSets"].is_object()) {
        r.Problem("clipSets", "missing; figures get no clips");
        return sets;
    }
    for (const auto& [setName, clips] : doc["clipSets"].items()) {
        if (!clips.is_object()) {
            r.Problem("clipSets." + setName, "is not an object");
            continue;
        }
        // nlohmann::json keeps object keys sorted by default, so the clips of a set come out in
        // name order, not file order: atk0 stands before idle.
        for (const auto& [clipName, clip] : clips.items()) {
            ClipPlan plan;
            plan.style = clipName;
            sets[setName].push_back(ReadClip(r, clipName, clip, plan, "clipSets." + setName + "." + clipName));
        }
    }
    return sets;
}

// Matches the exact lowercase text. Effect is not among the names: ParseFigureCatalog sets that
// archetype itself for the effects list.
Archetype ArchetypeOf(const Reader& r, const std::string& text, const std::string& where) {
    static const std::map<std::string, Archetype> names = {
        {"humanoid", Archetype::Humanoid}, {"brute", Archetype::Brute}, {"quadruped", Archetype::Quadruped},
        {"blob", Archetype::Blob},         {"flyer", Archetype::Flyer}, {"tower", Archetype::Tower},
        {"goddess", Archetype::Goddess},   {"prop", Archetype::Prop},   {"marker", Archetype::Marker}};
    if (auto it = names.find(text); it != names.end()) return it->second;
    r.Problem(where + ".archetype", "unknown archetype '" + text + "'; a humanoid is built");
    return Archetype::Humanoid;
}

// Hands out a copy, so callers may restyle clips for one figure without touching the set. An
// unknown set name gives an empty list and no warning.
std::vector<ClipPlan> ClipsOf(const ClipSets& sets, const std::string& set) {
    auto it = sets.find(set);
    return it == sets.end() ? std::vector<ClipPlan>{} : it->second;
}

// The attack clips of an enemy: one per attack manner listed, named "atk0".."atk2" (or "atk" for
// the special enemy, which has exactly one).
std::vector<ClipPlan> EnemyClips(const Reader& r, const ClipSets& sets, const std::string& set,
                                 const std::vector<std::string>& attacks, bool single, const std::string& where) {
    std::vector<ClipPlan> out;
    for (const ClipPlan& c : ClipsOf(sets, set)) {
        const bool isAttack = c.name.rfind("atk", 0) == 0;
        if (!isAttack) {
            out.push_back(c);
            continue;
        }
        // The digit after atk picks the attack, 0 when there is none. With two attacks listed,
        // atk0 and atk1 take them in order, while atk2 gives index 2 and is left out. In single
        // mode the index is 0 whatever the name.
        const std::size_t index = single ? 0 : static_cast<std::size_t>(c.name.size() > 3 ? c.name[3] - '0' : 0);
        if (index >= attacks.size()) continue;
        ClipPlan attack = c;
        attack.style = attacks[index];
        out.push_back(attack);
    }
    // With an empty list even index 0 fails the test above, so the figure keeps its other clips
    // and loses the attack ones.
    if (attacks.empty()) r.Problem(where + ".attacks", "empty; the figure cannot attack");
    if (!single && attacks.size() > 3) r.Problem(where + ".attacks", "more than three; the rest are dropped");
    return out;
}

// Fills the look that ordinary, boss and special enemies share; id, outline, land and clips are
// left to the caller.
void ReadEnemyLook(const Reader& r, const Json& e, FigureDesign& d, const std::string& where) {
    d.name = r.Text(e, "name", d.name, where);
    d.archetype = ArchetypeOf(r, r.Text(e, "archetype", "humanoid", where), where);
    d.height = r.Number(e, "height", d.height, where);
    if (d.height <= 0.05f || d.height > 5) {
        r.Problem(where + ".height", "out of range; 0.8 is used");
        d.height = 0.8f;
    }
    d.primary = r.Colour(e, "primary", d.primary, where);
    d.secondary = r.Colour(e, "secondary", d.secondary, where);
    d.accent = r.Colour(e, "accent", d.accent, where);
    // Skin falls back to the primary colour, which therefore has to be read before it. Hair has no
    // key of its own and follows secondary.
    d.skin = r.Colour(e, "skin", d.primary, where);
    d.hair = d.secondary;
    d.head = r.Text(e, "head", "", where);
    d.weapon = r.Text(e, "weapon", "", where);
    d.offhand = r.Text(e, "offhand", "", where);
    d.features = r.Texts(e, "features", where);
    d.facesLeft = true;
}
}  // namespace

// Starts from the neutral sheet and overlays what the table holds, so a missing section leaves the
// neutral values. Order matters in two places: the outline is read before the enemy families, and
// day before late, since the later one falls back on the earlier.
StyleSheet ContentTables::ParseStyleSheet(std::string_view text, const std::string& source) {
    StyleSheet s = StyleSheet::Neutral();
    auto parsed = ParseJson(text, source);
    if (!parsed) return s;
    const Json& doc = *parsed;
    const Reader r(source);

    if (doc.contains("outline")) {
        s.outline = r.Colour(doc["outline"], "color", s.outline, "outline");
        s.outlineWidth = r.Number(doc["outline"], "width", s.outlineWidth, "outline");
    }
    s.pixelsPerUnit = r.Number(doc, "pixelsPerUnit", s.pixelsPerUnit, "");
    if (s.pixelsPerUnit < 16 || s.pixelsPerUnit > 400) {
        r.Problem("pixelsPerUnit", "out of range 16..400; 100 is used");
        s.pixelsPerUnit = 100;
    }
    // Goes by the keys in the table, so a colour name the neutral sheet lacks is added too. A bad
    // value falls back to what s.ui already held under that name.
    if (doc.contains("ui") && doc["ui"].is_object())
        for (const auto& [key, value] : doc["ui"].items()) s.ui[key] = r.Colour(doc["ui"], key.c_str(), s.ui[key], "ui");

    for (const auto& l : r.List(doc, "lands", "")) {
        // A missing land reads as 0, which the range test refuses. That test also guards the
        // array: land 3 goes to slot 2, and 0 would index before the first.
        const int land = static_cast<int>(r.Number(l, "land", 0, "lands"));
        if (land < 1 || land > 5) {
            r.Problem("lands", "an entry has no land number 1..5; skipped");
            continue;
        }
        const std::string where = "lands[" + std::to_string(land) + "]";
        LandPalette& p = s.lands[static_cast<std::size_t>(land - 1)];
        if (l.contains("day")) p.day = ReadHour(r, l["day"], p.day, where + ".day");
        // A late colour left out takes this land's day colour, not the neutral late one: with just
        // skyTop given, the other seven match the day. With no late section at all, p.late stays
        // as it was.
        if (l.contains("late")) p.late = ReadHour(r, l["late"], p.day, where + ".late");
        p.tileLight = r.Colour(l, "tileLight", p.tileLight, where);
        p.tileDark = r.Colour(l, "tileDark", p.tileDark, where);
        p.tileEdge = r.Colour(l, "tileEdge", p.tileEdge, where);
        p.accent = r.Colour(l, "accent", p.accent, where);
        p.shrine = r.Colour(l, "shrine", p.shrine, where);
        p.shrineTrim = r.Colour(l, "shrineTrim", p.shrineTrim, where);
    }

    for (const auto& h : r.List(doc, "heroes", "")) {
        HeroLook look;
        look.index = static_cast<int>(r.Number(h, "index", -1, "heroes"));
        const std::string where = "heroes[" + std::to_string(look.index) + "]";
        if (look.index < 0 || look.index > 11) {
            r.Problem("heroes", "an entry has no hero index 0..11; skipped");
            continue;
        }
        look.name = r.Text(h, "name", "", where);
        look.prefix = r.Text(h, "prefix", "", where);
        const Color grey{0.7f, 0.7f, 0.7f, 1};
        look.primary = r.Colour(h, "primary", grey, where);
        look.secondary = r.Colour(h, "secondary", grey, where);
        look.accent = r.Colour(h, "accent", grey, where);
        look.skin = r.Colour(h, "skin", grey, where);
        look.hair = r.Colour(h, "hair", grey, where);
        look.head = r.Text(h, "head", "short", where);
        look.weapon = r.Text(h, "weapon", "fists", where);
        look.offhand = r.Text(h, "offhand", "", where);
        look.attack = r.Text(h, "attack", "swing", where);
        look.stout = r.Flag(h, "stout", false, where);
        // Appended in table order: unlike a land number, the index does not decide the place, and
        // two entries with one index both stay.
        s.heroes.push_back(look);
    }

    if (doc.contains("tower")) {
        const Json& t = doc["tower"];
        s.tower.primary = r.Colour(t, "primary", s.tower.primary, "tower");
        s.tower.secondary = r.Colour(t, "secondary", s.tower.secondary, "tower");
        s.tower.accent = r.Colour(t, "accent", s.tower.accent, "tower");
        s.tower.stone = r.Colour(t, "stone", s.tower.stone, "tower");
    }
    for (const auto& g : r.List(doc, "goddesses", "")) {
        const int land = static_cast<int>(r.Number(g, "land", 0, "goddesses"));
        if (land < 1 || land > 5) {
            r.Problem("goddesses", "an entry has no land number 1..5; skipped");
            continue;
        }
        const std::string where = "goddesses[" + std::to_string(land) + "]";
        GoddessLook& look = s.goddesses[static_cast<std::size_t>(land - 1)];
        look.name = r.Text(g, "name", look.name, where);
        look.primary = r.Colour(g, "primary", look.primary, where);
        look.secondary = r.Colour(g, "secondary", look.secondary, where);
        look.accent = r.Colour(g, "accent", look.accent, where);
        look.skin = r.Colour(g, "skin", look.skin, where);
        look.hair = r.Colour(g, "hair", look.hair, where);
        look.halo = r.Colour(g, "halo", look.halo, where);
    }
    for (const auto& f : r.List(doc, "enemyFamilies", "")) {
        // Decades count from 0 and match the slot directly, so a missing one has to read as -1.
        // ParseFigureCatalog takes the decade from the third character of an enemy id.
        const int decade = static_cast<int>(r.Number(f, "decade", -1, "enemyFamilies"));
        if (decade < 0 || decade > 4) {
            r.Problem("enemyFamilies", "an entry has no decade 0..4; skipped");
            continue;
        }
        const std::string where = "enemyFamilies[" + std::to_string(decade) + "]";
        EnemyFamilyLook& look = s.families[static_cast<std::size_t>(decade)];
        look.name = r.Text(f, "name", look.name, where);
        // A family entry without an outline takes the sheet's, already read above, whereas a
        // family with no entry at all keeps its neutral one.
        look.outline = r.Colour(f, "outline", s.outline, where);
    }
    s.bossOutline = r.Colour(doc, "bossOutline", s.bossOutline, "");
    ReadPoints(r, doc, "mapPath", 10, s.mapPath);
    ReadPoints(r, doc, "homeLands", 5, s.homeLands);
    for (const auto& o : r.List(doc, "obstacles", "")) {
        ObstacleLook look;
        look.id = r.Text(o, "id", "", "obstacles");
        if (look.id.empty()) {
            r.Problem("obstacles", "an entry has no id; skipped");
            continue;
        }
        const std::string where = "obstacles[" + look.id + "]";
        look.name = r.Text(o, "name", look.id, where);
        look.shape = r.Text(o, "shape", "boulder", where);
        look.primary = r.Colour(o, "primary", {0.6f, 0.6f, 0.6f, 1}, where);
        look.secondary = r.Colour(o, "secondary", {0.45f, 0.45f, 0.45f, 1}, where);
        look.accent = r.Colour(o, "accent", {0.8f, 0.8f, 0.8f, 1}, where);
        s.obstacles.push_back(look);
    }
    return s;
}

// Builds the designs in a fixed order: heroes, tower, goddesses, enemies, special, effects,
// obstacles, marker. Heroes, goddesses and obstacles follow the style sheet, so they appear
// whatever this table says; enemies, the special one and effects exist just where the table lists
// them.
FigureCatalog ContentTables::ParseFigureCatalog(std::string_view text, const std::string& source,
                                                const StyleSheet& style) {
    FigureCatalog catalog;
    auto parsed = ParseJson(text, source);
    // After a failed parse the work goes on with an empty object, so the lookups below find
    // nothing and use their fallbacks.
    const Json doc = parsed ? *parsed : Json::object();
    const Reader r(source);
    const ClipSets sets = ReadClipSets(r, doc);

    // Heroes: colours and silhouette from the style sheet, build and clip manners from the table.
    std::map<std::string, Json> heroBuilds;
    // The name is the link between the two tables: a build whose name matches no hero of the style
    // sheet goes unused, and the last of two equal names wins.
    for (const auto& h : r.List(doc, "heroes", "")) heroBuilds[r.Text(h, "name", "", "heroes")] = h;
    for (const HeroLook& look : style.heroes) {
        FigureDesign d;
        d.id = look.prefix + "1";
        d.name = look.name;
        d.archetype = Archetype::Humanoid;
        d.primary = look.primary;
        d.secondary = look.secondary;
        d.accent = look.accent;
        d.skin = look.skin;
        d.hair = look.hair;
        d.outline = style.outline;
        d.head = look.head;
        d.weapon = look.weapon;
        d.offhand = look.offhand;
        if (look.stout) d.features.push_back("stout");
        d.upgradeSkins = true;
        const std::string where = "heroes[" + look.name + "]";
        const Json build = heroBuilds.count(look.name) ? heroBuilds[look.name] : Json::object();
        d.height = r.Number(build, "height", 1, where);
        d.headRatio = r.Number(build, "head", 0.33f, where);
        d.width = r.Number(build, "width", 1, where);
        const Json overrides = build.contains("clips") ? build["clips"] : Json::object();
        for (ClipPlan c : ClipsOf(sets, "hero")) {
            // The hero's attack manner goes in before the override is read, so it serves as the
            // fallback and a style in the override still wins.
            if (c.name.rfind("atk", 0) == 0) c.style = look.attack;
            // Overrides change clips the hero set already has; a name found just in the overrides
            // adds no clip.
            if (overrides.is_object() && overrides.contains(c.name))
                c = ReadClip(r, c.name, overrides[c.name], c, where + ".clips." + c.name);
            d.clips.push_back(c);
        }
        catalog.Add(std::move(d));
    }

    {
        FigureDesign d;
        d.id = "1011";
        d.name = "Energy tower";
        d.archetype = Archetype::Tower;
        d.primary = style.tower.primary;
        d.secondary = style.tower.secondary;
        d.accent = style.tower.accent;
        // For the tower, the skin field carries the stone colour.
        d.skin = style.tower.stone;
        d.outline = style.outline;
        d.height = r.Number(doc.value("tower", Json::object()), "height", 1, "tower");
        d.upgradeSkins = true;
        d.clips = ClipsOf(sets, "tower");
        catalog.Add(std::move(d));
    }
    const float goddessHeight = r.Number(doc.value("goddess", Json::object()), "height", 1.3f, "goddess");
    for (int land = 1; land <= 5; ++land) {
        const GoddessLook& look = style.Goddess(land);
        FigureDesign d;
        d.id = "Goddess_" + std::to_string(land);
        d.name = look.name;
        d.archetype = Archetype::Goddess;
        d.primary = look.primary;
        d.secondary = look.secondary;
        d.accent = look.accent;
        d.skin = look.skin;
        d.hair = look.hair;
        d.outline = style.outline;
        d.land = land;
        d.height = goddessHeight;
        d.clips = ClipsOf(sets, "goddess");
        catalog.Add(std::move(d));
    }

    for (const auto& e : r.List(doc, "enemies", "")) {
        FigureDesign d;
        d.id = r.Text(e, "id", "", "enemies");
        // The test asks for four characters, 20 in front and a third of 0 to 4, which keeps the
        // decade taken from it within the five families.
        if (d.id.size() != 4 || d.id.compare(0, 2, "20") != 0 || d.id[2] < '0' || d.id[2] > '4') {
            r.Problem("enemies", "an entry has no enemy id 2000..2049; skipped");
            continue;
        }
        const std::string where = "enemies[" + d.id + "]";
        const int decade = d.id[2] - '0';
        // The last digit separates the boss figures: 2027 is decade 2, land 3 and a boss, while
        // 2025 is an ordinary enemy of the same land.
        const bool big = d.id[3] >= '6';
        d.land = decade + 1;
        ReadEnemyLook(r, e, d, where);
        d.outline = style.Family(decade).outline;
        d.bossSkin = big;
        d.clips = EnemyClips(r, sets, big ? "boss" : "enemy", r.Texts(e, "attacks", where), false, where);
        catalog.Add(std::move(d));
    }
    if (doc.contains("special")) {
        FigureDesign d;
        d.id = r.Text(doc["special"], "id", "e2003", "special");
        ReadEnemyLook(r, doc["special"], d, "special");
        // The special enemy's id is not held to the 20.. form and gives no decade, so it wears the
        // common outline and its land is set by hand.
        d.outline = style.outline;
        d.land = 2;
        d.clips = EnemyClips(r, sets, "special", r.Texts(doc["special"], "attacks", "special"), true, "special");
        catalog.Add(std::move(d));
    }
    for (const auto& e : r.List(doc, "effects", "")) {
        FigureDesign d;
        d.id = r.Text(e, "id", "", "effects");
        if (d.id.empty()) {
            r.Problem("effects", "an entry has no id; skipped");
            continue;
        }
        const std::string where = "effects[" + d.id + "]";
        d.name = d.id;
        d.archetype = Archetype::Effect;
        d.sprite = r.Text(e, "sprite", d.id, where);
        d.width = r.Number(e, "width", 1, where);
        d.height = r.Number(e, "height", 1, where);
        // One bad side resets both, so 2 x 0 becomes 1 x 1 rather than 2 x 1.
        if (d.width <= 0 || d.height <= 0) {
            r.Problem(where, "needs a width and a height above 0; 1 x 1 is used");
            d.width = d.height = 1;
        }
        // Effect clips are a list with the names inside, so they keep the table's order, unlike
        // the clip sets, whose keys are sorted.
        for (const auto& c : r.List(e, "clips", where)) {
            const std::string name = r.Text(c, "name", "", where + ".clips");
            if (name.empty()) {
                r.Problem(where + ".clips", "a clip has no name; skipped");
                continue;
            }
            ClipPlan plan;
            // A clip from a set falls back to its own name as style; an effect clip falls back to
            // pop.
            plan.style = "pop";
            d.clips.push_back(ReadClip(r, name, c, plan, where + ".clips." + name));
        }
        if (d.clips.empty()) r.Problem(where, "has no clips; it shows its sprite unmoving");
        catalog.Add(std::move(d));
    }
    const float obstacleHeight = r.Number(doc, "obstacleHeight", 0.8f, "");
    for (const ObstacleLook& look : style.obstacles) {
        FigureDesign d;
        d.id = look.id;
        d.name = look.name;
        d.archetype = Archetype::Prop;
        // A prop carries the obstacle's shape in head, which is boulder when the style sheet names
        // none.
        d.head = look.shape;
        d.primary = look.primary;
        d.secondary = look.secondary;
        d.accent = look.accent;
        d.outline = style.outline;
        d.height = obstacleHeight;
        d.clips = ClipsOf(sets, "obstacle");
        catalog.Add(std::move(d));
    }
    {
        // The figure on each stage button of the land maps: a small hero of the player's colours.
        FigureDesign d;
        d.id = "marker";
        d.name = "stage marker";
        d.archetype = Archetype::Marker;
        // These three come from the sheet's ui colours, so recolouring the ui recolours the marker
        // as well, except for skin and hair, which are fixed here.
        d.primary = style.Ui("blue");
        d.secondary = style.Ui("gold");
        d.accent = style.Ui("text");
        d.skin = {0.96f, 0.8f, 0.66f, 1};
        d.hair = {0.42f, 0.27f, 0.15f, 1};
        d.outline = style.outline;
        d.head = "helm";
        d.weapon = "sword";
        d.height = r.Number(doc.value("marker", Json::object()), "height", 0.5f, "marker");
        d.headRatio = 0.4f;
        d.clips = ClipsOf(sets, "marker");
        catalog.Add(std::move(d));
    }
    return catalog;
}

// Reads the sprite entries, each needing a name and a family. Whether the family exists and what
// its arguments mean is not checked here.
SpriteCatalogue ContentTables::ParseSpriteCatalogue(std::string_view text, const std::string& source) {
    SpriteCatalogue catalogue;
    auto parsed = ParseJson(text, source);
    if (!parsed) return catalogue;
    const Reader r(source);
    std::size_t position = 0;
    for (const auto& s : r.List(*parsed, "sprites", "")) {
        // position goes up for skipped entries as well, so the number in a warning is the entry's
        // place in the list, counted from 0.
        const std::string where = "sprites[" + std::to_string(position++) + "]";
        SpriteEntry entry;
        entry.name = r.Text(s, "name", "", where);
        entry.family = r.Text(s, "family", "", where);
        if (entry.name.empty() || entry.family.empty()) {
            r.Problem(where, "needs a name and a family; skipped");
            continue;
        }
        entry.use = r.Text(s, "use", "", where);
        if (s.contains("args") && s["args"].is_object()) {
            for (const auto& [key, value] : s["args"].items()) {
                if (value.is_string()) entry.args[key] = value.get<std::string>();
                else if (value.is_number_integer()) entry.args[key] = std::to_string(value.get<long long>());
                else if (value.is_number()) entry.args[key] = std::to_string(value.get<double>());
                else if (value.is_boolean()) entry.args[key] = value.get<bool>() ? "1" : "0";
                else r.Problem(where + ".args." + key, "is neither text nor a number; ignored");
            }
        }
        catalogue.Add(std::move(entry));
    }
    return catalogue;
}

StyleSheet ContentTables::LoadStyleSheet(const std::string& packagedName) {
    const auto text = ReadPackaged(packagedName);
    return text ? ParseStyleSheet(*text, packagedName) : StyleSheet::Neutral();
}

FigureCatalog ContentTables::LoadFigureCatalog(const std::string& packagedName, const StyleSheet& style) {
    // Without the table the designs that come from the style sheet alone are still built.
    const auto text = ReadPackaged(packagedName);
    // An empty object parses, so a read failure is not followed by a second error about bad JSON.
    // The temporary string lives until the call returns, which covers the string_view into it.
    return ParseFigureCatalog(text ? *text : "{}", packagedName, style);
}

SpriteCatalogue ContentTables::LoadSpriteCatalogue(const std::string& packagedName) {
    const auto text = ReadPackaged(packagedName);
    // Nothing can stand in for the table here, so the catalogue is empty, as it is after a failed
    // parse.
    return text ? ParseSpriteCatalogue(*text, packagedName) : SpriteCatalogue{};
}

}  // namespace lw::content
