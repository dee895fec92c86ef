#include "cat/cat_failure.h"

namespace {
void report_nothing() {}
CatFailureReport failure_report = report_nothing;
}  // namespace

void cat_set_failure_report(CatFailureReport report) {
    failure_report = report ? report : report_nothing;
}

void cat_report_failure() {
    failure_report();
}
