// CPU time of the panel library on the headless screen: one key typed into a
// field, and one pull-down menu opened and closed.
#include <benchmark/benchmark.h>

#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/headless.h"
#include "platform/screen.h"

namespace {

// The keys are queued before the edit starts, since nobody types while packet_do runs. Each
// iteration edits the same text buffer again, so later rounds start from what the earlier ones
// left.
void BM_KeyInFrequencyField(benchmark::State& state) {
    HeadlessConsole con;
    console_set(&con);
    screen_reset();
    keyboard_reset();
    char text[] = "14.310.00";
    Packet field = packet_field(P_FP, 20, 10, text, "..#...#..");
    const int keys_per_edit = 64;
    for (auto _ : state) {
        // Digits cycle 0 to 9, so the last one, i = 63, is '3'; 64 keys go into a 9-character
        // field.
        for (int i = 0; i < keys_per_edit; ++i) con.push_key(static_cast<KeyCode>('0' + i % 10));
        con.push_key(K_ENTER);
        packet_do(&field, PF_EDIT);
    }
    // 64 digits and the Enter count as 65 items per iteration, which makes the reported rate one
    // per key.
    state.SetItemsProcessed(state.iterations() * (keys_per_edit + 1));
    // The console is a local object: it must be uninstalled before it goes out of scope, or the
    // global pointer would dangle.
    console_set(nullptr);
}
BENCHMARK(BM_KeyInFrequencyField);

void BM_PulldownOpenAndClose(benchmark::State& state) {
    HeadlessConsole con;
    console_set(&con);
    screen_reset();
    keyboard_reset();
    static const char* const ITEMS[] = {"Front Panel Control", "Repeater Control",
                                        "Memory Channels",     "SnapShot File Access",
                                        "Image Update",        "Step-Tune VFO/MEM",
                                        "Copy VFO/MEM/ExM",    "Swap VFO/MEM/ExM",
                                        nullptr};
    static const MenuItems MENU{ITEMS, "[RADIO]"};
    int selection = 0;
    Packet menu = packet_menu(6, 3, &selection, &MENU);
    static const Panel ROOT{};
    Packet root = packet_panel(1, 1, &ROOT);
    for (auto _ : state) {
        // Escape waits in the queue before the menu opens, so the menu closes without further
        // input.
        con.push_key(K_ESC);
        packet_do(&root, PF_NOP);
        packet_do(&menu, PF_PULD);
    }
    state.SetItemsProcessed(state.iterations());
    console_set(nullptr);
}
BENCHMARK(BM_PulldownOpenAndClose);

}  // namespace
