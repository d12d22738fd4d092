// The after-battle report through the built game: its totals are the sums of the run's own damage,
// power, award and death events up to the moment the battle was decided, for a win and a loss;
// and the page opens from the end dialog's "Report" button and gives the dialog back when closed.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/GameRun.h"

namespace {

// The lines of `log` before the "report" line, and that line.
struct Split {
    // Kept in log order, so the last matching line here holds the latest value; without a report
    // line this is the whole log.
    std::vector<std::string> before;
    std::string report;
};

// Stops at the first report line, so later damage or awards never reach the sums. With no such
// line `report` stays empty, which the caller has to check.
Split SplitAtReport(const std::string& log) {
    Split split;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"event\":\"report\"") != std::string::npos) {
            split.report = line;
            break;
        }
        split.before.push_back(line);
    }
    return split;
}

// Reads the first match on the line. A missing field gives NaN, which equals nothing, so a
// comparison with it fails instead of passing as 0.
double Number(const std::string& line, const std::string& field) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + field + "\":(-?[0-9.e+-]+)"))) return std::nan("");
    return std::stod(m[1]);
}

// The closing quote is part of the search, so an event whose name merely begins with `event` does
// not match.
bool Is(const std::string& line, const std::string& event) {
    return line.find("\"event\":\"" + event + "\"") != std::string::npos;
}

struct Battle {
    const char* name;
    const char* args;
    const char* result;
};

class ReportTest : public ::testing::TestWithParam<Battle> {};

TEST_P(ReportTest, TotalsAreTheSumsOfTheRunsEvents) {
    GameRun run;
    // The script path in the arguments is relative; making it start at the source folder frees the
    // test from the working directory.
    const std::string args = std::regex_replace(GetParam().args, std::regex("tests/scripts/"),
                                                (SourceDir() / "tests" / "scripts").string() + "/");
    ASSERT_EQ(run.Play(args), 0) << run.errors();
    const Split split = SplitAtReport(run.log());
    ASSERT_FALSE(split.report.empty());
    const std::string& r = split.report;
    EXPECT_NE(r.find(std::string("\"result\":\"") + GetParam().result + "\""), std::string::npos) << r;

    // The sums start at 0, but the two "latest value" variables start as NaN: a log without power
    // or goddess events then fails the comparisons below.
    double damage = 0, awarded = 0, power = std::nan(""), goddessHp = std::nan("");
    int kills = 0, goddessEvents = 0;
    for (const std::string& line : split.before) {
        if (Is(line, "damage")) {
            damage += Number(line, "amount");
        }
        if (Is(line, "award")) awarded += Number(line, "amount");
        // Assigned, not added: a power event carries the balance itself, so the last one before
        // the report counts.
        if (Is(line, "power")) power = Number(line, "value");
        if (Is(line, "death") && line.find("\"kind\":\"enemy\"") != std::string::npos) ++kills;
        if (Is(line, "goddess")) {
            ++goddessEvents;
            goddessHp = Number(line, "hp");
        }
    }
    // Without any damage the totals could agree as 0 and 0 and prove nothing.
    ASSERT_GT(damage, 0);
    EXPECT_EQ(Number(r, "total"), damage);
    EXPECT_EQ(Number(r, "awarded"), awarded);
    EXPECT_EQ(Number(r, "unbooked"), 0);
    EXPECT_EQ(Number(r, "start") + Number(r, "earnedTotal") - Number(r, "spentTotal"), power) << r;

    std::smatch m;
    // The capture ends at the first closing brace, so the counts must stay a flat object:
    // {"a":2,"b":3} adds up to 5 below.
    ASSERT_TRUE(std::regex_search(r, m, std::regex("\"kills\":\\{([^}]*)\\}")));
    int reported = 0;
    const std::string counts = m[1];
    // The colon keeps digits inside a quoted key from being counted.
    const std::regex count(":([0-9]+)");
    for (std::sregex_iterator it(counts.begin(), counts.end(), count), end; it != end; ++it)
        reported += std::stoi((*it)[1]);
    EXPECT_EQ(reported, kills);

    // The outer bracket is left out of the capture, so each remaining "[" is one sample:
    // [[0,9,9],[4,7,9]] gives two.
    ASSERT_TRUE(std::regex_search(r, m, std::regex("\"goddessHp\":\\[(.*)\\]\\]")));
    const std::string samples = m[1];
    const std::regex sample("\\[");
    EXPECT_EQ(std::distance(std::sregex_iterator(samples.begin(), samples.end(), sample), std::sregex_iterator()),
              goddessEvents);
    std::smatch last;
    // Takes the last two numbers before the closing "]]" and compares the first of them: 7 in
    // [[0,9,9],[4,7,9]].
    ASSERT_TRUE(std::regex_search(r, last, std::regex(",(-?[0-9.]+),(-?[0-9.]+)\\]\\]")));
    EXPECT_EQ(std::stod(last[1]), goddessHp);
}

INSTANTIATE_TEST_SUITE_P(
    Battles, ReportTest,
    ::testing::Values(Battle{"Won", "--land 1 --stage 3 --heroes 0,1,4,2,3,5 --seed 1 --script tests/scripts/land1.txt", "win"},
                      Battle{"Lost", "--land 5 --stage 10 --heroes 0,1,2,3,5,6 --seed 1 --script tests/scripts/land4.txt", "lose"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportPageTest, OpensFromTheEndDialogAndGivesItBack) {
    GameRun run;
    const fs::path script = run.dir / "report.txt";
    // The extra commands follow the battle script's own and are timed for after its end. The
    // second opening shows that the dialog's button works again once the page has closed.
    std::ofstream(script) << Read(SourceDir() / "tests" / "scripts" / "land1.txt")
                          << "at 85 button btnReport\nat 86 button btnReportClose\nat 87 button btnReport\n"
                             "at 88 button btnReportClose\nat 89 button btnFinish\nat 93 quit\n";
    ASSERT_EQ(run.Play("--land 1 --stage 3 --heroes 0,1,4,2,3,5 --seed 1 --script " + script.string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    // The page is opened twice, yet the log holds one report: the line does not come from opening
    // the page.
    EXPECT_EQ(Count(log, "\"event\":\"report\""), 1);
    EXPECT_NE(log.find("\"event\":\"scene\",\"name\":\"map\""), std::string::npos);
}

}  // namespace
