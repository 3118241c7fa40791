// SimReport: a balance run's rows as the table the simulate command prints and as CSV.
// Depends on: SimOptions, Simulation.
#pragma once

#include "game/sim/Simulation.h"

#include <iosfwd>

namespace GameCore::Sim {

// One line per floor (floor, title, game seconds, deaths, money earned and spent, the three ability
// levels at the floor's start), then a line of totals and, when the run stopped early, why.
void WriteTable(const SimResult& rResult, std::ostream& rOut);
// A header line, then one line per floor; titles are quoted.
void WriteCsv(const SimResult& rResult, std::ostream& rOut);

}  // namespace GameCore::Sim
