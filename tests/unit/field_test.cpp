/*
 * Checks how a field packet is loaded, shown, edited and stored, and how hex text is packed into
 * bytes. PF_NOP loads the field's text and mask into the shared edit_buffer and edit_mask, PF_SHOW
 * also draws the text, and PF_EDIT takes keys until one ends the edit. The text goes back to the
 * field at that point, and the key is left in last_key. Keys come from a scripted console, so they
 * must be queued before the edit starts; a wait without one throws.
 */
#include "panel/field.h"

#include <cstring>
#include <string>
#include <vector>

#include "panel/handlers.h"
#include "panel_fixture.h"

namespace {

constexpr int FIELD_X = 10, FIELD_Y = 5;  // origin (1, 1): the packet's screen position
constexpr uint8_t EDIT_ATTR = 0x70;

// The packet points at the text member, so what an edit stores is read there. The edit buffers,
// last_key and the origin are globals shared with the code under test.
class FieldTest : public PanelTest {
  protected:
    char text[128] = {};
    Packet field{};

    void SetUp() override {
        PanelTest::SetUp();
        // With the origin at (1, 1) a packet's position equals its screen position; tests that
        // need another origin set it after this.
        origin_col = origin_row = 1;
    }

    Packet* make(uint8_t kind, const char* initial, const char* mask) {
        // strncpy fills the rest with zeros, so nothing of a longer text from an earlier case
        // remains, and the last byte stays the terminator.
        std::strncpy(text, initial, sizeof text - 1);
        field = packet_field(kind, FIELD_X, FIELD_Y, text, mask);
        return &field;
    }

    // Edits the field with the keys; returns what packet_do returned.
    int edit(const std::vector<KeyCode>& keys) {
        // Keys are added behind those already queued; a loop over cases has to see to it that none
        // are left over.
        for (KeyCode k : keys) con.push_key(k);
        return packet_do(&field, PF_EDIT);
    }

    // Runs the keys without an ending key: the script runs out mid-edit and the
    // field is left as it is on the screen while being edited.
    void edit_until_keys_run_out(const std::vector<KeyCode>& keys) {
        for (KeyCode k : keys) con.push_key(k);
        // The exception leaves the edit before anything is stored or redrawn, which is what lets a
        // test look at the screen in mid-edit.
        EXPECT_THROW(packet_do(&field, PF_EDIT), HeadlessKeysExhausted);
    }

