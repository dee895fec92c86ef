/*
 * Reads and writes file text held in memory. A scan walks its format and moves one shared
 * position, pos_, through the input; each conversion reports a Step, and anything but DONE ends
 * the loop. Conversions that store text first check that the width leaves room for the terminator.
 * The position never passes the end of the text, which the substr calls rely on.
 */
#include "memories/snapshot_text.h"

#include <climits>
#include <cstdarg>
#include <cstdio>

namespace {

// White space as the C locale's isspace has it.
bool is_space(char c) {
    // The range from tab to CR takes in LF, VT and FF; the end-of-file byte 0x1A lies outside it
    // and is not skipped.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char QUOTE = '\'';

}  // namespace

void FileScan::skip_space() {
    while (!at_end() && is_space(text_[pos_])) ++pos_;
}

// A width of 0 means as much as the array holds. A longer word is split: %8s on "SnapShotX" stores
// "SnapShot" and leaves "X" for the next directive.
FileScan::Step FileScan::convert_word(size_t width, const ScanTarget& target) {
    if (width == 0) width = target.size - 1;
    if (width >= target.size) return Step::MISMATCH;
    skip_space();
    if (at_end()) return Step::INPUT_END;
    char* out = static_cast<char*>(target.place);
    size_t n = 0;
    while (n < width && !at_end() && !is_space(text_[pos_])) out[n++] = text_[pos_++];
    out[n] = '\0';
    return Step::DONE;
}

FileScan::Step FileScan::convert_int(const ScanTarget& target) {
    skip_space();
    if (at_end()) return Step::INPUT_END;
    const bool negative = text_[pos_] == '-';
    if (text_[pos_] == '-' || text_[pos_] == '+') ++pos_;
    if (at_end()) return Step::INPUT_END;
    if (!is_digit(text_[pos_])) return Step::MISMATCH;
    // Counted one past INT_MAX so that INT_MIN is reached; larger magnitudes stop there.
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; !at_end() && is_digit(text_[pos_]); ++pos_) {
        magnitude = magnitude * 10 + (text_[pos_] - '0');
        // Clamping at each digit keeps the product small, so a digit run of any length cannot
        // overflow magnitude.
        if (magnitude > limit) magnitude = limit;
    }
    // "2147483648" gives 2147483647, while "-2147483648" is kept exactly.
    const long long value = negative ? -magnitude : (magnitude > INT_MAX ? INT_MAX : magnitude);
    *static_cast<int*>(target.place) = static_cast<int>(value);
    return Step::DONE;
}

namespace {

// A text byte as a field keeps it: controls (NUL, ESC, BEL, BS, DEL ...) become blanks, so that
// they never reach a screen or a saved file; CP437 bytes from 0x80 stay.
char text_byte(char c) {
    // Without the cast, bytes from 0x80 would be negative where char is signed and would turn into
    // blanks.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F ? ' ' : c;
}

}  // namespace

FileScan::Step FileScan::convert_chars(size_t width, const ScanTarget& target) {
    if (width == 0) width = target.size - 1;
    if (width >= target.size) return Step::MISMATCH;
    const std::string_view chars = text_.substr(pos_, width);
    const size_t line_end = chars.find_first_of("\r\n");
    // Tested before the length, so "ab" and a line end under %5c is a mismatch, not the end of the
    // input, and the position stays.
    if (line_end != std::string_view::npos) return Step::MISMATCH;
    if (chars.size() < width) {
        pos_ = text_.size();
        return Step::INPUT_END;
    }
    char* out = static_cast<char*>(target.place);
    for (size_t n = 0; n < width; ++n) out[n] = text_byte(chars[n]);
    out[width] = '\0';
    pos_ += width;
    return Step::DONE;
}

FileScan::Step FileScan::convert_quoted(size_t width, const ScanTarget& target) {
    if (width == 0) width = target.size - 1;
    if (width >= target.size) return Step::MISMATCH;
    if (at_end()) return Step::INPUT_END;
    if (text_[pos_] != QUOTE) return Step::MISMATCH;
    const std::string_view rest = text_.substr(pos_ + 1);
    const size_t line_end = rest.find_first_of("\r\n");
    const size_t close = rest.substr(0, line_end).rfind(QUOTE);
    const bool closes_input = close != std::string_view::npos && close + 1 == rest.size();
    // With no line end, only a quote as the very last byte closes the text. Otherwise 'it's cut
    // off after the s would pass as the text "it".
    if (line_end == std::string_view::npos && !closes_input) {  // cut short
        pos_ = text_.size();
        return Step::INPUT_END;
    }
    if (close == std::string_view::npos) return Step::MISMATCH;
    char* out = static_cast<char*>(target.place);
    for (size_t n = 0; n < width; ++n) out[n] = n < close ? text_byte(rest[n]) : ' ';
    out[width] = '\0';
    // Steps over both quotes and the whole text, even where the width cut what was stored: 'it's'
    // has close 4 and moves 6.
    pos_ += close + 2;
    return Step::DONE;
}

FileScan::Step FileScan::convert(char directive, size_t width, const ScanTarget& target) {
    switch (directive) {
        case 's':
            return target.kind == ScanTarget::WORD ? convert_word(width, target) : Step::MISMATCH;
        case 'd':
            return target.kind == ScanTarget::INT ? convert_int(target) : Step::MISMATCH;
        case 'q':
            return target.kind == ScanTarget::QUOTED ? convert_quoted(width, target)
                                                     : Step::MISMATCH;
        case 'c':
            return target.kind == ScanTarget::CHARS ? convert_chars(width, target)
                                                    : Step::MISMATCH;
        default:
            return Step::MISMATCH;
    }
}

int FileScan::line() const {
    int line = 1;
    // CR LF counts once, at its LF. The count starts from the beginning of the text at each call.
    for (size_t i = 0; i < pos_; ++i)
        if (text_[i] == '\n' ||
            (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n')))
            ++line;
    return line;
}

int FileScan::scan(const char* format, std::initializer_list<ScanTarget> targets) {
    const ScanTarget* target = targets.begin();
    int stored = 0;
    Step step = Step::DONE;
    for (const char* f = format; *f != '\0' && step == Step::DONE; ++f) {
        if (is_space(*f)) {
            skip_space();
        } else if (*f == '%') {
            size_t width = 0;
            while (is_digit(f[1])) width = width * 10 + static_cast<size_t>(*++f - '0');
            // Leaving here keeps step at DONE, so the result is the count so far, 0 included, and
            // not SCAN_EOF.
            if (*++f == '\0' || target == targets.end()) break;
            step = convert(*f, width, *target++);
            if (step == Step::DONE) ++stored;
        } else if (at_end()) {
            step = Step::INPUT_END;
        } else if (text_[pos_] == *f) {
            ++pos_;
        } else {
            step = Step::MISMATCH;
        }
    }
    // A literal that fails after the last value does not lower the count: "%d;" on "5" still
    // returns 1.
    return step == Step::INPUT_END && stored == 0 ? SCAN_EOF : stored;
}

void file_print(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring call uses up args, so the writing call needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        const size_t start = out.size();
        // The extra byte takes vsnprintf's terminator and is dropped again below. Growing out may
        // move its buffer, so no argument may point into it.
        out.resize(start + static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data() + start, static_cast<size_t>(n) + 1, format, again);
        out.resize(start + static_cast<size_t>(n));
    }
    va_end(again);
}
