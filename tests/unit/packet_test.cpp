/*
 * Runs packets through packet_do and checks the return value, the screen and the interpreter's
 * globals. A panel packet sets the origin for the packets in its lists, and its edit loop moves
 * field_index as keys end the fields. Pairs of kind and action without a handler, and fields that
 * fail, return 0 after an error line that waits for a key, so those tests must script one key for
 * each error.
 */
#include "panel/panel_actions.h"

#include <cstring>

#include "panel/field.h"
#include "panel/menu.h"
#include "panel/panel_state.h"
#include "panel_fixture.h"

namespace {

using PacketTest = PanelTest;

TEST_F(PacketTest, MissingHandlersShowTheErrorLineAndWaitForAKey) {
    static const FrameRecord frame{1, 10, 10};
    struct Case {
        uint8_t kind, action;
        const char* line;
    };
    const Case cases[] = {
        {P_BOX, PF_EDIT, "ERROR:Packet [50, 10] = [P_BOX, PF_EDIT]"},
        {0x77, PF_SHOW, "ERROR:Packet [77, 11] = [Unknown, PF_SHOW]"},
        {P_WIN, PF_PULD, "ERROR:Packet [5C, 13] = [P_WIN, PF_PULD]"},
        {P_COLOR, PF_MEDIT, "ERROR:Packet [60, 18] = [P_COLOR, PF_MEDIT]"},
        {P_FP, 0x12, "ERROR:Packet [40, 12] = [P_FP, Unknown]"},
        {P_MCP, PF_HSHOW, "ERROR:Packet [30, 15] = [P_MCP, PF_HSHOW]"},
    };
    for (const Case& c : cases) {
        screen_goto(1, 25);
        screen_write("previous text on the bottom row");
        // A marker that differs from the scripted 'x', so a read that recorded its key would show.
        last_key = 'q';
        con.push_key('x');
        Packet p{.kind = c.kind, .x = 1, .y = 1, .frame = &frame};
        EXPECT_EQ(packet_do(&p, c.action), 0) << c.line;
        std::string want = c.line;
        // Padded to the full width so that the whole bottom row is compared.
        want.resize(SCREEN_COLS, ' ');
        EXPECT_EQ(screen_row_text(25), want);
        EXPECT_EQ(con.keys_left(), 0u) << "the key was read";
        EXPECT_EQ(last_key, 'q') << "a plain read leaves last_key";
    }
}

TEST_F(PacketTest, HandledPairsReturnOne) {
    static const FrameRecord frame{1, 10, 10};
    Packet box = packet_box(2, 2, &frame);
    Packet win = packet_window(2, 2, &frame);
    Packet color = packet_color(4, 1);
    for (Packet* p : {&box, &win, &color}) EXPECT_EQ(packet_do(p, PF_NOP), 1);
    EXPECT_EQ(packet_do(&color, PF_SHOW), 1);
    EXPECT_EQ(screen_info().attr, 0x14);
    EXPECT_EQ(con.presents(), 0) << "no error line waited for a key";
}

TEST_F(PacketTest, ScreenPositionGoesThroughTheOrigin) {
    struct Case {
        uint8_t ox, oy, x, y;
        int col, row;
    };
    // Both coordinates count from 1, so the sum is less one: 20 + 6 - 1 = 25 and 11 + 3 - 1 = 13.
    // With origin 0 and position 1 the sum would be 0, and the result is held at 1.
    const Case cases[] = {{20, 11, 6, 3, 25, 13}, {0, 0, 1, 1, 1, 1}, {0, 0, 5, 7, 4, 6},
                          {1, 1, 80, 25, 80, 25}};
    for (const Case& c : cases) {
        static const Panel empty{};
        Packet panel = packet_panel(c.ox, c.oy, &empty);
        ASSERT_EQ(packet_do(&panel, PF_NOP), 1);
        Packet p = packet_label(c.x, c.y, "");
        current_packet = &p;
        ScreenPos pos = packet_screen_pos();
        EXPECT_EQ(pos.col, c.col);
        EXPECT_EQ(pos.row, c.row);
    }
}

// PF_MSHOW draws the list highlighted: the colour packet has no effect, the label gets 0x70 and
// the old attribute returns. PF_HSHOW lets the colour packet work, and 14 on 1 gives 0x1E.
TEST_F(PacketTest, ColourPacketsAreIgnoredWhileHighlighted) {
    Packet color = packet_color(14, 1);
    Packet label = packet_label(3, 2, "LBL");
    Packet* show[] = {&color, &label, nullptr};
    Panel lists{.show = show};
    Packet panel = packet_panel(1, 1, &lists);
    screen_set_attr(0x07);
    ASSERT_EQ(packet_do(&panel, PF_MSHOW), 1);
    EXPECT_EQ(screen_text(3, 2, 3), "LBL");
    EXPECT_EQ(screen_cell(3, 2).attr, 0x70);
    EXPECT_EQ(screen_info().attr, 0x07);
    ASSERT_EQ(packet_do(&panel, PF_HSHOW), 1);
    EXPECT_EQ(screen_cell(3, 2).attr, 0x1E);
    EXPECT_EQ(current_packet, &panel);
}

// Fields that take no typing: each scripted key ends the field and the loop moves.
class PanelLoopTest : public PanelTest {
protected:
    // One buffer for each field, so make_panel takes at most eight places.
    char text[8][3] = {"00", "00", "00", "00", "00", "00", "00", "00"};
    std::vector<Packet> fields;
    std::vector<Packet*> edit;
    // Static because the hook is a plain function without an object.
    static inline std::vector<int> visited;

