/*
 * Moves through the extended memories and keeps the editable view in step with the current entry.
 * Loading replaces the view, so an edit has to be stored before exmem_prev, exmem_next or
 * exmem_is_empty is called, or it is lost.
 */
#include "memories/exmem_list_ops.h"

#include "memories/exmem_model.h"

ExMemView exmem_view{};

namespace {

constexpr int EXMEM_INDEX_DIGITS = 2;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The view's index digits := index as two digits.
void view_index_set(int index) {
    // Two digits suffice because indexes stay within 0 to 99: 7 gives "07".
    exmem_view.index_digits[0] = static_cast<char>('0' + index / 10);
    exmem_view.index_digits[1] = static_cast<char>('0' + index % 10);
    exmem_view.index_digits[EXMEM_INDEX_DIGITS] = '\0';
}

// Steps 100 times in one direction until a non-empty entry; back where it began when none is.
bool step_to_used(void (*step)()) {
    // A link is tried before any step, so scanning goes from it straight to its target.
    if (exmem_follow_link()) return true;
    const int16_t start = exmem_index;
    // The steps wrap, so the hundredth reaches the starting entry again and finds it when it is
    // the only one in use.
    for (int n = 0; n < EXMEM_COUNT; ++n) {
        step();
        if (!exmem_is_empty()) return true;
    }
    exmem_index = start;
    exmem_load_current();
    return false;
}

}  // namespace

void exmem_init() {
    exmem_index = 0;
    exmem_view.entry = *exmem_model().greeting;
    view_index_set(exmem_index);
    // This writes the greeting to entry 0, so the index and the view must be set first.
    exmem_store_current();
    for (int n = 1; n <= EXMEM_LAST; ++n) exmem_list[n] = *exmem_model().empty_entry;
}

void exmem_store_current() {
    exmem_list[exmem_index] = exmem_view.entry;
}

void exmem_load_current() {
    view_index_set(exmem_index);
    exmem_view.entry = exmem_list[exmem_index];
}

void exmem_prev() {
    exmem_index = static_cast<int16_t>(exmem_index == 0 ? EXMEM_LAST : exmem_index - 1);
    exmem_load_current();
}

void exmem_next() {
    exmem_index = static_cast<int16_t>(exmem_index == EXMEM_LAST ? 0 : exmem_index + 1);
    exmem_load_current();
}

bool exmem_is_empty() {
    exmem_load_current();
    return exmem_view.entry.comment[0] == EXMEM_EMPTY_MARK;
}

bool exmem_follow_link() {
    const char* comment = exmem_list[exmem_index].comment;
    if (comment[0] != EXMEM_LINK_MARK || !is_digit(comment[1])) return false;
    int target = 0;
    // Stopping once the number passes 99 keeps a long row of digits from overflowing: ^1234 ends
    // at 123 and is refused, while ^07 leads to entry 7.
    for (const char* c = comment + 1; is_digit(*c) && target <= EXMEM_LAST; ++c)
        target = target * 10 + (*c - '0');
    if (target > EXMEM_LAST) return false;
    exmem_index = static_cast<int16_t>(target);
    return true;
}

bool exmem_prev_used() {
    return step_to_used(exmem_prev);
}
bool exmem_next_used() {
    return step_to_used(exmem_next);
}
