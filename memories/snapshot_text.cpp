#include "memories/snapshot_text.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// White space as the C locale's isspace has it.
bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void FileScan::skip_space() {
    while (!at_end() && is_space(text_[pos_])) ++pos_;
}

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
        if (magnitude > limit) magnitude = limit;
    }
    const long long value = negative ? -magnitude : (magnitude > INT_MAX ? INT_MAX : magnitude);
    *static_cast<int*>(target.place) = static_cast<int>(value);
    return Step::DONE;
}

FileScan::Step FileScan::convert_chars(size_t width, const ScanTarget& target) {
    if (width == 0) width = 1;
    if (width > target.size) return Step::MISMATCH;
    if (text_.size() - pos_ < width) {
        pos_ = text_.size();
        return Step::INPUT_END;
    }
    std::memcpy(target.place, text_.data() + pos_, width);
    pos_ += width;
    return Step::DONE;
}

FileScan::Step FileScan::convert(char directive, size_t width, const ScanTarget& target) {
    switch (directive) {
        case 's':
            return target.kind == ScanTarget::WORD ? convert_word(width, target) : Step::MISMATCH;
        case 'd':
            return target.kind == ScanTarget::INT ? convert_int(target) : Step::MISMATCH;
        case 'c':
            return target.kind == ScanTarget::CHARS ? convert_chars(width, target) : Step::MISMATCH;
        default:
            return Step::MISMATCH;
    }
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
    return step == Step::INPUT_END && stored == 0 ? SCAN_EOF : stored;
}

void file_print(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        const size_t start = out.size();
        out.resize(start + static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data() + start, static_cast<size_t>(n) + 1, format, again);
        out.resize(start + static_cast<size_t>(n));
    }
    va_end(again);
}
