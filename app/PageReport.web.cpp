#include "PageReport.h"

#include <emscripten.h>

namespace {
std::function<std::string()> sReport;
std::string sLast;
}  // namespace

void ShareReportWithPage(std::function<std::string()> rReport) { sReport = std::move(rReport); }

// Module.ccall("co_report", "string"): the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* co_report() {
    sLast = sReport ? sReport() : std::string("{}");
    return sLast.c_str();
}
