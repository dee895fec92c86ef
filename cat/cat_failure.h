// How a CAT link failure reaches the user. The application installs the error box; until then
// a failure is reported by the failing operation's -1 alone.
#pragma once

// Shows the failure; may not return (the running command is then abandoned).
using CatFailureReport = void (*)();

void cat_set_failure_report(CatFailureReport report);  // nullptr restores the default
void cat_report_failure();
