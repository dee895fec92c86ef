/*
 * Brings the program up in a fixed order, then hands control to an endless menu loop. A serial
 * port that cannot be opened does not stop the start-up: cat_link_active drops to 0 and the reason
 * waits until the screens are drawn. The splash and the notice both hold the start-up while they
 * wait for a key.
 */
#include "shell/startup.h"

#include <cstdio>
#include <string>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "cat/radio_driver.h"
#include "cat/serial_port.h"
#include "frames/frames.h"
#include "memories/exmem_list_ops.h"
#include "panel/box.h"
#include "panel/clock.h"
#include "panel/error_box.h"
#include "panel/key_box.h"
#include "panel/keyboard.h"
#include "platform/console.h"
#include "platform/restore.h"
#include "platform/screen.h"
#include "radio/status_frame.h"
#include "shell/menu_bar.h"
#include "shell/menus.h"
#include "shell/radio_model.h"
#include "shell/rig_server.h"
#include "shell/terminal_session.h"

namespace {

constexpr int SPLASH_WAIT_MS = 1500;


void report_link_failure() {
    error_box(ERROR_BOX_TIMEOUT, nullptr);
}

}  // namespace

void show_splash() {
    draw_box(16, 10, 61, 15, 2, 1);
    screen_goto(19, 11);
    for (const char* line : shell_model().splash) {
        print_centered({line});
        screen_write("\r\n");
    }
    // One wait that a key ends; the key is taken so that it does not reach the menu bar.
    console().present();
    // On a timeout the result is KEY_NONE and last_key keeps its earlier value.
    KeyCode key = console().wait_key(SPLASH_WAIT_MS);
    if (key != KEY_NONE) last_key = key;
}

void show_startup_notice() {
    const ShellModel& shell = shell_model();
    const char* const* lines = shell.startup_notice;
    if (lines == nullptr) return;
    const BoxRect& at = shell.startup_notice_box;
    KeyBox box(static_cast<uint8_t>(at.left), static_cast<uint8_t>(at.top),
               static_cast<uint8_t>(at.right), static_cast<uint8_t>(at.bottom));
    box.open();
    // The list ends at a null pointer, and each string takes the next row down.
    for (int row = shell.startup_notice_first_row; *lines != nullptr; ++lines, ++row) {
        screen_goto(1, row);
        print_centered({*lines});
    }
    box.wait_and_close();
}

int shell_main(int argc, char** argv, const RadioModel& model) {
    radio_model_install(model);
    command_line_info(argc, argv);
    break_ignore_install();
    cat_link_active = 1;
    // Must come before the terminal opens, since usage_exit needs the plain terminal, and before
    // the listener and serial port, which use the numbers it sets.
    parse_command_line(argc, argv);

    std::string error;
    if (!shell_terminal_open(error)) {
        std::fprintf(stderr, "%s: %s\n", shell_model().program_name, error.c_str());
        return 1;
    }
    rig_server_listen();
    radio_driver().link_init();
    cat_set_failure_report(report_link_failure);
    timer_hook_install();
    delay_calibrate();
    serial_save_uart(port_number);
    // Kept until the key notice below, because the screen is cleared and the splash drawn first.
    std::string port_problem;
    if (serial_open(port_number) == -1) {
        cat_link_active = 0;
        if (const char* problem = serial_open_problem())
            port_problem = std::string(serial_device_path(port_number)) + ": " + problem;
    }

    screen_clear();
    clock_enable();
    cursor_hide();
    menu_bar_draw();
    show_splash();
    show_startup_notice();
    close_all_frames(1);
    cursor_show();

    // Runs even when the port failed to open; a failure here only clears the flag, and success
    // does not set it again.
    if (radio_driver().start() == RADIO_FAILED) cat_link_active = 0;
    box_attr = 0x0F;
    exmem_init();
    frame_model().defaults_load();
    if (frame_model().loads_at_start) refresh_from_image();
    status_frame_show(1);
    if (!port_problem.empty()) key_notice_show(port_problem.c_str());
    // Clients are served only from here on, once the frames have their defaults or image.
    rig_server_start();

    for (int16_t index = 0;;) menu_loop_pass(&index);
}
