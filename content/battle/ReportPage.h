#pragma once
// The after-battle report page "UI/Dialog_Report": damage dealt per hero as bars in the heroes'
// colours, power earned by source and spent, enemies killed by kind, and the Goddess's HP over
// the battle with her hits marked, from the battle's BattleReport. Buttons by object name:
// "btnReportClose".

namespace lw::content {

class ReportPage {
public:
    /// The template, and the painter of its bars ("report_bar_<kind>_<percent>").
    static void Register();
};

}  // namespace lw::content
