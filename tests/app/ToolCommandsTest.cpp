// The tool subcommands as a tester runs them: the real program, a temporary store.
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/ProfileLock.h"
#include "engine/services/Analytics.h"
#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

using TestSupport::TempFolder;
namespace fs = std::filesystem;

// Runs one store file through a whole cycle of set, get, list and reset. Each RunProgram call is a
// process of its own, so a value can reach the next step only through the file that --prefs names.
TEST(PrefsCommand, SetGetListAndResetWorkOnTheStoreNamed) {
    TempFolder tmp;
    const std::string file = (tmp / "tester.db").string();
    // --prefs before or after the subcommand.
    EXPECT_EQ(RunProgram({"prefs", "set", "PlayerMoney", "120", "--prefs", file}).code, 0);
    EXPECT_EQ(RunProgram({"--prefs", file, "prefs", "set", "GameLevel", "-3"}).code, 0);
    // The second set of the same key replaces 120. The new value is the largest a signed 32-bit
    // int can hold; one more, 2147483648, is refused in the next test.
    EXPECT_EQ(RunProgram({"prefs", "set", "PlayerMoney", "2147483647", "--prefs", file}).code, 0);

    Result get = RunProgram({"prefs", "get", "PlayerMoney", "--prefs", file});
    EXPECT_EQ(get.code, 0);
    EXPECT_EQ(get.out, "2147483647\n");

    Result list = RunProgram({"prefs", "list", "--prefs", file});
    EXPECT_EQ(list.code, 0);
    // Rows come sorted by key, not in the order of writing: PlayerMoney was set first but is
    // listed second, and its two sets leave a single row.
    EXPECT_EQ(list.out, "GameLevel\t-3\nPlayerMoney\t2147483647\n");

    // The game's own store sees what the tool wrote.
    EXPECT_EQ(Engine::PrefStore(file).GetInt("GameLevel", 0), -3);

    Result reset = RunProgram({"prefs", "reset", "--prefs", file});
    EXPECT_EQ(reset.code, 0);
    EXPECT_TRUE(Engine::PrefStore(file).All().empty());
    // The store here is called tester.db on purpose: a prefs.db beside it would mean that the path
    // given was not the one used.
    EXPECT_FALSE(fs::exists(tmp / "prefs.db")) << "nothing went to another file";
}

// Exit code 2 means the arguments themselves were refused; 1 means the command was well formed but
// the store could not give or take the value.
TEST(PrefsCommand, BadInputGetsOneMessageAndChangesNothing) {
    TempFolder tmp;
    const std::string file = (tmp / "prefs.db").string();
    Engine::PrefStore(file).SetInt("PlayerMoney", 7);
    // A plain file stands where the path needs a folder, so a store below it cannot be made,
    // whatever rights the user running the tests has.
    fs::path blocked = tmp / "a-file";
    std::ofstream(blocked) << "x";
    struct Case {
        std::vector<std::string> args;
        int code;
        // A fragment looked for anywhere in the error output, so the wording around it is free to
        // change.
        const char* message;
    };
    // The numbers sit on the edges of what is accepted: 2147483648 is one above the int range, and
    // 12abc must be refused whole instead of being read as 12. In the last case the key holds a
    // real escape byte, while the expected message spells it as the four characters \x1b, so the
    // terminal is not sent the sequence.
    const Case cases[] = {
        {{"prefs", "get", "Nope", "--prefs", file}, 1, "no value stored under 'Nope'"},
        {{"prefs", "set", "PlayerMoney", "2147483648", "--prefs", file}, 2, "must be a whole number"},
        {{"prefs", "set", "PlayerMoney", "12abc", "--prefs", file}, 2, "must be a whole number"},
        {{"prefs", "set", "PlayerMoney", "", "--prefs", file}, 2, "must be a whole number"},
        {{"prefs", "--prefs", file}, 2, "subcommand is required"},  // a usage error
        {{"prefs", "set", "PlayerMoney", "1", "--prefs", (blocked / "prefs.db").string()}, 1, "cannot be written"},
        // Keys that would break the list's one key, tab, value a line, or the terminal.
        {{"prefs", "set", "", "1", "--prefs", file}, 2, "KEY must be"},
        {{"prefs", "set", "Player\tMoney", "1", "--prefs", file}, 2, "KEY must be"},
        {{"prefs", "set", "Player\nMoney", "1", "--prefs", file}, 2, "KEY must be"},
        {{"prefs", "set", "\x1b[2JMoney", "1", "--prefs", file}, 2, "not '\\x1b[2JMoney'"},
    };
    for (const Case& c : cases) {
        Result r = RunProgram(c.args);
        std::string shown;
        for (auto& a : c.args) shown += a + " ";
        EXPECT_EQ(r.code, c.code) << shown;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << "\n" << r.err;
    }
    // Several of the cases aim at this very key, so a refused set that still wrote something would
    // show here as a value other than 7.
    EXPECT_EQ(Engine::PrefStore(file).GetInt("PlayerMoney", 0), 7);
}

