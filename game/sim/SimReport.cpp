/*
 * Formats the result of a finished run for two readers: an aligned table with totals for people,
 * and plain rows for a spreadsheet. Both functions just read the result and write to the caller's
 * stream.
 */
#include "game/sim/SimReport.h"

#include <fmt/format.h>

#include <ostream>

namespace GameCore::Sim {

void WriteTable(const SimResult& rResult, std::ostream& rOut) {
    // These column widths have to match the row format below. They are minimums: a title longer
    // than 24 characters is not cut but pushes the rest of its row to the right.
    rOut << fmt::format("{:>5}  {:<24}{:>9}{:>8}{:>10}{:>10}{:>8}{:>8}{:>7}\n", "floor", "title", "seconds", "deaths",
                        "earned", "spent", "energy", "income", "speed");
    double played = 0;
    int deaths = 0, climbed = 0;
    for (const FloorRow& r : rResult.rows) {
        rOut << fmt::format("{:>5}  {:<24}{:>9.1f}{:>8}{:>10}{:>10}{:>8}{:>8}{:>7}{}\n", r.floor, r.title, r.seconds, r.deaths,
                            r.earned, r.spent, r.energy, r.income, r.speed, r.climbed ? "" : "  (not climbed)");
        played += r.seconds;
        deaths += r.deaths;
        // The bool adds 1 for a climbed floor and 0 for the one the run stopped on.
        climbed += r.climbed;
    }
    rOut << fmt::format("{} floors climbed, {:.1f} minutes of play, {} deaths ({:.1f} game minutes in all, {} frames, "
                        "{:.1f} s of wall time)\n",
                        climbed, played / 60, deaths, rResult.gameSeconds / 60, rResult.frames, rResult.wallSeconds);
    if (!rResult.stopReason.empty()) rOut << "stopped: " << rResult.stopReason << "\n";
}

void WriteCsv(const SimResult& rResult, std::ostream& rOut) {
    rOut << "floor,title,seconds,deaths,earned,spent,energy,income,speed,climbed\n";
    for (const FloorRow& r : rResult.rows) {
        std::string title;
        // A quote inside a quoted CSV field is written twice, so The "Boss" becomes "The ""Boss"""
        // and commas in a title do not split it.
        for (char c : r.title) title += c == '"' ? std::string("\"\"") : std::string(1, c);
        rOut << fmt::format("{},\"{}\",{:.2f},{},{},{},{},{},{},{}\n", r.floor, title, r.seconds, r.deaths, r.earned, r.spent,
                            r.energy, r.income, r.speed, r.climbed ? 1 : 0);
    }
}

}  // namespace GameCore::Sim
