// The CAT engine's link behaviours other than echo plus status request, against a peer on a
// pseudo-terminal: a radio that answers only its status opcode, after a pause before each
// block, and one that only listens.
#include "cat/cat_engine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

#include "cat/cat_failure.h"
#include "cat/serial_port.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t STATUS_OPCODE = 0x10;
constexpr int STATUS_LENGTH = 6;
constexpr int PORT = 2;  // COM3

uint8_t image[STATUS_LENGTH];
uint8_t reply_buffer[STATUS_LENGTH];
int fixups = 0;

int status_only_reply() {
    return cat_opcode == STATUS_OPCODE ? STATUS_LENGTH : 0;
}
// A send-only link has no reply buffer: nothing to copy from.
void copy_reply(const uint8_t* reply, int len) {
    if (len > 0) std::memcpy(image, reply, static_cast<size_t>(len));
}
void count_fixup(int) {
    ++fixups;
}

// Answers only the status opcode, in arrival order; the link is inactive until set.
const CatProtocol LISTENING = {
    .flush = true,
    .block_delay_ms = 85,
    .echo = false,
    .status_request = false,
    .status_request_opcode = 0,
    .reversed_reply = false,
    .tries = CAT_TRIES,
    .report_failure = true,
    .offline_done = false,
    .status_read = true,
    .status_read_opcode = STATUS_OPCODE,
    .reply_buffer = reply_buffer,
    .reply_length = status_only_reply,
    .place_reply = copy_reply,
    .fixup_display = count_fixup,
};

// As LISTENING, with room for one byte less than the status, and a guard behind it.
struct ShortRoom {
    uint8_t reply[STATUS_LENGTH - 1];
    uint8_t guard[4];
} short_room;
const CatProtocol SHORT_ROOM = [] {
    CatProtocol p = LISTENING;
    p.reply_buffer = short_room.reply;
    return p;
}();

// Takes commands and tells nothing: no flush, answer, second try or report; offline is done.
const CatProtocol SEND_ONLY = {
    .flush = false,
    .block_delay_ms = 85,
    .echo = false,
    .status_request = false,
    .status_request_opcode = 0,
    .reversed_reply = false,
    .tries = 1,
    .report_failure = false,
    .offline_done = true,
    .status_read = false,
    .status_read_opcode = 0,
    .reply_buffer = {},
    .reply_length = [] { return 0; },
    .place_reply = copy_reply,
    .fixup_display = count_fixup,
};

// The radio's side of the port: what it received, and the answer it gives once a block with
// the status opcode is through.
class Peer {
public:
    Peer() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        setenv("TORVA_COM3", ptsname(master_), 1);
    }
    ~Peer() {
        unsetenv("TORVA_COM3");
        if (master_ >= 0) close(master_);
    }

    void write_now(const Bytes& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Reads what arrives within timeout_ms; the answer goes out after each status block.
    Bytes receive(int timeout_ms, const Bytes& answer = {}) {
        Bytes got;
        for (;;) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, timeout_ms) <= 0) return got;
            uint8_t buf[64];
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) return got;
            got.insert(got.end(), buf, buf + n);
            if (!answer.empty() && got.size() % CAT_BLOCK_SIZE == 0 && got.back() == STATUS_OPCODE)
                write_now(answer);
        }
    }

private:
    int master_ = -1;
};

class EngineLink : public testing::Test {
protected:
    static inline int reports = 0;

    void start(const CatProtocol& protocol) {
        ASSERT_EQ(serial_open(PORT), 0);
        cat_set_protocol(&protocol);
        cat_set_failure_report([] { ++reports; });
        cat_link_active = 1;
        std::memset(cat_block, 0, sizeof cat_block);
        std::memset(image, 0, sizeof image);
        reports = 0;
        fixups = 0;
    }
    void TearDown() override {
        cat_set_protocol(nullptr);
        cat_set_failure_report(nullptr);
        serial_restore_uart(PORT);
        cat_link_active = 1;
    }

    Peer peer;
};