// A store that a running game holds is not changed under it: set and reset say so and exit 1,
// unless the person means it (--force). Reading is always fine.
TEST(PrefsCommand, SetAndResetLeaveAStoreARunningGameHoldsUnlessForced) {
    TempFolder tmp;
    const std::string file = (tmp / "prefs.db").string();
    Engine::PrefStore(file).SetInt("PlayerMoney", 7);
    {
        // The lock is held by the test process while the commands run as child processes, so they
        // meet it as they would meet another program's. It lasts until the end of this block.
        Engine::ProfileLock game(file);  // a game is running on it
        ASSERT_EQ(game.GetState(), Engine::ProfileLock::State::Held);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"prefs", "set", "PlayerMoney", "1", "--prefs", file},
              std::vector<std::string>{"prefs", "reset", "--prefs", file}}) {
            Result r = RunProgram(args);
            EXPECT_EQ(r.code, 1) << args[1];
            EXPECT_NE(r.err.find("a game is running on"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
        }
        EXPECT_EQ(Engine::PrefStore(file).GetInt("PlayerMoney", 0), 7);
        // Reading needs no lock: get prints the untouched 7 while the game still holds the
        // profile.
        EXPECT_EQ(RunProgram({"prefs", "get", "PlayerMoney", "--prefs", file}).out, "7\n");
        // The lock is still held at this point, so it is --force alone that lets the value go from
        // 7 to 9.
        Result forced = RunProgram({"prefs", "set", "PlayerMoney", "9", "--force", "--prefs", file});
        EXPECT_EQ(forced.code, 0) << forced.err;
        EXPECT_EQ(Engine::PrefStore(file).GetInt("PlayerMoney", 0), 9);
    }
    // The same command got exit code 1 inside the block. The lock went with its holder at the
    // closing brace, so now it works without --force.
    EXPECT_EQ(RunProgram({"prefs", "reset", "--prefs", file}).code, 0) << "the game has ended";
}

// The standard output must stay empty on failure, so that a script reading it cannot take an error
// for a value.
TEST(PrefsCommand, ReadingABadStoreReportsItAndChangesNothing) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    std::ofstream(file) << "definitely not sqlite";
    // The arguments are copied for each round, since the elements of an initializer list are const
    // and the store's path still has to be appended.
    for (std::vector<std::string> args : {std::vector<std::string>{"prefs", "list"}, {"prefs", "get", "PlayerMoney"}}) {
        args.insert(args.end(), {"--prefs", file.string()});
        Result r = RunProgram(args);
        EXPECT_EQ(r.code, 1) << args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("is not a preference store"), std::string::npos) << r.err;
    }
    // Comparing the whole folder catches a bad store that was moved aside as well as any side file
    // left by opening it. With one entry expected, the unspecified order of the directory iterator
    // does not matter.
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(tmp.Path())) files.push_back(e.path());
    EXPECT_EQ(files, std::vector<fs::path>{file}) << "nothing renamed, nothing made beside it";
}

TEST(PrefsCommand, GetOfAValueThatIsNoWholeNumberSaysWhatIsThere) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    // This write also creates the store and its table, which the raw INSERT below needs. The
    // temporary PrefStore is gone by the end of the statement, before SQLite opens the file
    // directly.
    Engine::PrefStore(file).SetInt("GameLevel", 2);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SetInt takes only numbers, so the text value has to go in through SQL. The INSERT names no
    // columns and therefore relies on the table having exactly two, the key and then the value.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('PlayerMoney', 'lots')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Result r = RunProgram({"prefs", "get", "PlayerMoney", "--prefs", file.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("'PlayerMoney' holds text 'lots'"), std::string::npos) << r.err;
    Result list = RunProgram({"prefs", "list", "--prefs", file.string()});
    // One unreadable row does not fail the list: the good rows go to the standard output, and the
    // row left out is named on the error output.
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, "GameLevel\t2\n");
    EXPECT_NE(list.err.find("'PlayerMoney'"), std::string::npos) << list.err;
}

