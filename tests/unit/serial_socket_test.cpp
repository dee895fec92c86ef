// The serial port as a TCP connection to a serial server: TORVA_COMn names HOST:PORT, and the test
// plays the server on the loopback address.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cat/serial_port.h"
#include "platform/serial_socket.h"
#include "tests/unit/serial_bytes_check.h"

namespace {

constexpr int WAIT_MS = 2000;

// A listening socket on the loopback address and the one connection it accepted.
class Server {
  public:
    // backlog 0: one connection waits to be accepted, later ones are not answered.
    explicit Server(int family = AF_INET, int backlog = 1) {
        listener_ = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_storage a{};
        socklen_t size = 0;
        if (family == AF_INET) {
            auto& in = reinterpret_cast<sockaddr_in&>(a);
            in.sin_family = AF_INET;
            in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            size = sizeof in;
        } else {
            auto& in6 = reinterpret_cast<sockaddr_in6&>(a);
            in6.sin6_family = AF_INET6;
            in6.sin6_addr = in6addr_loopback;
            size = sizeof in6;
        }
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&a), size) != 0 ||
            listen(listener_, backlog) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size) != 0)
            return;
        const int port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(a).sin_port
                                                 : reinterpret_cast<sockaddr_in6&>(a).sin6_port);
        address_ = (family == AF_INET ? "127.0.0.1:" : "[::1]:") + std::to_string(port);
        port_ = port;
    }
    ~Server() {
        hang_up();
        stop_listening();
    }

    const std::string& address() const { return address_; }
    int port() const { return port_; }
    void stop_listening() {
        if (listener_ >= 0) close(listener_);
        listener_ = -1;
    }
    // Takes the next connection, waiting up to WAIT_MS.
    bool accept_one() {
        hang_up();
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, WAIT_MS) != 1) return false;
        conn_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return conn_ >= 0;
    }
    // What arrived, up to n bytes within WAIT_MS; stops early at the end of the connection.
    std::vector<uint8_t> take(size_t n) {
        std::vector<uint8_t> got;
        pollfd p{conn_, POLLIN, 0};
        while (got.size() < n && poll(&p, 1, WAIT_MS) == 1) {
            uint8_t buf[512];
            const ssize_t k = read(conn_, buf, std::min(sizeof buf, n - got.size()));
            if (k <= 0) break;
            got.insert(got.end(), buf, buf + k);
        }
        return got;
    }
    // True when the other side closed the connection within WAIT_MS.
    bool closed_by_peer() {
        pollfd p{conn_, POLLIN, 0};
        uint8_t b;
        return poll(&p, 1, WAIT_MS) == 1 && read(conn_, &b, 1) == 0;
    }
    void give(const std::vector<uint8_t>& bytes) {
        ASSERT_EQ(write(conn_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // The server's end of the connection: the client reads to its end, its writes are refused.
    void hang_up() {
        if (conn_ >= 0) close(conn_);
        conn_ = -1;
    }
    // Only the direction towards the client ends: the connection stays up, readable at its end.
    void end_sending() { shutdown(conn_, SHUT_WR); }

  private:
    int listener_ = -1;
    int conn_ = -1;
    int port_ = 0;
    std::string address_;
};

// A port number nobody listens on.
std::string refusing_address() {
    Server gone;
    const std::string address = gone.address();
    gone.stop_listening();
    return address;
}

struct Cost {
    int64_t wall_ms;
    int64_t cpu_ms;
};

int64_t cpu_ms() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

Cost cost_of(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    const int64_t cpu = cpu_ms();
    f();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start)
                .count(),
            cpu_ms() - cpu};
}

class SerialSocketTest : public ::testing::Test {
  protected:
    Server server;

    void SetUp() override {
        ASSERT_FALSE(server.address().empty());
        use(server.address());
        serial_set_direct(0);
        // A write to a connection the peer closed must not end the program.
        std::signal(SIGPIPE, SIG_DFL);
    }
    void TearDown() override {
        serial_restore_uart(0);
        unsetenv("TORVA_COM1");
    }
    static void use(const std::string& name) { setenv("TORVA_COM1", name.c_str(), 1); }
    void connect() {
        ASSERT_EQ(serial_open(0), 0);
        ASSERT_TRUE(server.accept_one());
    }
};

