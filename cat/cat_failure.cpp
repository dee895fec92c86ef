/*
 * Routes link failures through one replaceable function pointer, kept non-null; a quiet scope
 * swaps in a counter and restores the previous report when it ends.
 */
#include "cat/cat_failure.h"

namespace {
void report_nothing() {}
CatFailureReport failure_report = report_nothing;
int quiet_failures = 0;
void report_quietly() {
    ++quiet_failures;
}
}  // namespace

void cat_set_failure_report(CatFailureReport report) {
    failure_report = report ? report : report_nothing;
}

void cat_report_failure() {
    failure_report();
}

// The count saved here is what failed() compares against.
CatFailuresQuiet::CatFailuresQuiet() : saved_(failure_report), before_(quiet_failures) {
    failure_report = report_quietly;
}

bool CatFailuresQuiet::failed() const {
    return quiet_failures != before_;
}

CatFailuresQuiet::~CatFailuresQuiet() {
    failure_report = saved_;
}
