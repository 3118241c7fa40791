/*
 * Formats finished runs as text: WriteTable and WriteCsv print one run floor by floor,
 * WriteSummary condenses many runs into medians and 90th percentiles. The summary gathers one
 * value per run into vectors and passes them to Percentile, both for each floor line and for the
 * totals. Nothing here changes a result; the writers only read rows and append to the given
 * stream.
 */
#include "game/sim/SimReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace GameCore::Sim {

namespace {

// "3/7": decorations bought of those in the home; "-" before the human has seen the home.
std::string HomeCell(const FloorRow& rRow) {
    return rRow.homeBought < 0 ? "-" : fmt::format("{}/{}", rRow.homeBought, rRow.homeTotal);
}

// The row of the first floor played with the whole home bought; none if there is none.
std::optional<size_t> HomeCompleteAt(const SimResult& rResult) {
    for (size_t i = 0; i < rResult.rows.size(); ++i) {
        const FloorRow& r = rResult.rows[i];
        // A home of 0 decorations with 0 bought counts as complete; -1, a home not seen yet, does
        // not.
        if (r.homeBought >= 0 && r.homeBought == r.homeTotal) return i;
    }
    return std::nullopt;
}

}  // namespace

void WriteTable(const SimResult& rResult, std::ostream& rOut) {
    // The column widths here repeat those of the row format below; change both together or the
    // headings drift off their numbers.
    rOut << fmt::format("{:>5}  {:<24}{:>9}{:>8}{:>10}{:>10}{:>8}{:>8}{:>7}{:>7}{:>12}\n", "floor", "title", "seconds",
                        "deaths", "earned", "spent", "energy", "income", "speed", "home", "next decor");
    double played = 0;
    int deaths = 0, climbed = 0;
    for (const FloorRow& r : rResult.rows) {
        rOut << fmt::format("{:>5}  {:<24}{:>9.1f}{:>8}{:>10}{:>10}{:>8}{:>8}{:>7}{:>7}{:>12}{}\n", r.floor, r.title,
                            r.seconds, r.deaths, r.earned, r.spent, r.energy, r.income, r.speed, HomeCell(r),
                            r.homeBought < 0 || r.cheapestDecoration == 0 ? "-" : std::to_string(r.cheapestDecoration),
                            r.climbed ? "" : "  (not climbed)");
        played += r.seconds;
        deaths += r.deaths;
        // The flag adds 1 or 0, so a floor the run stopped on adds its seconds and deaths to the
        // totals but not to the climbed count.
        climbed += r.climbed;
    }
    rOut << fmt::format(
        "{} floors climbed, {:.1f} minutes of play, {} deaths ({:.1f} game minutes in all, {} frames, "
        "{:.1f} s of wall time)\n",
        climbed, played / 60, deaths, rResult.gameSeconds / 60, rResult.frames, rResult.wallSeconds);
    if (!rResult.stopReason.empty()) rOut << "stopped: " << rResult.stopReason << "\n";
}

// Takes the values by copy, so sorting leaves the caller's vector in its order.
double Percentile(std::vector<double> rValues, double rShare) {
    if (rValues.empty()) return 0;
    std::sort(rValues.begin(), rValues.end());
    // Ranks count from 1: ten values at 0.9 give rank 9, index 8; four values at 0.5 give rank 2,
    // the lower middle one, with no averaging. The lower bound of 1 keeps a share of 0 from
    // reaching index -1, and the min below keeps a share above 1 inside the vector.
    const size_t rank = size_t(std::max(1.0, std::ceil(rShare * double(rValues.size()))));
    return rValues[std::min(rank, rValues.size()) - 1];
}

