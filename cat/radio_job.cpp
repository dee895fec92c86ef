#include "cat/radio_job.h"

#include <exception>

#include "cat/cat_engine.h"
#include "cat/radio_driver.h"

namespace {
int depth = 0;
}  // namespace

// While the outermost job lives, the program's end puts the radio back itself.
RadioJob::RadioJob(bool open) : uncaught_(std::uncaught_exceptions()) {
    if (depth++ != 0) return;
    cat_last_word_set(radio_driver().hook_after_write_block());
    if (open) radio_driver().hook_before_write();
}

RadioJob::~RadioJob() {
    if (--depth != 0) return;
    if (std::uncaught_exceptions() == uncaught_) radio_driver().hook_after_write();
    cat_last_word_set(nullptr);
}

int radio_job_depth() {
    return depth;
}
