// The driver interface's link part for radios on the status link: start-up reads the status and
// ends its series again, the hooks open and end command series.
#pragma once

#include "cat/radio_driver.h"
#include "modelkit/freq_wrap.h"
#include "modelkit/status_link.h"

class StatusLinkDriver : public RadioDriver {
public:
    using RadioDriver::RadioDriver;

    int start() override {
        if (series_cat_switch(1) == -1) return RADIO_FAILED;
        series_cat_switch(0);
        return RADIO_DONE;
    }
    int cat_switch(int op) override { return series_cat_switch(op) == -1 ? RADIO_FAILED : 0; }
    int read_status() override { return series_read_status() == -1 ? RADIO_FAILED : 0; }
    void hook_before_write() override { series_hook_before_write(); }
    void hook_after_write() override { series_hook_after_write(); }
    bool hook_reads_status() override { return true; }  // a series starts with the status
};
