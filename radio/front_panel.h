// Front Panel Control: the Radio Status Frame as an editor of the radio's settings.
#pragma once

void front_panel_control();
// The status panel's key hook: under Automatic Update sends the state after every field.
int front_panel_hook();
