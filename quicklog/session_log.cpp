#include "quicklog/session_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "panel/error_box.h"
#include "panel/menu.h"
#include "panel/packet.h"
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

}  // namespace

std::string log_record_text(const LogEntry& e) {
    const QuickLogModel& model = quicklog_model();
    const char* const texts[LOG_RECORD_FIELDS] = {e.date,
                                                  e.frequency,
                                                  item_name(*model.mode_menu, e.mode),
                                                  e.power,
                                                  e.time_on,
                                                  e.time_off,
                                                  e.station,
                                                  e.rst_sent,
                                                  e.rst_received,
                                                  item_name(QSL_MENU, e.qsl_state),
                                                  e.qsl_text,
                                                  e.remark};
    std::string record;
    for (int i = 0; i < LOG_RECORD_FIELDS; ++i) {
        record += texts[i];
        for (const char* c = model.record_separators[i]; *c != '\0'; ++c) {
            if (*c == '\n') record += '\r';
            record += *c;
        }
    }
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
