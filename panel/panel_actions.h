// Handlers of the panel (P_WP) actions and of P_COLOR, reached through packet_do.
#pragma once

int panel_nop();    // sets the origin
int panel_hshow();  // the show list
int panel_dshow();  // the edit list
int panel_show();   // both lists
int panel_mshow();  // the show list highlighted
int panel_edit();   // the field-by-field edit loop
int panel_sedit();  // show, then edit
int panel_medit();  // show, highlighted labels while editing
int color_show();
