// The text of SnapShot and ExMem files in memory: printf-style writing, and a reader that takes
// the scanf directives these files are read with and a quoted text, never past the end of its
// buffer.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// What FileScan::scan returns when the input ends before the first value is stored.
constexpr int SCAN_EOF = -1;

// Where one conversion of a scan stores its value.
struct ScanTarget {
    enum Kind { WORD, INT, QUOTED, CHARS };
    Kind kind;
    void* place;
    size_t size;  // bytes at place
};

// %Ns: up to N non-blank characters and a terminator; N + 1 must fit in the array.
template <size_t N>
ScanTarget scan_word(char (&text)[N]) {
    return {ScanTarget::WORD, text, N};
}
// %d
inline ScanTarget scan_int(int* value) {
    return {ScanTarget::INT, value, sizeof *value};
}
// %Nq: a text in single quotes on one line, from the opening quote to the last quote before
// the line end (CR or LF), so quotes inside it are kept; on a last line without a line end the
// closing quote must end the input. Stored as exactly N characters and a terminator: a shorter
// text padded with blanks, a longer one cut, a NUL (which would end it early) made a blank.
// N + 1 must fit in the array.
template <size_t N>
ScanTarget scan_quoted(char (&text)[N]) {
    return {ScanTarget::QUOTED, text, N};
}

// %Nc: exactly N characters of one line, blanks included, and a terminator; a line end or the
// end of the input among them fails the scan. A NUL is stored as a blank. N + 1 must fit.
template <size_t N>
ScanTarget scan_chars(char (&text)[N]) {
    return {ScanTarget::CHARS, text, N};
}

class FileScan {
public:
    explicit FileScan(std::string_view text) : text_(text) {}

    // Reads as fscanf with this format would and returns the number of values stored, or
    // SCAN_EOF when the input ended before the first one. Directives: white space in the format
    // skips any white space of the input; %Ns, %d, %Nq and %Nc take the targets in order; any other
    // character must match the input, which stays unread where it does not. The scan stops at
    // the first directive that fails, leaving the targets not reached as they were. A %d beyond
    // the range of int stores the nearest int. A directive whose target is missing, of another
    // kind or too small ends the scan there. A %Nq without its closing quote fails as a mismatch
    // when a line end comes first and as the end of the input otherwise.
    int scan(const char* format, std::initializer_list<ScanTarget> targets);

    size_t position() const { return pos_; }
    bool at_end() const { return pos_ >= text_.size(); }
    // The line the next scan starts on, 1 the first; a line ends at LF, or at a CR not before LF.
    int line() const;

private:
    enum class Step { DONE, MISMATCH, INPUT_END };

    void skip_space();
    Step convert(char directive, size_t width, const ScanTarget& target);
    Step convert_word(size_t width, const ScanTarget& target);
    Step convert_int(const ScanTarget& target);
    Step convert_quoted(size_t width, const ScanTarget& target);
    Step convert_chars(size_t width, const ScanTarget& target);

    std::string_view text_;
    size_t pos_ = 0;
};

// Appends the printf-formatted text to out.
void file_print(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