    // Every cell of the field shows `want` in the attribute `attr`.
    static void expect_cells(const std::string& want, uint8_t attr, const char* why) {
        EXPECT_EQ(screen_text(FIELD_X, FIELD_Y, static_cast<int>(want.size())), want) << why;
        // The attribute is checked cell by cell, since the text comparison says nothing about it.
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(screen_cell(FIELD_X + static_cast<int>(i), FIELD_Y).attr, attr)
                << why << " at offset " << i;
    }
};

struct EditCase {
    const char* name;
    uint8_t kind;
    const char* text;
    const char* mask;
    std::vector<KeyCode> keys;
    const char* want;  // the field's text afterwards
    KeyCode end_key;   // last_key afterwards
    // An offset into the text from 0, fixed positions counted. Typing at the last editable
    // position leaves it there.
    int cursor;        // edit_cursor when the edit ended
};

// '.' marks an editable position and '#' a fixed one, here the two dots at offsets 2 and 6. Typing
// 1 and 4 into "07.310.00" writes offsets 0 and 1 and moves on to 3. Ctrl+Y after three steps
// right stands at offset 4 and zeroes 4, 5, 7 and 8, which turns "14.310.00" into "14.300.00".
const char* const F = "..#...#..";  // the frequency mask
constexpr KeyCode L = K_LEFT, R = K_RIGHT;

// clang-format off
const EditCase EDIT_CASES[] = {
    // Frequency fields: digits overwrite, fixed positions are skipped.
    {"digits skip the dot", P_FP, "07.310.00", F, {'1', '4', 13}, "14.310.00", 13, 3},
    {"left skips the dot", P_FP, "07.310.00", F, {'1', '4', L, 13}, "14.310.00", 13, 1},
    {"left at the start stays", P_FP, "07.310.00", F, {L, 13}, "07.310.00", 13, 0},
    {"right at the end stays", P_FP, "07.310.00", F, {R, R, R, R, R, R, R, R, 13},
     "07.310.00", 13, 8},
    {"digits stop at the last position", P_FP, "07.310.00", F,
     {'1', '2', '3', '4', '5', '6', '7', '8', '9', 13}, "12.345.69", 13, 8},
    {"Ctrl+C fills with zeros", P_FP, "14.310.00", F, {'5', '5', K_CTRL_C, 13},
     "00.000.00", 13, 0},
    {"Ctrl+Y clears from the cursor", P_FP, "14.310.00", F, {R, R, R, K_CTRL_Y, 13},
     "14.300.00", 13, 4},
    {"Ctrl+D, Tab and Del do nothing", P_FP, "14.310.00", F, {R, K_CTRL_D, K_TAB, K_DEL, 13},
     "14.310.00", 13, 1},
    {"letters are ignored", P_FP, "14.310.00", F, {'x', 'A', ' ', 13}, "14.310.00", 13, 0},
    {"Ins and Backspace are ignored", P_FP, "14.310.00", F, {R, K_INS, K_BACKSPACE, 13},
     "14.310.00", 13, 1},
    // The separator jump: a key found in the text moves to the group after it.
    {"dot jumps to the kHz group", P_FP, "14.310.00", F, {'.', '5', 13}, "14.510.00", 13, 4},
    {"dot from mid group", P_FP, "14.310.00", F, {R, R, R, '.', 13}, "14.310.00", 13, 7},
    {"dot from the last group wraps", P_FP, "14.310.00", F, {'.', '.', '.', '9', 13},
     "94.310.00", 13, 1},
    {"wrap from the end of the last group", P_FP, "14.310.00", F, {'.', '.', R, '.', 13},
     "14.310.00", 13, 0},
    {"a separator not in the text stays", P_FP, "14.310.00", F, {'.', ',', '-', 13},
     "14.310.00", 13, 3},
    {"separator at the end of the text has no group", P_NP, "12-", "..#", {R, '-', 13},
     "12-", 13, 1},
    // Number and hex fields.
    {"two-digit number", P_NP, "00", "..", {'4', '2', 13}, "42", 13, 1},
    {"third digit overwrites the last", P_NP, "00", "..", {'4', '2', '7', 13}, "47", 13, 1},
    {"hex stored upper case", P_HP, "00", "..", {'a', 'f', 13}, "AF", 13, 1},
    {"hex takes digits and capitals", P_HP, "0000", "....", {'9', 'C', 'g', 'G', 13},
     "9C00", 13, 2},
    {"hex separator jump", P_HP, "00:00", "..#..", {':', 'b', 13}, "00:B0", 13, 4},
    // A field that takes no typing.
    {"typing ignored", P_TP, "12", "..", {'3', 'a', 13}, "12", 13, 0},
    {"moves and Ctrl+C still work", P_TP, "12", "..", {R, K_CTRL_C, 13}, "00", 13, 0},
    // Text with fixed positions.
    {"fixed positions skipped", P_RSP, "AB-CD", "..#..", {'1', '2', '3', 13}, "12-3D", 13, 4},
    {"no Ins or Del", P_RSP, "AB-CD", "..#..", {K_INS, K_DEL, K_BACKSPACE, 13}, "AB-CD", 13, 0},
    {"Ctrl+C blanks only editable positions", P_RSP, "AB-CD", "..#..", {K_CTRL_C, 13},
     "  -  ", 13, 0},
    {"fixed leading position", P_RSP, "#AB", "#..", {'x', 13}, "#xB", 13, 2},
    {"a shorter mask leaves the tail editable", P_RSP, "AB-CD", "..#", {'1', '2', '3', 13},
     "12-3D", 13, 4},
    // Plain text: every position editable, the packet's mask ignored.
    {"Ins at the start", P_USP, "RADIO.SNP   ", "############", {K_INS, 13},
     " RADIO.SNP  ", 13, 0},
    {"Ins then Del restores", P_USP, "RADIO.SNP   ", nullptr, {K_INS, K_DEL, 13},
     "RADIO.SNP   ", 13, 0},
    {"the dot is editable", P_USP, "RADIO.SNP", nullptr, {R, R, R, R, R, '_', 13},
     "RADIO_SNP", 13, 6},
    {"Del at the last position", P_USP, "ABC", nullptr, {R, R, K_DEL, 13}, "AB ", 13, 2},
    {"Ins at the last position", P_USP, "ABC", nullptr, {R, R, K_INS, 13}, "AB ", 13, 2},
    {"Backspace at the start does nothing", P_USP, "ABC", nullptr, {K_BACKSPACE, 13},
     "ABC", 13, 0},
    {"Backspace deletes before the cursor", P_USP, "ABCD", nullptr, {R, R, K_BACKSPACE, 13},
     "ACD ", 13, 1},
    {"Backspace at the end", P_USP, "ABC", nullptr, {R, R, K_BACKSPACE, 13}, "AC ", 13, 1},
    {"typing overwrites", P_USP, "ab", nullptr, {'x', 'y', 'z', 13}, "xz", 13, 1},
    {"non-printable keys ignored", P_USP, "ab", nullptr, {127, K_F1, K_END, 13}, "ab", 13, 0},
    {"Ctrl+C blanks all", P_USP, "ABCD", nullptr, {R, K_CTRL_C, 13}, "    ", 13, 0},
    {"Ctrl+Y blanks the tail", P_USP, "ABCDE", nullptr, {R, R, K_CTRL_Y, 13}, "AB   ", 13, 2},
    // Esc discards; Alt+key types its character, then the synthetic Enter ends the edit.
    {"Esc restores after changes", P_FP, "14.310.00", F, {'9', '9', K_CTRL_C, 27},
     "14.310.00", 27, 0},
    {"Esc in a text field", P_USP, "ABC", nullptr, {K_INS, 'x', K_DEL, 27}, "ABC", 27, 1},
    {"Alt+letter types and ends", P_USP, "xyz", nullptr, {key_alt('a')}, "Ayz", 13, 1},
    {"Alt+digit in a number field", P_NP, "00", "..", {key_alt('5')}, "50", 13, 1},
    {"Alt+letter in a frequency field only ends", P_FP, "14.310.00", F, {key_alt('q')},
     "14.310.00", 13, 0},
};
// clang-format on

TEST_F(FieldTest, KeysGiveTextLastKeyAndCursor) {
    for (const EditCase& c : EDIT_CASES) {
        // Keyboard state and leftover keys are dropped first, so a case that fails does not upset
        // the ones after it.
        keyboard_reset();
        con.clear_script();
        make(c.kind, c.text, c.mask);
        // Esc also returns 1: the result tells that the edit ran, and last_key tells how it ended.
        EXPECT_EQ(edit(c.keys), 1) << c.name;
        EXPECT_STREQ(text, c.want) << c.name;
        EXPECT_EQ(last_key, c.end_key) << c.name;
        EXPECT_EQ(edit_cursor, c.cursor) << c.name;
        // The edit must read up to its ending key and no further; none of the scripts holds a key
        // beyond it.
        EXPECT_EQ(con.keys_left(), 0u) << c.name;
        // Editing keeps the length. Ins pushes the last character out and Del brings in a blank at
        // the end, so "ABCD" becomes "ACD " when the B is deleted.
        EXPECT_EQ(std::strlen(edit_buffer), std::strlen(c.text)) << c.name;
    }
}

TEST_F(FieldTest, EndingKeysStoreAndAreLeftInLastKey) {
    // Unlike Left and Right, which move within the field, these leave it, and the caller reads
    // from last_key where to go. Home is among them; End is not and is ignored by the edit.
    const KeyCode ending[] = {13,       K_UP,   K_DOWN, K_CTRL_LEFT, K_CTRL_RIGHT,
                              K_CTRL_W, K_HOME, K_PGUP, K_PGDN};
    for (KeyCode key : ending) {
        keyboard_reset();
        make(P_FP, "14.310.00", F);
        EXPECT_EQ(edit({'2', key}), 1) << key;
        EXPECT_STREQ(text, "24.310.00") << key;
        EXPECT_EQ(last_key, key) << key;
    }
}

// The memory of an Esc outlasts the edit it ended, so the keyboard is not reset between these
// calls. The sequence 27, KEY_ABORT, 27 shows that the abort uses that memory up.
TEST_F(FieldTest, EscThenEscAborts) {
    make(P_FP, "14.310.00", F);
    EXPECT_EQ(edit({'9', 27}), 1);
    EXPECT_EQ(last_key, 27);
    EXPECT_STREQ(text, "14.310.00");
    // The panel loop edits the same field again; the second Esc in a row aborts.
    EXPECT_EQ(edit({27}), 1);
    EXPECT_EQ(last_key, KEY_ABORT);
    EXPECT_STREQ(text, "14.310.00");
    // A third Esc is a plain Esc again.
    EXPECT_EQ(edit({27}), 1);
    EXPECT_EQ(last_key, 27);
}

TEST_F(FieldTest, ShownReversedWhileEditingAndNormalAfter) {
    make(P_FP, "07.310.00", F);
    // Two digits typed and no ending key: the screen and edit_buffer have moved on while the field
    // still holds its old text. The cursor is at offset 3, past the fixed dot.
    edit_until_keys_run_out({'1', '4'});
    expect_cells("14.310.00", EDIT_ATTR, "while editing");
    EXPECT_EQ(screen_cursor_col(), FIELD_X + 3);
    EXPECT_EQ(screen_cursor_row(), FIELD_Y);
    EXPECT_EQ(edit_col, FIELD_X);
    EXPECT_EQ(edit_row, FIELD_Y);
    EXPECT_STREQ(text, "07.310.00") << "stored only by an ending key";
    EXPECT_TRUE(screen_cursor_visible());

    // The edit above was abandoned by an exception, so keyboard and field start afresh here.
    keyboard_reset();
    make(P_FP, "07.310.00", F);
    // An attribute unlike both the editing and the normal one. The edit does not bring it back:
    // field and current attribute end up normal, whereas a plain show keeps the current one.
    screen_set_attr(0x1E);
    EXPECT_EQ(edit({'1', '4', 13}), 1);
    expect_cells("14.310.00", ATTR_NORMAL_DEFAULT, "after the edit");
    EXPECT_EQ(screen_info().attr, ATTR_NORMAL_DEFAULT);
    EXPECT_EQ(screen_cell(FIELD_X - 1, FIELD_Y).attr, ATTR_NORMAL_DEFAULT) << "nothing before";
    EXPECT_EQ(screen_cell(FIELD_X + 9, FIELD_Y).ch, ' ') << "nothing after";
    // The cursor shown for the edit has been given up again, so the depth is back at 0.
    EXPECT_EQ(cursor_depth, 0);
}

TEST_F(FieldTest, EscShowsTheRestoredText) {
    make(P_USP, "ABC", nullptr);
    EXPECT_EQ(edit({'x', 'y', 27}), 1);
    // Esc has to redraw as well as restore; otherwise "xyC" would stay on the screen above an
    // unchanged text.
    expect_cells("ABC", ATTR_NORMAL_DEFAULT, "after Esc");
}

TEST_F(FieldTest, PositionFollowsThePanelOrigin) {
    // The field's place is origin plus position minus 1: 20 + 6 - 1 = 25 and 11 + 3 - 1 = 13.
    // After one digit the cursor stands at column 26.
    origin_col = 20;
    origin_row = 11;
    make(P_NP, "00", "..");
    field.x = 6;
    field.y = 3;
    edit_until_keys_run_out({'7'});
    EXPECT_EQ(screen_text(25, 13, 2), "70");
    EXPECT_EQ(screen_cursor_col(), 26);
    EXPECT_EQ(screen_cursor_row(), 13);
}

TEST_F(FieldTest, ShowWritesInTheCurrentAttributeAndKeepsTheCursor) {
    make(P_FP, "14.310.00", F);
    screen_goto(3, 20);
    screen_set_attr(0x1E);
    EXPECT_EQ(packet_do(&field, PF_SHOW), 1);
    expect_cells("14.310.00", 0x1E, "shown");
    EXPECT_EQ(screen_cursor_col(), 3);
    EXPECT_EQ(screen_cursor_row(), 20);
    EXPECT_EQ(screen_info().attr, 0x1E);
    // Showing goes through the shared buffer, so afterwards it holds this field's text and not
    // what was there before.
    EXPECT_STREQ(edit_buffer, "14.310.00");
    EXPECT_EQ(cursor_depth, 0);
}

// Field texts are data: CR, LF, BS and BEL are cells like any other byte.
TEST_F(FieldTest, ShowDrawsControlBytesAsCells) {
    // Twelve bytes without a zero, since make takes a C string and would stop there.
    const std::string controls = "a\rb\nc\bd\ae\x01\x1b\x7f";
    make(P_USP, controls.c_str(), nullptr);
    const std::vector<Cell> before = screen_cells();
    EXPECT_EQ(packet_do(&field, PF_SHOW), 1);
    expect_cells(controls, ATTR_NORMAL_DEFAULT, "shown");
    // The field's cells are overwritten with a blank taken from the first cell, which lies outside
    // the field. The whole screen must then equal the earlier copy, so a line feed or backspace
    // acted on instead of drawn would show up elsewhere.
    std::vector<Cell> rest = screen_cells();
    for (size_t i = 0; i < controls.size(); ++i)
        rest[(FIELD_Y - 1) * SCREEN_COLS + FIELD_X - 1 + i] = before[0];
    EXPECT_EQ(rest, before);  // nothing else drawn
}

TEST_F(FieldTest, ShowDrawsALabel) {
    Packet label = packet_label(FIELD_X, FIELD_Y, "Press a key to continue.");
    EXPECT_EQ(packet_do(&label, PF_SHOW), 1);
    expect_cells("Press a key to continue.", ATTR_NORMAL_DEFAULT, "label");
}

TEST_F(FieldTest, LoadFillsBufferAndMaskWithoutDrawing) {
    const std::vector<Cell> before = screen_cells();
    make(P_RSP, "AB-CD", "..#..");
    // PF_NOP prepares the buffers and leaves the screen alone; the tests below use it to load a
    // field without editing it.
    EXPECT_EQ(packet_do(&field, PF_NOP), 1);
    EXPECT_STREQ(edit_buffer, "AB-CD");
    EXPECT_STREQ(edit_mask, "..#..");
    EXPECT_EQ(edit_buffer[EDIT_MAX], '\0');
    EXPECT_TRUE(screen_cells() == before);
}

TEST_F(FieldTest, PlainTextGetsTheAllEditableMask) {
    make(P_USP, "AB", "##");
    EXPECT_EQ(packet_do(&field, PF_NOP), 1);
    // The packet itself is changed: its own mask "##", which would leave no editable position, is
    // replaced by the shared plain one.
    EXPECT_EQ(field.mask, plain_mask);
    EXPECT_EQ(std::string(plain_mask), std::string(EDIT_MAX, '.'));
    EXPECT_EQ(std::string(edit_mask), std::string(EDIT_MAX, '.'));
}

TEST_F(FieldTest, LoadPadsWithTerminatorsAndCutsAt79) {
    // Old contents that must be gone after the load. The check runs up to index EDIT_MAX, so the
    // buffer has one place more than the longest text, for the terminator.
    std::memset(edit_buffer, 'z', EDIT_MAX);
    edit_load("abc", "..#");
    EXPECT_STREQ(edit_buffer, "abc");
    for (int i = 3; i <= EDIT_MAX; ++i) EXPECT_EQ(edit_buffer[i], '\0') << i;
    EXPECT_STREQ(edit_mask, "..#");

    const std::string wide(100, 'w');
    // A text longer than the buffer is cut to EDIT_MAX characters, and a null mask loads as an
    // empty one.
    edit_load(wide.c_str(), nullptr);
    EXPECT_EQ(std::string(edit_buffer), std::string(EDIT_MAX, 'w'));
    EXPECT_EQ(edit_mask[0], '\0');
}

TEST_F(FieldTest, StoreNeverWritesPastTheFieldNorTheBuffer) {
    // The field is longer than the buffer, so the edit sees just its front part. Storing must
    // change the first character and leave the tail beyond the buffer as it was.
    std::string wide(100, 'w');
    make(P_USP, wide.c_str(), nullptr);
    EXPECT_EQ(edit({'x', 13}), 1);
    EXPECT_EQ(std::string(text), "x" + std::string(99, 'w'));

    make(P_USP, "short", nullptr);
    EXPECT_EQ(packet_do(&field, PF_NOP), 1);
    // The buffer is made longer than the five characters of the field. The store cuts it to "much
    // ", in the buffer as well as in the field, so the text beyond the field's length is not
    // touched.
    std::strcpy(edit_buffer, "much longer");
    edit_store();
    EXPECT_STREQ(text, "much ");
    EXPECT_STREQ(edit_buffer, "much ");
}

TEST_F(FieldTest, FieldWithoutEditablePositionReportsAnError) {
    struct Case {
        const char* name;
        uint8_t kind;
        const char* text;
        const char* mask;
        const char* line;
    };
    const Case cases[] = {
        {"all fixed", P_FP, "1.2", "###", "ERROR:Packet [40, 10] = [P_FP, PF_EDIT]"},
        {"empty text", P_NP, "", "", "ERROR:Packet [44, 10] = [P_NP, PF_EDIT]"},
        {"empty plain text", P_USP, "", nullptr, "ERROR:Packet [20, 10] = [P_USP, PF_EDIT]"},
    };
    for (const Case& c : cases) {
        screen_reset();
        keyboard_reset();
        make(c.kind, c.text, c.mask);
        con.push_key('k');  // the key the error line waits for
        EXPECT_EQ(packet_do(&field, PF_EDIT), 0) << c.name;
        EXPECT_EQ(screen_text(1, 25, static_cast<int>(std::strlen(c.line))), c.line) << c.name;
        // The key that dismisses the error line is not passed on: a caller looking at last_key
        // finds 0 and not 'k'.
        EXPECT_EQ(last_key, 0) << c.name;
        EXPECT_STREQ(text, c.text) << c.name;
    }
    make(P_RSP, "--", "##");
    EXPECT_EQ(packet_do(&field, PF_NOP), 1);
    // Calling field_edit directly goes round packet_do, so the packet it works on is set by hand.
    current_packet = &field;
    // With no key queued a wait would throw, so returning 0 shows that the refusal comes before a
    // key is read.
    EXPECT_EQ(field_edit(' ', 1, 1), 0);
    EXPECT_EQ(con.keys_left(), 0u);
}

TEST_F(FieldTest, LabelCannotBeEdited) {
    Packet label = packet_label(FIELD_X, FIELD_Y, "label");
    // Answers the wait of the error line. The label is reported as P_USP, the same kind as a plain
    // text field.
    con.push_key('k');
    EXPECT_EQ(packet_do(&label, PF_EDIT), 0);
    EXPECT_EQ(screen_text(1, 25, 40), "ERROR:Packet [20, 10] = [P_USP, PF_EDIT]");
}

// Digits are taken in order, the first of a pair in the high half, and other characters are
// skipped. "+12.345.67" has seven digits, so the last byte gets 7 and a zero: 0x70.
TEST_F(FieldTest, HexPackTakesDigitPairs) {
    struct Case {
        const char* text;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"14.310.00", {0x14, 0x31, 0x00, 0x00}},
        {"+12.345.67", {0x12, 0x34, 0x56, 0x70}},
        {"ab:CD", {0xAB, 0xCD}},
        {"7", {0x70}},
    };
    for (const Case& c : cases) {
        // The 0xEE filling shows where packing stopped: the byte behind the last digit must still
        // hold it.
        std::memset(hex_bytes, 0xEE, sizeof hex_bytes);
        edit_load(c.text, nullptr);
        hex_pack();
        for (size_t k = 0; k < c.bytes.size(); ++k)
            EXPECT_EQ(hex_bytes[k], c.bytes[k]) << c.text << " byte " << k;
        EXPECT_EQ(hex_bytes[c.bytes.size()], 0xEE) << c.text << ": nothing past the digits";
    }
}

