#include "modelkit/status_link.h"

int cat_series_open = 0;

int series_read_status() {
    return cat_command(SERIES_OP_STATUS, 0);
}

// The series is marked open only once its status arrived, so that a failure report that does
// not return leaves it closed.
int series_cat_switch(int op) {
    if (op < 0 || op > 2) return -1;
    if (op == 2) op = !cat_series_open;
    cat_series_open = 0;
    if (op == 0) return 0;
    if (cat_command(SERIES_OP_START, 0) == -1 || series_read_status() == -1) return -1;
    cat_series_open = 1;
    return 0;
}

int series_hook_before_write() {
    return cat_series_open ? 0 : series_cat_switch(1);
}

int series_hook_after_write() {
    return cat_series_open ? series_cat_switch(0) : 0;
}