TEST(AnalyticsCommand, PrintsTheFloorFunnelFromTheEventsBesideTheStore) {
    TempFolder tmp;
    ASSERT_TRUE(Engine::Analytics::Initialize(tmp / "analytics.db"));
    using S = Engine::ProgressionStatus;
    // Floor001 gets start, fail, start, complete, hence 2 starts, 1 fail and 1 completion.
    // Floor002 is recorded first yet printed second, which shows that the rows are ordered by
    // name.
    for (auto [status, name] : std::vector<std::pair<S, const char*>>{{S::Start, "Floor002"},
                                                                      {S::Start, "Floor001"},
                                                                      {S::Fail, "Floor001"},
                                                                      {S::Start, "Floor001"},
                                                                      {S::Complete, "Floor001"}})
        Engine::Analytics::AddProgressionEvent(status, name);
    // Recording ends before the program opens the same file to count the events.
    Engine::Analytics::Shutdown();

    Result r = RunProgram({"analytics", "--prefs", (tmp / "prefs.db").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "floor         starts   fails  completions\n"
              "Floor001           2       1            1\n"
              "Floor002           1       0            0\n");
}

// Having no events is not an error: the exit code is 0 and the header is still printed, with the
// note kept to the error output. Asking must not create the events file either.
TEST(AnalyticsCommand, NoEventsYetPrintsAnEmptyFunnel) {
    TempFolder tmp;
    Result r = RunProgram({"analytics", "--prefs", (tmp / "prefs.db").string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "floor         starts   fails  completions\n");
    EXPECT_NE(r.err.find("no events recorded yet"), std::string::npos);
    EXPECT_FALSE(fs::exists(tmp / "analytics.db"));
}

TEST(SimulateCommand, PrintsOneRowPerFloorAndWritesTheCsvAsked) {
    TempFolder tmp;
    const fs::path csv = tmp / "floors.csv";
    Result r = RunProgram({"simulate", "--policy", "careful", "--floors", "1", "--seed", "3", "--csv", csv.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check, as is the one on the CSV row below.
    EXPECT_EQ(r.out.rfind("floor  title", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("Intern"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 floors climbed"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("关卡"), std::string::npos) << "the game's info lines stay out of the table";
    std::ifstream in(csv);
    std::string header, row, more;
    std::getline(in, header);
    std::getline(in, row);
    // One floor asked for gives the header and a single row, so a third getline must fail. Floors
    // count from 0 in the file, and the title is quoted.
    EXPECT_EQ(header, "floor,title,seconds,deaths,earned,spent,energy,income,speed,climbed");
    EXPECT_EQ(row.rfind("0,\"Intern\",", 0), 0u) << row;
    EXPECT_FALSE(std::getline(in, more));
}

TEST(SimulateCommand, BadOptionsGetOneMessage) {
    TempFolder tmp;
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // A nan passes many number parsers and compares false with both limits, so it needs its own
    // refusal. A seed of -1 would wrap round to 18446744073709551615 if it were read as unsigned.
    // The missing store gets 1 instead of 2 because its options are well formed.
    const Case cases[] = {
        {{"simulate", "--policy", "lazy"}, 2, "--policy"},  // a usage error, as the program reports one
        {{"simulate", "--work-to", "40", "--rest-to", "50"}, 2, "--rest-to must be below --work-to"},
        {{"simulate", "--prefs", (tmp / "missing.db").string()}, 1, "no preference store at"},
        {{"simulate", "--work-to", "nan"}, 2, "--work-to: must be a number from 0 to 100"},
        {{"simulate", "--floors", "0"}, 2, "--floors: must be a whole number from 1 to 1000"},
        {{"simulate", "--seed", "-1"}, 2, "--seed: must be a whole number from 0 to 18446744073709551615"},
    };
    for (const Case& c : cases) {
        Result r = RunProgram(c.args);
        EXPECT_EQ(r.code, c.code) << c.args[1] << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refused run must not leave part of a table on the standard output.
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}