TEST_F(FieldTest, HexPositionsListTheDigitOffsets) {
    edit_load("+00.000.00", nullptr);
    hex_pack();
    // In "+00.000.00" the sign is at offset 0 and the dots at 3 and 7, which leaves 1, 2, 4, 5, 6,
    // 8 and 9 for digits. 0xFF ends the list.
    const uint8_t want[] = {1, 2, 4, 5, 6, 8, 9, 0xFF};
    for (size_t i = 0; i < sizeof want; ++i) EXPECT_EQ(hex_positions[i], want[i]) << i;
}

TEST_F(FieldTest, HexUnpackKeepsSignsAndDots) {
    edit_load("+00.000.00", nullptr);
    // Eight half bytes for seven places: 0 1 2 3 4 5 6 are written and the final zero has no
    // place. No hex_pack runs first, so the places come from the loaded text.
    const uint8_t bytes[] = {0x01, 0x23, 0x45, 0x60};
    std::memcpy(hex_bytes, bytes, sizeof bytes);
    hex_unpack();
    EXPECT_STREQ(edit_buffer, "+01.234.56");

    edit_load("ab-cd", nullptr);
    // Unpacking writes capitals, whatever case the loaded text had.
    hex_bytes[0] = 0x9f;
    hex_bytes[1] = 0x0e;
    hex_unpack();
    EXPECT_STREQ(edit_buffer, "9F-0E");
}

TEST_F(FieldTest, HexRoundTrip) {
    for (const char* t : {"14.310.00", "+12.345.67", "-99.999.99", "00.000.00", "DEAD.BEEF"}) {
        edit_load(t, nullptr);
        hex_pack();
        // The digits are wiped between packing and unpacking, so what comes back can only be from
        // hex_bytes. The sample texts use capitals, as lower case would not return unchanged.
        for (int i = 0; edit_buffer[i]; ++i)
            if (edit_buffer[i] != '.' && edit_buffer[i] != '+' && edit_buffer[i] != '-')
                edit_buffer[i] = '0';
        hex_unpack();
        EXPECT_STREQ(edit_buffer, t);
    }
}

}  // namespace
