// Pieces of the field editor shared with the field packet handlers.
#pragma once

#include <cstdint>

// The fill character of a field kind: ' ' for the text kinds, '0' for the others.
char field_fill(uint8_t kind);

// Writes the edit buffer at screen (col, row) in the current attribute with the
// cursor hidden meanwhile; the cursor is put back where it was.
void edit_draw(int col, int row);
