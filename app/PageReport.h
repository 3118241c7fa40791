// PageReport: in the web build the page's scripts (its tests among them) can ask the running game
// for the report a headless run prints at its end and the standing notices (co_report(), a
// JSON line). Elsewhere nothing.
#pragma once

#include <functional>
#include <string>

void ShareReportWithPage(std::function<std::string()> rReport);