TEST_F(SerialSocketTest, BytesPassUnchangedBothWaysOnTheServersLine) {
    connect();
    EXPECT_EQ(direct_mode, 1);  // no modem lines
    expect_every_byte_both_ways(server);
    const uint16_t idle = serial_line_status();
    EXPECT_EQ(idle & (SERIAL_DATA_READY | SERIAL_FAILURE), 0);
    EXPECT_EQ(idle & (SERIAL_TX_READY | SERIAL_TX_EMPTY), SERIAL_TX_READY | SERIAL_TX_EMPTY);
    // Received bytes wait for the flush as on a device.
    server.give({0x11, 0x13});
    EXPECT_EQ(serial_receive_byte(), 0x11);
    EXPECT_TRUE(serial_line_status() & SERIAL_DATA_READY);
    EXPECT_EQ(serial_read_raw(), 0x13);
    EXPECT_TRUE(serial_read_raw() & SERIAL_FAILURE);
    EXPECT_FALSE(serial_init_line(SERIAL_CAT_LINE) & SERIAL_FAILURE);
}

TEST_F(SerialSocketTest, ServerIsReachedByNameAndOverIpv6) {
    Server v6(AF_INET6);
    const std::string names[] = {"localhost:" + std::to_string(server.port()), v6.address()};
    Server* servers[] = {&server, &v6};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        if (servers[i]->address().empty()) continue;  // no IPv6 loopback here
        use(names[i]);
        ASSERT_EQ(serial_open(0), 0);
        ASSERT_TRUE(servers[i]->accept_one());
        EXPECT_EQ(serial_send_byte(0x5A), 0);
        EXPECT_EQ(servers[i]->take(1), std::vector<uint8_t>{0x5A});
        serial_restore_uart(0);
        EXPECT_TRUE(servers[i]->closed_by_peer());
    }
}

TEST_F(SerialSocketTest, PortThatCannotBeReachedIsAbsentWithItsReason) {
    struct Unreachable {
        std::string name;
        const char* reason;
    };
    const Unreachable cases[] = {
        {refusing_address(), "Connection refused"},
        {"ttyUSB0", "neither a device path nor HOST:PORT"},
        {"[::1]4000", "neither a device path nor HOST:PORT"},
    };
    for (const Unreachable& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.name);
        const Cost cost = cost_of([] { EXPECT_EQ(serial_open(0), -1); });
        EXPECT_LT(cost.wall_ms, 500);
        ASSERT_NE(serial_open_problem(), nullptr);
        EXPECT_STREQ(serial_open_problem(), c.reason);
        EXPECT_EQ(serial_send_byte(0x41), -1);
        EXPECT_EQ(serial_receive_byte(), -1);
        EXPECT_TRUE(serial_line_status() & SERIAL_TIMEOUT);
    }
}