void WriteSummary(const std::vector<SimResult>& rResults, std::ostream& rOut) {
    size_t longest = 0;
    for (const SimResult& r : rResults) longest = std::max(longest, r.rows.size());
    rOut << fmt::format("{:>5}  {:<24}{:>6}{:>10}{:>10}{:>9}{:>9}{:>14}{:>7}\n", "floor", "title", "runs", "median s",
                        "p90 s", "deaths", "p90 d", "money at end", "home");
    // Runs are lined up by row position, not by floor number, so a line compares like with like
    // only when the runs started on the same floor.
    for (size_t i = 0; i < longest; ++i) {
        std::vector<double> seconds, deaths, money, home;
        const FloorRow* first = nullptr;
        for (const SimResult& r : rResults) {
            // A run that ended earlier or did not climb this floor adds nothing, so the runs
            // column counts climbs and the medians leave out failed attempts at the floor.
            if (i >= r.rows.size() || !r.rows[i].climbed) continue;
            first = first ? first : &r.rows[i];
            seconds.push_back(r.rows[i].seconds);
            deaths.push_back(r.rows[i].deaths);
            money.push_back(double(r.rows[i].moneyAtEnd));
            home.push_back(double(r.rows[i].homeBought));
        }
        // No run climbed this row, so there is no title to print and no line is written.
        if (!first) continue;
        // Unseen homes take part as -1: values -1, -1 and 5 have the median -1 and print as a
        // dash.
        const double bought = Percentile(home, 0.5);  // decorations bought (median); -1: home not seen
        rOut << fmt::format("{:>5}  {:<24}{:>6}{:>10.1f}{:>10.1f}{:>9.0f}{:>9.0f}{:>14.0f}{:>7}\n", first->floor,
                            first->title, seconds.size(), Percentile(seconds, 0.5), Percentile(seconds, 0.9),
                            Percentile(deaths, 0.5), Percentile(deaths, 0.9), Percentile(money, 0.5),
                            bought < 0 ? "-" : fmt::format("{:.0f}", bought));
    }
    // Totals are per run and, unlike the floor lines above, include the floor a run stopped on.
    std::vector<double> minutes, deaths;
    int stopped = 0;
    for (const SimResult& r : rResults) {
        double played = 0;
        int died = 0;
        for (const FloorRow& row : r.rows) {
            played += row.seconds;
            died += row.deaths;
        }
        minutes.push_back(played / 60);
        deaths.push_back(died);
        stopped += !r.stopReason.empty();
    }
    rOut << fmt::format(
        "{} runs: {:.1f} minutes of play (median; 90th percentile {:.1f}), {:.0f} deaths (median; 90th "
        "percentile {:.0f}); {} stopped early\n",
        rResults.size(), Percentile(minutes, 0.5), Percentile(minutes, 0.9), Percentile(deaths, 0.5),
        Percentile(deaths, 0.9), stopped);
    // Where the home was complete, run by run: the floor whose begin screen bought its last decoration.
    std::string complete;
    for (const SimResult& r : rResults) {
        const std::optional<size_t> at = HomeCompleteAt(r);
        // Each run appends at least one character, so the text is empty only before the first one;
        // three runs may read "7 - 9", in the order of rResults.
        complete += complete.empty() ? "" : " ";
        complete += at ? std::to_string(r.rows[*at].floor) : "-";
    }
    rOut << "home complete before floor (per run; - not within the run): " << complete << "\n";
    for (const SimResult& r : rResults)
        if (!r.stopReason.empty()) rOut << "stopped: " << r.stopReason << "\n";
}

void WriteCsv(const SimResult& rResult, std::ostream& rOut) {
    rOut << "floor,title,seconds,deaths,earned,spent,energy,income,speed,climbed\n";
    for (const FloorRow& r : rResult.rows) {
        std::string title;
        // A quote inside a quoted CSV field is written twice, so a title with quotes or commas
        // stays one field.
        for (char c : r.title) title += c == '"' ? std::string("\"\"") : std::string(1, c);
        rOut << fmt::format("{},\"{}\",{:.2f},{},{},{},{},{},{},{}\n", r.floor, title, r.seconds, r.deaths, r.earned,
                            r.spent, r.energy, r.income, r.speed, r.climbed ? 1 : 0);
    }
}

}  // namespace GameCore::Sim
