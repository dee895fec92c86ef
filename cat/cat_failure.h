// How a CAT link failure reaches the user. The application installs the error box; until then
// a failure is reported by the failing operation's -1 alone.
#pragma once

// Shows the failure; may not return (the running command is then abandoned).
using CatFailureReport = void (*)();

void cat_set_failure_report(CatFailureReport report);  // nullptr restores the default
void cat_report_failure();

// While it lives, a failure is not reported: the failing operation's -1 alone tells its caller.
class CatFailuresQuiet {
public:
    CatFailuresQuiet();
    ~CatFailuresQuiet();
    CatFailuresQuiet(const CatFailuresQuiet&) = delete;
    CatFailuresQuiet& operator=(const CatFailuresQuiet&) = delete;

    // A failure came while it lived.
    bool failed() const;

private:
    CatFailureReport saved_;
    int before_;
};
