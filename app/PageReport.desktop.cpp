/*
 * Takes the report callback and drops it without calling it.
 */
#include "PageReport.h"

void ShareReportWithPage(std::function<std::string()>) {}
