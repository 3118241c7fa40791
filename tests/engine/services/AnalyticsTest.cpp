#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <regex>

using Engine::Analytics;
using Engine::ProgressionStatus;
using TestSupport::TempFolder;

namespace {

struct Row {
    std::string at, status, name;
};

std::vector<Row> Rows(const std::filesystem::path& rFile) {
    SQLite::Database db(rFile.string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT at, status, name FROM progression ORDER BY rowid");
    std::vector<Row> out;
    while (q.executeStep()) out.push_back({q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getString()});
    return out;
}

struct AnalyticsScope {
    ~AnalyticsScope() { Analytics::Shutdown(); }
};

}  // namespace

TEST(Analytics, AppendsEveryProgressionEventWithItsUtcTime) {
    TempFolder tmp;
    AnalyticsScope scope;
    const auto file = tmp / "analytics.db";
    ASSERT_TRUE(Analytics::Initialize(file));
    const std::time_t before = std::time(nullptr);
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor001");
    Analytics::AddProgressionEvent(ProgressionStatus::Fail, "Floor001");
    Analytics::AddProgressionEvent(ProgressionStatus::Complete, "Floor'); DROP TABLE progression;--");

    auto rows = Rows(file);  // a second connection: each event is committed when it returns
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].status, "start");
    EXPECT_EQ(rows[1].status, "fail");
    EXPECT_EQ(rows[2].status, "complete");
    EXPECT_EQ(rows[0].name, "Floor001");
    EXPECT_EQ(rows[2].name, "Floor'); DROP TABLE progression;--");
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (auto& r : rows) {
        ASSERT_TRUE(std::regex_match(r.at, iso)) << r.at;
        std::tm tm{};
        strptime(r.at.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
        EXPECT_NEAR(double(timegm(&tm)), double(before), 2.0) << "UTC, now";
    }
    // Initialising again with the same file keeps appending to it.
    EXPECT_TRUE(Analytics::Initialize(file));
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor002");
    EXPECT_EQ(Rows(file).size(), 4u);
}

TEST(Analytics, FunnelCountsEachNameInFloorOrder) {
    TempFolder tmp;
    AnalyticsScope scope;
    const auto file = tmp / "analytics.db";
    ASSERT_TRUE(Analytics::Initialize(file));
    const std::pair<ProgressionStatus, const char*> events[] = {
        {ProgressionStatus::Start, "Floor100"},  {ProgressionStatus::Start, "Floor002"},
        {ProgressionStatus::Fail, "Floor002"},   {ProgressionStatus::Start, "Floor002"},
        {ProgressionStatus::Complete, "Floor002"}, {ProgressionStatus::Start, "Floor1000"},
        {ProgressionStatus::Start, "Floor013"},  {ProgressionStatus::Start, "Floor001"},
        {ProgressionStatus::Complete, "Floor001"},
    };
    for (auto& [status, name] : events) Analytics::AddProgressionEvent(status, name);

    std::vector<Analytics::FunnelRow> funnel;
    std::string error;
    ASSERT_TRUE(Analytics::ReadFunnel(file, funnel, error)) << error;
    std::vector<std::string> order;
    for (auto& r : funnel) order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Floor001", "Floor002", "Floor013", "Floor100", "Floor1000"}));
    EXPECT_EQ(funnel[1].starts, 2);
    EXPECT_EQ(funnel[1].fails, 1);
    EXPECT_EQ(funnel[1].completions, 1);
    EXPECT_EQ(funnel[0].completions, 1);
    EXPECT_EQ(funnel[3].fails, 0);
}

TEST(Analytics, MissingFileIsReportedAndNotCreated) {
    TempFolder tmp;
    std::vector<Analytics::FunnelRow> funnel;
    std::string error;
    EXPECT_FALSE(Analytics::ReadFunnel(tmp / "analytics.db", funnel, error));
    EXPECT_NE(error.find("no events recorded yet"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(tmp / "analytics.db"));
}

TEST(Analytics, BadFileIsLeftAloneAndEventsAreDroppedWithALine) {
    TempFolder tmp;
    AnalyticsScope scope;
    const auto file = tmp / "analytics.db";
    std::ofstream(file) << "not a database";
    Engine::LogCapture log;
    EXPECT_FALSE(Analytics::Initialize(file));
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_FALSE(Analytics::IsInitialized());
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor001");
    EXPECT_EQ(log.CountErrors(), 2u);
    EXPECT_TRUE(log.Contains("start Floor001 dropped"));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a database");

    std::vector<Analytics::FunnelRow> funnel;
    std::string error;
    EXPECT_FALSE(Analytics::ReadFunnel(file, funnel, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(Analytics, EventBeforeInitialisationIsDroppedWithALine) {
    Engine::LogCapture log;
    Analytics::AddProgressionEvent(ProgressionStatus::Complete, "Floor004");
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("not initialised"));
}

TEST(Analytics, FileBesideIsInThePrefsFolder) {
    EXPECT_EQ(Analytics::FileBeside("/home/p/.local/share/corneroffice/prefs.db"),
              std::filesystem::path("/home/p/.local/share/corneroffice/analytics.db"));
    EXPECT_EQ(Analytics::FileBeside("/tmp/profile-b/mine.db"), std::filesystem::path("/tmp/profile-b/analytics.db"));
}
