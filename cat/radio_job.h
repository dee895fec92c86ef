// One piece of radio work (an operator command, a client's set, a refresh read) holds the link
// from start to end. Jobs nest: only the outermost one runs the model's hooks around the work,
// so nested work never switches the CAT off or ends a command series early.
#pragma once

class RadioJob {
public:
    // open: the hook before the work runs now; otherwise the work's own writes run it where
    // they need it, and only the hook after the work is this job's.
    explicit RadioJob(bool open = true);
    // The hook after the work runs when the outermost job ends normally; a job left by a
    // return to the menu leaves the link as the failure left it.
    ~RadioJob();
    RadioJob(const RadioJob&) = delete;
    RadioJob& operator=(const RadioJob&) = delete;

private:
    int uncaught_;
};

// Jobs now holding the link: 0 while the radio is free.
int radio_job_depth();
