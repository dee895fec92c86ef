// Radios that answer with garbage: a wrong echo is never taken for an answer, and a status
// full of meaningless values leaves every accessor inside the image.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "models/ft980/ft980_driver.h"
#include "cat/serial_port.h"
#include "models/ft980/ft980_image.h"

namespace {

using Bytes = std::vector<uint8_t>;
// What the radio sends back for one 5-byte block, given in wire order.
using Responder = std::function<Bytes(const uint8_t* block)>;

// A radio played by the test on a pseudo-terminal of its own.
class FakeRadio {
public:
    explicit FakeRadio(Responder responder) : responder_(std::move(responder)) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        path_ = ptsname(master_);
        slave_ = open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);  // no hang-up between opens
        if (pipe2(stop_, O_CLOEXEC) != 0) return;
        thread_ = std::thread([this] { serve(); });
    }
    ~FakeRadio() {
        if (thread_.joinable()) {
            const char byte = 0;
            if (write(stop_[1], &byte, 1) != 1) std::abort();
            thread_.join();
        }
        for (int fd : {master_, slave_, stop_[0], stop_[1]})
            if (fd >= 0) close(fd);
    }
    const std::string& path() const { return path_; }

private:
    void serve() {
        Bytes block;
        for (;;) {
            pollfd fds[2] = {{master_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 || fds[1].revents) return;
            uint8_t ch;
            if (read(master_, &ch, 1) != 1) return;
            block.push_back(ch);
            if (block.size() < 5) continue;
            const Bytes answer = responder_(block.data());
            if (!answer.empty() && write(master_, answer.data(), answer.size()) < 0) return;
            block.clear();
        }
    }

    Responder responder_;
    int master_ = -1, slave_ = -1;
    int stop_[2] = {-1, -1};
    std::string path_;
    std::thread thread_;
};

constexpr int PORT = 2;  // COM3
constexpr uint8_t STATUS_REQUEST_OPCODE = 0x0B;

class Garbage : public testing::Test {
protected:
    static inline int failure_reports = 0;

    void open_radio(const FakeRadio& radio) {
        setenv("TORVA_COM3", radio.path().c_str(), 1);
        ASSERT_EQ(serial_open(PORT), 0);
        ft980_driver().link_init();
        cat_link_active = 1;
        std::memset(cat_block, 0, sizeof cat_block);
        radio_image = {};
        failure_reports = 0;
        cat_set_failure_report([] { ++failure_reports; });
    }
    void TearDown() override {
        cat_set_failure_report(nullptr);
        serial_restore_uart(PORT);
        unsetenv("TORVA_COM3");
    }
};

TEST_F(Garbage, NoiseInsteadOfEchoFails) {
    std::atomic<int> blocks = 0;
    FakeRadio radio([&](const uint8_t*) {
        ++blocks;
        return Bytes{0x13, 0x37, 0x00, 0xFF, 0x42};
    });
    open_radio(radio);
    std::memset(radio_image.bytes, 0x3C, RADIO_IMAGE_SIZE);
    const RadioImage before = radio_image;
    EXPECT_EQ(ft980_driver().read_status(), -1);
    EXPECT_EQ(failure_reports, 1);
    EXPECT_EQ(std::memcmp(radio_image.bytes, before.bytes, RADIO_IMAGE_SIZE), 0);
    EXPECT_EQ(blocks, 3);
}

// A radio whose status is all 0xFF: no mode, band, channel or shift code means anything.
TEST_F(Garbage, MeaninglessStatusStaysInsideImage) {
    FakeRadio radio([](const uint8_t* block) {
        if (block[4] == STATUS_REQUEST_OPCODE) return Bytes(RADIO_IMAGE_SIZE, 0xFF);
        return Bytes(block, block + 5);
    });
    open_radio(radio);
    ASSERT_EQ(ft980_driver().read_status(), 0);
    EXPECT_EQ(radio_image.bytes[147], 0xFF);

    // Channel 255 has no record.
    EXPECT_STREQ(ft980_driver().freq_text(SLOT_MEM).text, "00.000.00");
    EXPECT_EQ(ft980_driver().mode(SLOT_MEM), 0);
    EXPECT_EQ(image_freq_offset(SLOT_VFO), -1);
    EXPECT_EQ(ft980_driver().current_vfo(), -1);
    EXPECT_EQ(ft980_driver().split_mode(), 255);
    EXPECT_EQ(ft980_driver().fsk_shift(), -1);
    EXPECT_EQ(ft980_driver().select_memory(ft980_driver().current_memory()), -1);
    // The displayed record is the clarifier's (VFO mode, clarifier active): FF FF FF FF is no
    // frequency the radio can take.
    EXPECT_EQ(ft980_driver().step_tune(0, "00.000.01"), -1);
}

}  // namespace
