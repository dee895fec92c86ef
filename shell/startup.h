// Program entry of the radio programs: command line, start-up, the menu loop and the way out.
#pragma once

struct RadioModel;

// The program with this model: ends through usage_exit or quit_to_dos; returns 1 only when there
// is no terminal to run on.
int shell_main(int argc, char** argv, const RadioModel& model);

// --help, -h or --version alone: the usage or the version on standard output, exit code 0.
void command_line_info(int argc, char** argv);
// Reads the /COMn, /BIOS and /DIRECT switches (prefix-matched, any case; argv is upper-cased in
// place) into the serial port layer, and /NET or /NET:PORT into rig_server_port; the first
// argument without "/" ends the switches. Anything else: usage_exit.
void parse_command_line(int argc, char** argv);
// The port of the rig-control listener; 0: none (the default).
extern int rig_server_port;
// The usage line on standard output, exit code 1. Only before the terminal is taken over.
[[noreturn]] void usage_exit();

// The title box with a wait of about 1.5 s that a key ends (the key is consumed).
void show_splash();

// The model's start-up notice, if it has one, until a key.
void show_startup_notice();

// The "Quit to DOS" command: asks, and on "Yes" with Enter shuts down with exit code 0.
void quit_to_dos();
// The quit dialog alone: true when the user confirmed with Enter on "Yes".
bool quit_dialog();