// The server takes no more connections (its queue is full): the connect is given up at the
// timeout, waiting in poll(), and an attempt right after it fails at once.
TEST_F(SerialSocketTest, ConnectThatIsNotAnsweredEndsAtTheTimeout) {
    Server full(AF_INET, 0);
    ASSERT_FALSE(full.address().empty());
    const int queued = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(full.port()));
    ASSERT_EQ(::connect(queued, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    use(full.address());

    Cost cost = cost_of([] { EXPECT_EQ(serial_open(0), -1); });
    EXPECT_GE(cost.wall_ms, SerialSocket::CONNECT_TIMEOUT_MS - 50);
    EXPECT_LT(cost.wall_ms, SerialSocket::CONNECT_TIMEOUT_MS + 1000);
    EXPECT_LT(cost.cpu_ms, 100);
    EXPECT_STREQ(serial_open_problem(), "Connection timed out");
    // A command's tries and sends do not each wait as long again.
    cost = cost_of([] {
        EXPECT_EQ(serial_open(0), -1);
        EXPECT_EQ(serial_send_byte(0x41), -1);
    });
    EXPECT_LT(cost.wall_ms, 200);
    EXPECT_STREQ(serial_open_problem(), "Connection timed out");
    close(queued);
}

TEST_F(SerialSocketTest, ConnectionLostWhileReadingFailsAtOnce) {
    connect();
    server.give({0x01, 0x02});
    std::thread lose([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.hang_up();
    });
    std::vector<int> got;
    const Cost cost = cost_of([&] {
        for (int i = 0; i < 3; ++i) got.push_back(serial_receive_byte());
    });
    lose.join();
    EXPECT_EQ(got, (std::vector<int>{0x01, 0x02, -1}));  // what was sent first is still read
    EXPECT_LT(cost.wall_ms, 700);

    const Cost after = cost_of([] {
        EXPECT_EQ(serial_receive_byte(), -1);
        EXPECT_TRUE(serial_line_status() & SERIAL_TIMEOUT);
        EXPECT_EQ(serial_read_raw() & SERIAL_FAILURE, SERIAL_TIMEOUT);
    });
    EXPECT_LT(after.wall_ms, 100);
}

// Readable at its end, the connection is not polled again and again: it is gone.
TEST_F(SerialSocketTest, EndOfTheConnectionIsNotWaitedOn) {
    connect();
    server.give({0x33});
    server.end_sending();
    EXPECT_TRUE(serial_line_status() & SERIAL_DATA_READY);  // the byte before the end
    EXPECT_EQ(serial_read_raw(), 0x33);
    // The engine's flush loop reads while data is ready: it ends here.
    Cost cost = cost_of([] { EXPECT_TRUE(serial_line_status() & SERIAL_TIMEOUT); });
    EXPECT_LT(cost.wall_ms, 50);

    connect();
    server.end_sending();
    cost = cost_of([] { EXPECT_EQ(serial_receive_byte(), -1); });
    EXPECT_LT(cost.wall_ms, 500);
    EXPECT_LT(cost.cpu_ms, 100);
}

TEST_F(SerialSocketTest, LostConnectionIsMadeAgainByTheNextSend) {
    connect();
    server.hang_up();
    ASSERT_EQ(serial_send_byte(0x42), 0);
    ASSERT_TRUE(server.accept_one());
    EXPECT_EQ(server.take(1), std::vector<uint8_t>{0x42});
    // Until the server is back, the port is absent and tells why.
    server.hang_up();
    server.stop_listening();
    EXPECT_EQ(serial_send_byte(0x43), -1);
    EXPECT_STREQ(serial_open_problem(), "Connection refused");
}

TEST_F(SerialSocketTest, RestoreClosesTheConnectionAndItIsNotMadeAgain) {
    connect();
    EXPECT_EQ(serial_save_uart(0), 0);
    EXPECT_EQ(serial_restore_uart(0), 0);
    EXPECT_TRUE(server.closed_by_peer());
    EXPECT_EQ(serial_send_byte(0x41), -1);
}

// The link's own descriptor: the socket connected to the server's port.
int link_fd(int server_port) {
    for (int fd = 3; fd < 1024; ++fd) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            peer.sin_family == AF_INET && ntohs(peer.sin_port) == server_port)
            return fd;
    }
    return -1;
}

// A link connected to a server that took the connection.
class SerialSocketWriteTest : public ::testing::Test {
  protected:
    Server server;
    SerialSocket link;

    void SetUp() override {
        std::signal(SIGPIPE, SIG_DFL);
        ASSERT_TRUE(link.open(server.address().c_str()));
        ASSERT_TRUE(server.accept_one());
    }
};

// A write the connection no longer takes (EPIPE) is the link gone, not SIGPIPE. The connection's
// sending side is shut here, so that the write fails for certain rather than in a race with the
// server's reset.
TEST_F(SerialSocketWriteTest, WriteTheConnectionRefusesIsTheLinkGone) {
    const int fd = link_fd(server.port());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(shutdown(fd, SHUT_WR), 0);
    EXPECT_EQ(link.write_byte(0x41, WAIT_MS), SerialIo::GONE);
    EXPECT_FALSE(link.is_open());
}

// The server closing the connection is found before a write goes out to it.
TEST_F(SerialSocketWriteTest, WriteAfterTheServerClosedIsTheLinkGone) {
    server.hang_up();
    SerialIo io = SerialIo::OK;
    for (int i = 0; i < 100 && io == SerialIo::OK; ++i) {
        io = link.write_byte(0x41, WAIT_MS);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(io, SerialIo::GONE);
    EXPECT_FALSE(link.is_open());
}

// The last block on the way out reaches the server after its pause, also where the connection
// no longer takes it (no SIGPIPE).
TEST_F(SerialSocketWriteTest, UnansweredBlockGoesOutAfterItsPause) {
    const uint8_t block[] = {0x00, 0x01, 0x00, 0x00, 0x00};
    const auto start = std::chrono::steady_clock::now();
    link.send_unanswered(block, sizeof block, 30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_EQ(server.take(sizeof block), std::vector<uint8_t>(block, block + sizeof block));
    const int fd = link_fd(server.port());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(shutdown(fd, SHUT_WR), 0);
    link.send_unanswered(block, sizeof block, 0);
}

}  // namespace
