#include "quicklog/session_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

#include "panel/error_box.h"
#include "panel/menu.h"
#include "panel/packet.h"
#include "quicklog/log_record_layout.h"
#include "quicklog/quicklog_model.h"

namespace {

// An index that names no item (a mode the radio image could not map) gives an empty name.
const char* item_name(const MenuItems& menu, int index) {
    return index >= 0 && index < menu_item_count(&menu) ? menu.items[index] : "";
}

// Takes back the first `written` bytes of a record that could not be finished, so the log ends
// with whole records; false when the part had to stay.
bool record_take_back(int fd, size_t written) {
    const off_t end = lseek(fd, 0, SEEK_CUR);
    return end >= static_cast<off_t>(written) &&
           ftruncate(fd, end - static_cast<off_t>(written)) == 0;
}

// One write for the whole record; only a write the system cut short is continued. False, with
// errno kept, when the record could not be written whole.
bool record_append(int fd, const std::string& record) {
    size_t done = 0;
    while (done < record.size()) {
        const ssize_t n = write(fd, record.data() + done, record.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            if (n == 0) errno = EIO;
            break;
        }
    }
    if (done == record.size()) return true;
    const int error = errno;
    if (done > 0) record_take_back(fd, done);
    errno = error;
    return false;
}

// The text in its column: the blanks before it, then the text, blank-padded to the column.
void column_append(std::string& record, const LogColumn& column, const char* text) {
    record.append(column.blanks_before, ' ');
    const size_t length = std::strlen(text);
    record.append(text, length);
    if (!column.own_length && length < column.width) record.append(column.width - length, ' ');
}

}  // namespace

std::string log_record_text(const LogEntry& e) {
    const char* const first_line[] = {e.date,
                                      e.frequency,
                                      item_name(*quicklog_model().mode_menu, e.mode),
                                      e.power,
                                      e.time_on,
                                      e.time_off,
                                      e.station,
                                      e.rst_sent,
                                      e.rst_received,
                                      item_name(QSL_MENU, e.qsl_state)};
    const char* const text_lines[] = {e.qsl_text, e.remark};
    static_assert(std::size(first_line) == std::size(LOG_FIRST_LINE));
    static_assert(std::size(text_lines) == std::size(LOG_TEXT_LINES));
    std::string record;
    for (size_t i = 0; i < std::size(first_line); ++i)
        column_append(record, LOG_FIRST_LINE[i], first_line[i]);
    record += LOG_LINE_END;
    for (size_t i = 0; i < std::size(text_lines); ++i) {
        column_append(record, LOG_TEXT_LINES[i], text_lines[i]);
        record += LOG_LINE_END;
    }
    record += LOG_LINE_END;  // the empty line that ends the record
    return record;
}

void log_entry_write() {
    const std::string record = log_record_text(log_entry);
    const int fd = open(SESSION_LOG_NAME, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error_box_file(SESSION_LOG_NAME, std::strerror(errno));
        return;
    }
    const bool written = record_append(fd, record);
    const int error = errno;
    close(fd);
    if (!written) {
        errno = error;
        error_box_file(SESSION_LOG_NAME, std::strerror(errno));
    }
}
