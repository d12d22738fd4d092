/*
 * Builds the battle report dialog: damage by source, power earned and spent, enemies killed, and
 * the Goddess's HP over time. Register must run before the dialog is loaded, as it ties both the
 * dialog's builder and the bar painter to their names. BuildReport reads the BattleReport on the
 * object tagged "_GameController" and hands it to four section functions. Bars carry their data in
 * the sprite name: BarName writes kind and percent into it, and PaintBar reads them back. The plot
 * has one fixed name, so its painter is registered again with the current samples whenever the
 * section is built.
 */
#include "content/battle/ReportPage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/art/StyleSheet.h"
#include "content/battle/DialogParts.h"
#include "content/ui/UiButton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Localization.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRegistry.h"
#include "game/battle_ui/BattleReport.h"
#include "game/battle_ui/DialogReport.h"
#include "game/data/DataConnector.h"
#include "game/enemies/Utility.h"
#include "game/state/GameStatic.h"

namespace lw::content {
namespace {

using namespace DialogParts;

// Over the end dialog, and over a pause dialog opened on it.
constexpr int kAbove = 20;
// Pixel and world sizes keep nearly the same proportions, 300 / 34 against 2.4 / 0.27, both close
// to 8.8, so the bar is not visibly stretched. The plot's two sizes below are matched in the same
// way. Change them in pairs.
constexpr int kBarPixels = 300, kBarPixelsHigh = 34;
constexpr Vec2 kBarSize{2.4f, 0.27f};
constexpr float kRow = 0.4f;
constexpr int kPlotW = 560, kPlotH = 150;
constexpr Vec2 kPlotSize{5.2f, 1.39f};
constexpr std::string_view kBarPrefix = "report_bar_";
constexpr const char* kPlot = "report_goddess_plot";

Color Ui(const std::string& name) { return StyleSheet::Get().Ui(name); }

// A bar's colour by the kind in its name: "h<hero index>" the hero's own colour, else the
// colour of what it measures.
Color BarColor(std::string_view kind) {
    // "h2" is read as hero 2. If no number follows the h, the index stays -1, and when no hero is
    // found the kind is tried against the names below. A new kind that starts with h would pass
    // through this lookup first.
    if (kind.size() > 1 && kind[0] == 'h') {
        int index = -1;
        std::from_chars(kind.data() + 1, kind.data() + kind.size(), index);
        if (const HeroLook* hero = StyleSheet::Get().Hero(index)) return hero->primary;
    }
    if (kind == "earn") return Ui("green");
    if (kind == "spend") return Ui("red");
    if (kind == "skill") return Ui("yellow");
    if (kind == "goddess") return Ui("heart");
    // Also the colour for a kind that matches nothing, so a misspelt kind shows as a gray bar.
    return Ui("gray");
}

// "report_bar_<kind>_<percent>": a rounded well filled from the left to the percent.
void PaintBar(Canvas& c, std::string_view name) {
    const std::string_view rest = name.substr(kBarPrefix.size());
    // Split at the last underscore, so a kind may contain underscores itself. "report_bar_h2_75"
    // leaves "h2_75", which gives kind "h2" and 75 percent. Without an underscore the percent
    // stays 0 and the whole rest is the kind.
    const std::size_t split = rest.rfind('_');
    int percent = 0;
    if (split != std::string_view::npos) std::from_chars(rest.data() + split + 1, rest.data() + rest.size(), percent);
    const Color color = BarColor(rest.substr(0, split));
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Ink::Of(StyleSheet::Get());
    c.Draw(Shape::RoundedRect({2, 2, w - 4, h - 4}, (h - 4) * 0.5f), {WithAlpha(Ui("barBack"), 0.95f), ink.outline, 2.5f, 0, 0});
    // Zero leaves just the empty well.
    if (percent <= 0) return;
    const float inner = h - 10;
    // Never shorter than it is high, so the rounded ends keep their shape. On a 300 by 34 canvas
    // the inner height is 24 and the full length 290: 1 percent would be 2.9 long but is drawn as
    // 24, and 9 percent is the first to exceed that, at 26.1. Percents above 100 are cut to the
    // full length.
    const float length = std::max(inner, (w - 10) * static_cast<float>(std::min(percent, 100)) / 100.0f);
    const Shape fill = Shape::RoundedRect({5, 5, length, inner}, inner * 0.5f);
    c.Fill(fill, Paint::Linear({0, 5}, {0, h - 5}, Light(color, 0.3f), color));
    // A pale gloss over the top 42 percent, cut to the fill so that it does not spill onto the
    // empty well.
    c.Fill(Shape::Intersection(fill, Shape::RoundedRect({0, 0, w, h * 0.42f}, 0)), Color{1, 1, 1, 0.28f});
}

// With kind "h2", value 30 and most 40 the result is "report_bar_h2_75". Negative values count as
// 0, and a most of 0 gives 0 percent without dividing. Rounding to whole percents lets bars of
// nearly equal value share one picture.
std::string BarName(const std::string& kind, float value, float most) {
    const int percent = most > 0 ? static_cast<int>(std::lround(100.0f * std::max(0.0f, value) / most)) : 0;
    return std::string(kBarPrefix) + kind + "_" + std::to_string(percent);
}

std::string Whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

// The Goddess's HP over the battle: a stepped line over a shaded area, the hits as red drops.
void PaintPlot(Canvas& c, const std::vector<BattleReport::GoddessSample>& samples, float maxHp, double seconds) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Ink::Of(StyleSheet::Get());
    c.Draw(Shape::RoundedRect({2, 2, w - 4, h - 4}, 14), {WithAlpha(Ui("barBack"), 0.9f), ink.outline, 2.5f, 0, 0});
    const Rect area{16, 14, w - 32, h - 28};
    // Faint guide lines at three quarters, half and one quarter of the full HP.
    for (int quarter = 1; quarter < 4; ++quarter) {
        const float y = area.y + area.height * static_cast<float>(quarter) / 4;
        c.Fill(Shape::RoundedRect({area.x, y - 0.75f, area.width, 1.5f}, 0), WithAlpha(Ui("silver"), 0.18f));
    }
    // With nothing to plot, the well and guide lines remain. The rest depends on this: it divides
    // by maxHp and reads the last sample.
    if (samples.empty() || maxHp <= 0) return;
    // At least one second, so a battle of no length does not divide by zero.
    const double span = std::max(seconds, 1.0);
    // Maps time to x and HP to y. Canvas y grows downward, hence the 1 - ...: full HP lies on the
    // top edge. Both are clamped, so a late sample or HP above the maximum stays inside the area.
    const auto at = [&](double t, float hp) {
        return Vec2{area.x + area.width * static_cast<float>(std::clamp(t / span, 0.0, 1.0)),
                    area.y + area.height * (1 - std::clamp(hp / maxHp, 0.0f, 1.0f))};
    };
    // The steps: level until a hit, then straight down.
    std::vector<Vec2> line;
    // Samples of 100 HP at 0 s and 80 HP at 10 s give three points: (0, 100), (10, 100) and (10,
    // 80). The middle one repeats the old height at the new time, which makes the step. The
    // samples must be in time order, or the line would run backwards.
    for (const BattleReport::GoddessSample& s : samples) {
        if (!line.empty()) line.push_back({at(s.t, s.hp).x, line.back().y});
        line.push_back(at(s.t, s.hp));
    }
    // Carries the last HP level on to the right edge, the end of the battle.
    line.push_back({at(span, samples.back().hp).x, line.back().y});
    // The same line closed along the bottom edge, first right and then left, to form the shaded
    // area.
    std::vector<Vec2> under = line;
    under.push_back({line.back().x, area.y + area.height});
    under.push_back({line.front().x, area.y + area.height});
    c.Fill(Shape::Polygon(under), Paint::Linear({0, area.y}, {0, area.y + area.height}, WithAlpha(Ui("heart"), 0.45f),
                                                 WithAlpha(Ui("heart"), 0.08f)));
    for (std::size_t i = 1; i < line.size(); ++i) c.Fill(Shape::Capsule(line[i - 1], line[i], 2.5f), Light(Ui("heart"), 0.25f));
    for (const BattleReport::GoddessSample& s : samples) {
        // Samples without a hit shape the line but get no drop. A drop sits at the sample's own
        // HP, the far end of its step.
        if (s.hit <= 0) continue;
        const Vec2 p = at(s.t, s.hp);
        c.Draw(Shape::Circle(p, 6), ink.Flat(Ui("red")));
    }
}

// The database names an enemy kind with its id after it ("grunt 2000"): the page shows the name
// alone, capitalised, and the id when there is no name.
std::string EnemyName(std::string name, const std::string& id) {
    // "grunt 2000" with id "2000" loses five characters, the id and its space, and ends as
    // "Grunt". A name of just " 2000" becomes empty and so falls back to the id.
    if (name.size() > id.size() && name.ends_with(" " + id)) name.resize(name.size() - id.size() - 1);
    if (name.empty()) return id;
    // Only the letters a to z are raised; any other first character is left as it is.
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// Where one half of the page places its pieces. Captions grow rightward from x and values leftward
// from valueX, so long texts close in on the bar from both sides.
struct Column {
    float x;       // left edge of the icons
    float barX;    // centre of the bars
    float valueX;  // right edge of the values
};
// The 2.4 wide bar spans -3.6 to -1.2 here, so a caption has to end before -3.6.
constexpr Column kLeft{-5.45f, -2.4f, -0.35f};
constexpr Column kRight{0.45f, 3.55f, 5.65f};

void Header(GameObject& root, const std::string& name, const std::string& text, float x, float y) {
    UiButton::Label(root, name, text, {x, y, 0}, 26, kContent, TextAnchor::MiddleLeft)->SetColor(Ui("gold"));
}

// One row: an icon (or none), a caption, a bar and its value.
void BarRow(GameObject& root, const std::string& name, const Column& col, float y, const std::string& icon,
            const std::string& caption, const std::string& bar, const std::string& value) {
    float captionX = col.x;
    if (!icon.empty()) {
        UiButton::Picture(root, name + "Icon", {icon, {0.36f, 0.36f}, {col.x + 0.18f, y, 0}, "UI", kContent});
        // The icon is 0.36 wide and starts at the column's edge, so this leaves a gap of 0.06.
        // Without an icon the caption takes the edge itself.
        captionX += 0.42f;
    }
    UiButton::Label(root, name + "Caption", caption, {captionX, y, 0}, 20, kContent, TextAnchor::MiddleLeft);
    UiButton::Picture(root, name + "Bar", {bar, kBarSize, {col.barX, y, 0}, "UI", kContent});
    UiButton::Label(root, name + "Value", value, {col.valueX, y, 0}, 22, kContent, TextAnchor::MiddleRight);
}

void Damage(GameObject& root, const BattleReport& r, float top) {
    Header(root, "DamageHeader", Localization::Get("report_damage"), kLeft.x, top);
    struct Entry {
        std::string icon, caption, kind;
        float value;
    };
    std::vector<Entry> entries;
    // The index does three jobs: it picks the damage, the hero's id in mHeroesId and, through the
    // "h" kind, the bar's colour. The lists must therefore keep the same order. Heroes without
    // damage get no row.
    for (std::size_t i = 0; i < r.damageByHero.size(); ++i) {
        if (r.damageByHero[i] <= 0) continue;
        const HeroLook* hero = StyleSheet::Get().Hero(static_cast<int>(i));
        entries.push_back({"icon_" + GameStatic::mHeroesId[i], hero ? hero->name : GameStatic::mHeroesId[i],
                           "h" + std::to_string(i), r.damageByHero[i]});
    }
    // Sorted before the next two entries are added, so map skills and the Goddess stay below the
    // heroes however much they did.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
    if (r.damageByMapSkills > 0) entries.push_back({"icon_power", Localization::Get("report_map_skills"), "skill", r.damageByMapSkills});
    if (r.damageByGoddess > 0) entries.push_back({"icon_heart", Localization::Get("report_goddess_strike"), "goddess", r.damageByGoddess});
    // The largest entry sets the scale and gets the full bar; the others are drawn as shares of
    // it.
    float most = 0;
    for (const Entry& e : entries) most = std::max(most, e.value);
    if (entries.empty())
        UiButton::Label(root, "DamageNone", Localization::Get("report_none"), {kLeft.x, top - kRow, 0}, 20, kContent,
                        TextAnchor::MiddleLeft);
    // Eight rows of 0.4 from a top of 2.3 end at -0.9, still above the enemies header at -1.45.
    for (std::size_t i = 0; i < entries.size() && i < 8; ++i) {
        const Entry& e = entries[i];
        BarRow(root, "Damage" + std::to_string(i), kLeft, top - kRow * static_cast<float>(i + 1), e.icon, e.caption,
               BarName(e.kind, e.value, most), Whole(e.value));
    }
}

void Power(GameObject& root, const BattleReport& r, float top) {
    Header(root, "PowerHeader", Localization::Get("report_power"), kRight.x, top);
    UiButton::Label(root, "PowerStart", Localization::Get("report_start") + " " + std::to_string(r.startPower),
                    {kRight.valueX, top, 0}, 20, kContent, TextAnchor::MiddleRight);
    struct Entry {
        PowerFlow flow;
        const char* term;
        const char* icon;
    };
    const Entry earned[] = {{PowerFlow::Timer, "report_timer", "icon_clock"},
                            {PowerFlow::Towers, "report_towers", "icon_tower"},
                            {PowerFlow::Kills, "report_kills", "icon_star"},
                            {PowerFlow::TimerTaps, "report_timer_taps", "icon_flag"}};
    const Entry spent[] = {{PowerFlow::Heroes, "report_heroes", "icon_1021"},
                           {PowerFlow::Upgrades, "report_upgrades", "icon_power"},
                           {PowerFlow::GoddessTaps, "report_goddess_taps", "icon_heart"}};
    // A flow that never occurred has no entry in the map and counts as 0.
    const auto amount = [&r](PowerFlow flow) {
        const auto it = r.power.find(flow);
        return it == r.power.end() ? 0 : it->second;
    };
    // Earned and spent rows share one scale, so their bars can be compared. Starting at 1 keeps
    // the divisor above zero when no power moved. Spending is stored as negative amounts, hence
    // the minus sign in the second loop.
    float most = 1;
    for (const Entry& e : earned) most = std::max(most, static_cast<float>(amount(e.flow)));
    for (const Entry& e : spent) most = std::max(most, static_cast<float>(-amount(e.flow)));
    float y = top;
    int row = 0;
    for (const Entry& e : earned) {
        y -= kRow;
        const int value = amount(e.flow);
        // An unused source reads "+0", while an unused expense below reads plain "0".
        BarRow(root, "Earned" + std::to_string(row++), kRight, y, e.icon, Localization::Get(e.term),
               BarName("earn", static_cast<float>(value), most), (value >= 0 ? "+" : "") + std::to_string(value));
    }
    // Both y and the row number carry on from the earned rows, so these follow directly beneath,
    // named "Spent4" to "Spent6".
    for (const Entry& e : spent) {
        y -= kRow;
        const int value = -amount(e.flow);
        BarRow(root, "Spent" + std::to_string(row++), kRight, y, e.icon, Localization::Get(e.term),
               BarName("spend", static_cast<float>(value), most), (value > 0 ? "-" : "") + std::to_string(value));
    }
}

void Kills(GameObject& root, const BattleReport& r, float top) {
    Header(root, "KillsHeader", Localization::Get("report_enemies"), kLeft.x, top);
    // Copied out of the report because the order wanted is by count, highest first. Kinds with
    // equal counts come in no fixed order.
    std::vector<std::pair<std::string, int>> kinds(r.killsByUnit.begin(), r.killsByUnit.end());
    std::sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (kinds.empty())
        UiButton::Label(root, "KillsNone", Localization::Get("report_none"), {kLeft.x, top - kRow, 0}, 20, kContent,
                        TextAnchor::MiddleLeft);
    const DataService* db = DataConnector::Instance().dbService();
    for (std::size_t i = 0; i < kinds.size() && i < 6; ++i) {
        const auto& [id, count] = kinds[i];
        // Without a database or a record the name passed on is empty, and EnemyName then shows the
        // id.
        const std::optional<unit> record = db ? db->GetUnitById(id) : std::nullopt;
        const std::string name = EnemyName(record ? record->name : std::string(), id);
        // Fills two columns row by row. With a top of -1.45, entry 3 goes to the right column at x
        // = -2.8, in the second row at y = -2.25.
        const float x = kLeft.x + (i % 2 == 0 ? 0.0f : 2.65f);
        const float y = top - kRow * static_cast<float>(i / 2 + 1);
        UiButton::Label(root, "Kill" + std::to_string(i), name, {x, y, 0}, 20, kContent, TextAnchor::MiddleLeft);
        UiButton::Label(root, "KillCount" + std::to_string(i), "x" + std::to_string(count), {x + 2.45f, y, 0}, 22,
                        kContent, TextAnchor::MiddleRight)
            ->SetColor(Ui("gold"));
    }
}

void Goddess(GameObject& root, const BattleReport& r, float top) {
    Header(root, "GoddessHeader", Localization::Get("report_goddess"), kRight.x, top);
    const int hits = static_cast<int>(std::count_if(r.goddessHp.begin(), r.goddessHp.end(),
                                                    [](const BattleReport::GoddessSample& s) { return s.hit > 0; }));
    UiButton::Label(root, "GoddessHits", Localization::Get("report_hits") + " " + std::to_string(hits),
                    {kRight.valueX, top, 0}, 20, kContent, TextAnchor::MiddleRight);
    // The picture is of this battle: painted afresh each time the page opens.
    SpriteRegistry::Instance().RegisterPainter(kPlot, {kPlotW, kPlotH, 100, {0.5f, 0.5f}},
                                               [samples = r.goddessHp, maxHp = r.goddessMaxHp,
                                                seconds = r.Duration()](Canvas& c) { PaintPlot(c, samples, maxHp, seconds); });
    // The plot's upper edge lies 0.25 below the header's centre. Its width of 5.2 exactly fills
    // the column from 0.45 to 5.65, so it is centred between those edges.
    const float centreY = top - 0.25f - kPlotSize.y * 0.5f;
    const float centreX = (kRight.x + kRight.valueX) * 0.5f;
    UiButton::Picture(root, "GoddessPlot", {kPlot, kPlotSize, {centreX, centreY, 0}, "UI", kContent});
    const float below = centreY - kPlotSize.y * 0.5f - 0.17f;
    UiButton::Label(root, "PlotStart", "00:00", {kRight.x + 0.1f, below, 0}, 18, kContent, TextAnchor::MiddleLeft);
    UiButton::Label(root, "PlotEnd", Utility::FormatTimeMinutes(r.Duration()), {kRight.valueX - 0.1f, below, 0}, 18,
                    kContent, TextAnchor::MiddleRight);
}

void BuildReport(GameObject& root) {
    root.AddComponent<DialogReport>();
    Frame(root, {11.9f, 6.6f}, -0.2f, "ribbon_title", {5.2f, 0.96f}, Localization::Get("report_title"));
    UiButton::Add(root, "btnReportClose", {"btn_close", {0.8f, 0.8f}, {5.55f, 2.75f, 0}, "UI", kButton}, &root,
                  "OnClickClose");
    // Without the tagged object or its report, the dialog still opens with its frame and close
    // button, but without sections.
    GameObject* host = Engine::FindWithTag("_GameController");
    if (const BattleReport* report = host ? host->GetComponent<BattleReport>() : nullptr) {
        Damage(root, *report, 2.3f);
        Power(root, *report, 2.3f);
        Kills(root, *report, -1.45f);
        Goddess(root, *report, -0.95f);
    }
    // Has to come last, as it lifts only renderers that already exist. Adding the same amount to
    // each keeps their order among themselves.
    for (Renderer2D* renderer : root.GetComponentsInChildren<Renderer2D>()) renderer->sortingOrder += kAbove;
}

}  // namespace

void ReportPage::Register() {
    // Registered by prefix, so one painter serves every kind and percent; the full name it is
    // given tells it what to draw.
    SpriteRegistry::Instance().RegisterFamily(std::string(kBarPrefix), {kBarPixels, kBarPixelsHigh, 100, {0.5f, 0.5f}},
                                              PaintBar);
    Resources::Register("UI/Dialog_Report", BuildReport);
}

}  // namespace lw::content
