// The marker column of the radio frames: an arrow on the row the radio uses, the box line on
// the others.
#pragma once

// Rows first_row.. of column 1, one per entry of count: the arrow on row first_row + current
// (highlighted when lit), the vertical line elsewhere. Drawn in high intensity.
void frame_marks_draw(int first_row, int count, int current, bool lit);