TEST_F(EngineLink, CommandWithoutAnswerIsDoneOnceSent) {
    start(LISTENING);
    peer.write_now({0xEE, 0xEE});  // stale bytes are flushed, not taken as an answer
    usleep(20000);
    cat_params[1] = 0x42;  // left by the command before: never sent again
    EXPECT_EQ(cat_command(0x0A, 0x01), 0);
    EXPECT_EQ(peer.receive(200), (Bytes{0x00, 0x00, 0x00, 0x01, 0x0A}));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(fixups, 1);
}

TEST_F(EngineLink, StatusOpcodeGetsItsAnswerInArrivalOrder) {
    start(LISTENING);
    const Bytes answer = {1, 2, 3, 4, 5, 6};
    std::thread radio([this, &answer] { peer.receive(300, answer); });
    EXPECT_EQ(cat_command(STATUS_OPCODE, 0), 0);
    radio.join();
    EXPECT_EQ(Bytes(image, image + STATUS_LENGTH), answer);
    EXPECT_EQ(reports, 0);
}

// Without the status answer: three tries, then the report; the image is untouched.
TEST_F(EngineLink, MissingStatusAnswerIsReported) {
    start(LISTENING);
    std::thread radio([this] { EXPECT_EQ(peer.receive(1500).size(), 3u * CAT_BLOCK_SIZE); });
    EXPECT_EQ(cat_command(STATUS_OPCODE, 0), -1);
    radio.join();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Bytes(image, image + STATUS_LENGTH), Bytes(STATUS_LENGTH, 0));
}

// An answer longer than the model's room fails as a lost one would: nothing is written past the
// room, nor into the image.
TEST_F(EngineLink, AnswerLongerThanTheRoomFails) {
    start(SHORT_ROOM);
    short_room = {};
    std::thread radio([this] { peer.receive(300, {1, 2, 3, 4, 5, 6}); });
    EXPECT_EQ(cat_command(STATUS_OPCODE, 0), -1);
    radio.join();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reply_len, 0);
    EXPECT_EQ(Bytes(std::begin(short_room.guard), std::end(short_room.guard)), Bytes(4, 0));
    EXPECT_EQ(Bytes(image, image + STATUS_LENGTH), Bytes(STATUS_LENGTH, 0));
    EXPECT_EQ(fixups, 0);
}

// Offline, such a radio's commands fail at once with the report, and nothing is sent.
TEST_F(EngineLink, OfflineFailsAtOnce) {
    start(LISTENING);
    cat_link_active = 0;
    EXPECT_EQ(cat_command(0x05, 1), -1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(peer.receive(150), Bytes{});
}

// An interrupt that fires stops the command before its next block, as a failure, and every
// command after it until it ends; a command once it has ended goes out again.
TEST_F(EngineLink, InterruptStopsBeforeTheNextBlock) {
    start(LISTENING);
    static bool stop = false;
    stop = false;
    {
        CatInterrupt interrupt([] { return stop; });
        EXPECT_EQ(cat_command(0x0A, 0x01), 0);
        EXPECT_EQ(peer.receive(200).size(), size_t{CAT_BLOCK_SIZE});
        EXPECT_FALSE(interrupt.fired());
        stop = true;
        EXPECT_EQ(cat_command(0x0A, 0x02), -1);
        EXPECT_TRUE(interrupt.fired());
        stop = false;  // once fired, it holds until it ends
        EXPECT_EQ(cat_command(0x0A, 0x03), -1);
        EXPECT_EQ(peer.receive(150), Bytes{});
    }
    EXPECT_EQ(cat_command(0x0A, 0x04), 0);
    EXPECT_EQ(peer.receive(200), (Bytes{0x00, 0x00, 0x00, 0x04, 0x0A}));
}

TEST_F(EngineLink, SendOnlyNeverWaitsNorReports) {
    start(SEND_ONLY);
    EXPECT_EQ(cat_command(0x05, 1), 0);
    EXPECT_EQ(cat_toggle(0x09, 1, [] { return 0; }), 0);
    EXPECT_EQ(peer.receive(200), (Bytes{0, 0, 0, 1, 0x05, 0, 0, 0, 1, 0x09}));
    cat_link_active = 0;
    EXPECT_EQ(cat_command(0x05, 0), 0);
    EXPECT_EQ(peer.receive(150), Bytes{});
    EXPECT_EQ(reports, 0);
}

}  // namespace
