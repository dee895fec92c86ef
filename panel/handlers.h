// Packet handlers reached through the dispatch table of packet_do. Each works on
// current_packet and returns 1 done or 0 failed.
#pragma once

int field_show();        // PF_SHOW, every field kind
int field_load();        // PF_NOP
int field_do_edit();     // PF_EDIT
int menu_show();         // PF_SHOW on P_MCP
int menu_load();         // PF_NOP on P_MCP
int menu_choice_edit();  // PF_EDIT on P_MCP
int PULD_MCP();          // PF_PULD on P_MCP
int box_show();          // PF_SHOW on P_BOX
int SHOW_WIN();          // PF_SHOW on P_WIN
