// SimReport: a balance run's rows as the table the simulate command prints and as CSV.
// Depends on: SimOptions, Simulation.
#pragma once

#include "game/sim/Simulation.h"

#include <iosfwd>
#include <vector>

namespace GameCore::Sim {

// One line per floor (floor, title, game seconds, deaths, money earned and spent, the three ability
// levels at the floor's start), then a line of totals and, when the run stopped early, why.
void WriteTable(const SimResult& rResult, std::ostream& rOut);
// Over several runs, per floor played (the n-th row of every run that reached it): the median
// and the 90th percentile of the game seconds and the deaths, the median balance when it was
// climbed; then the same of the runs' totals, and how many runs stopped early.
void WriteSummary(const std::vector<SimResult>& rResults, std::ostream& rOut);
// The nearest-rank percentile rShare (0..1) of rValues (which it sorts); 0 for none.
double Percentile(std::vector<double> rValues, double rShare);
// A header line, then one line per floor; titles are quoted.
void WriteCsv(const SimResult& rResult, std::ostream& rOut);

}  // namespace GameCore::Sim
