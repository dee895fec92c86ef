#include "cat/radio_job.h"

#include <exception>

#include "cat/radio_driver.h"

namespace {
int depth = 0;
}  // namespace

RadioJob::RadioJob(bool open) : uncaught_(std::uncaught_exceptions()) {
    if (depth++ == 0 && open) radio_driver().hook_before_write();
}

RadioJob::~RadioJob() {
    if (--depth == 0 && std::uncaught_exceptions() == uncaught_) radio_driver().hook_after_write();
}

int radio_job_depth() {
    return depth;
}