    static int record_hook() {
        visited.push_back(field_index);
        return 0;
    }

    Packet make_panel(std::initializer_list<std::pair<int, int>> places, Panel& lists) {
        int i = 0;
        fields.clear();
        // All fields are added before their addresses are taken below, since a growing vector
        // moves its elements. A second make_panel call leaves earlier panels with stale pointers.
        for (auto [x, y] : places) fields.push_back(packet_field(P_TP, x, y, text[i++], ".."));
        edit.clear();
        for (Packet& f : fields) edit.push_back(&f);
        edit.push_back(nullptr);
        lists = Panel{.edit = edit.data(), .hook = record_hook};
        visited.clear();
        return packet_panel(1, 1, &lists);
    }

    // KEY_ABORT ends the edit loop. The hook records one index for each key before it, after the
    // move, even if the key left the field unchanged.
    std::vector<int> run(Packet& panel, std::initializer_list<KeyCode> keys) {
        visited.clear();
        for (KeyCode k : keys) con.push_key(k);
        con.push_key(KEY_ABORT);
        EXPECT_EQ(packet_do(&panel, PF_EDIT), 1);
        return visited;
    }
};

TEST_F(PanelLoopTest, NavigationKeysMoveBetweenFields) {
    Panel lists;
    // Row 1: x 5 and 30; row 2: x 18; row 3: x 2 and 40.
    Packet panel = make_panel({{5, 1}, {30, 1}, {18, 2}, {2, 3}, {40, 3}}, lists);
    struct Case {
        const char* name;
        std::initializer_list<KeyCode> keys;
        std::vector<int> visited;
    };
    // From x 18, PgUp compares x 5, 13 columns away, with x 30, 12 away, and takes x 30.
    // Ctrl+Right stops at the end of a row, while Down and Up wrap around the whole list.
    const Case cases[] = {
        {"Down and Enter wrap", {K_DOWN, K_ENTER, K_DOWN, K_DOWN, K_ENTER}, {1, 2, 3, 4, 0}},
        {"Up wraps to the last", {K_UP, K_UP}, {4, 3}},
        {"PgDn from x 5 goes to x 18", {K_PGDN}, {2}},
        {"Ctrl+Right then Ctrl+Right stays", {K_CTRL_RIGHT, K_CTRL_RIGHT}, {1, 1}},
        {"Ctrl+Left from the first stays", {K_CTRL_LEFT}, {0}},
        {"PgDn twice picks the left field on a tie", {K_PGDN, K_PGDN}, {2, 3}},
        {"PgUp from x 40 to x 18, then to the nearer x 30", {K_UP, K_PGUP, K_PGUP}, {4, 2, 1}},
        {"Home goes to the first", {K_DOWN, K_DOWN, K_HOME}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        // Each row starts from the first field, wherever the row before it ended.
        field_index = 0;
        EXPECT_EQ(run(panel, c.keys), c.visited) << c.name;
    }
}

TEST_F(PanelLoopTest, IndexVariableKeepsThePlaceBetweenEdits) {
    Panel lists;
    Packet panel = make_panel({{1, 1}, {1, 2}, {1, 3}}, lists);
    int16_t place = 2;
    // Set after the panel is built, which works because the packet points to lists; lists must
    // therefore outlive it.
    lists.index = &place;
    con.push_keys({K_UP, KEY_ABORT});
    ASSERT_EQ(packet_do(&panel, PF_EDIT), 1);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(visited.front(), 1);

    place = 9;  // stale: more than the list holds
    con.push_key(KEY_ABORT);
    ASSERT_EQ(packet_do(&panel, PF_EDIT), 1);
    EXPECT_EQ(place, 0);
}

// Both a null list and one holding just the terminator count as success. The index variable stays
// as it was, even though 4 is out of range.
TEST_F(PanelLoopTest, EmptyEditListReturnsAtOnce) {
    int16_t place = 4;
    Packet* none[] = {nullptr};
    Packet* const* lists_to_try[] = {nullptr, none};
    for (Packet* const* list : lists_to_try) {
        Panel lists{.edit = list, .index = &place};
        Packet panel = packet_panel(1, 1, &lists);
        EXPECT_EQ(packet_do(&panel, PF_EDIT), 1);
        EXPECT_EQ(place, 4);
    }
}

TEST_F(PanelLoopTest, FailingFieldReportsAtEachLevel) {
    char empty[1] = "";
    Packet bad = packet_field(P_FP, 1, 1, empty, "");
    Packet* list[] = {&bad, nullptr};
    Panel lists{.edit = list};
    Packet panel = packet_panel(1, 1, &lists);
    // The field reports first and takes 'a'; the panel then reports its own failure over it and
    // takes 'b'. The line left on screen is therefore the panel's, with kind 10.
    con.push_keys({'a', 'b'});
    EXPECT_EQ(packet_do(&panel, PF_EDIT), 0);
    EXPECT_EQ(screen_text(1, 25, 40), "ERROR:Packet [10, 10] = [P_WP, PF_EDIT]\x20");
    EXPECT_EQ(con.keys_left(), 0u) << "both levels waited for a key";
}

}  // namespace

// Work run between two keys of a running panel leaves the interpreter and the editor as they
// were: a nested run of other packets cannot break its caller.
TEST_F(PacketTest, StateScopePutsTheInterpreterBack) {
    static const Panel root{};
    Packet outer = packet_panel(5, 7, &root);
    packet_do(&outer, PF_NOP);
    std::strcpy(edit_buffer, "14.250.00");
    edit_col = 12;
    edit_row = 4;
    edit_cursor = 3;
    saved_selection = 2;
    screen_goto(9, 9);
    {
        // The scope saves on construction and restores at the closing brace, so it must come
        // before the nested packet and the overwrites.
        PanelStateScope scope;
        Packet other = packet_panel(30, 2, &root);
        packet_do(&other, PF_NOP);
        std::strcpy(edit_buffer, "other");
        edit_col = edit_row = edit_cursor = saved_selection = 0;
        screen_goto(1, 25);
    }
    EXPECT_EQ(current_packet, &outer);
    EXPECT_EQ(origin_col, 5);
    EXPECT_EQ(origin_row, 7);
    EXPECT_STREQ(edit_buffer, "14.250.00");
    EXPECT_EQ(edit_col, 12);
    EXPECT_EQ(edit_row, 4);
    EXPECT_EQ(edit_cursor, 3);
    EXPECT_EQ(saved_selection, 2);
    EXPECT_EQ(screen_cursor_col(), 9);
    EXPECT_EQ(screen_cursor_row(), 9);
}
