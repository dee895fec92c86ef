// The rig-control protocol and its listener on the fake model: the replies in both forms, the
// errors for what the model cannot do, and clients that misbehave.
#include "shell/rig_commands.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cat/radio_job.h"
#include "shell/at_menus.h"
#include "shell/rig_server.h"
#include "tests/fake_model/fake_model_fixture.h"

namespace {

class RigCommands : public FakeModelTest {};

struct ReplyCase {
    const char* line;
    const char* reply;
};

TEST_F(RigCommands, RepliesInBothForms) {
    const ReplyCase cases[] = {
        {"f", "21074000\n"},
        {"\\get_freq", "21074000\n"},
        {"+f", "get_freq:\nFrequency: 21074000\nRPRT 0\n"},
        {"t", "0\n"},
        {"+\\get_ptt", "get_ptt:\nPTT: 0\nRPRT 0\n"},
        {"v", "VFOA\n"},
        {"s", "0\nVFOA\n"},
        {"\\chk_vfo", "0\n"},
        {"\\get_powerstat", "1\n"},
        {"\\get_lock_mode", "0\n"},
        {"V VFOA", "RPRT 0\n"},
        {"V VFOB", "RPRT -11\n"},
        {"m", "RPRT -11\n"},  // the model has no modes
        {"M USB 2400", "RPRT -11\n"},
        {"F abc", "RPRT -1\n"},
        {"x", "RPRT -1\n"},
        {"\\no_such", "RPRT -1\n"},
        {"", ""},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.line);
        fake_radio_reset();
        EXPECT_EQ(rig_command(c.line).text, c.reply);
    }
}

// A set goes to the radio at once and the frames follow.
TEST_F(RigCommands, SetFrequencyReachesTheRadio) {
    EXPECT_EQ(rig_command("F 14250000.000000").text, "RPRT 0\n");
    EXPECT_EQ(fake_radio.vfo, "014.250.00");
    EXPECT_STREQ(status_frame_state.band_rows[0].freq, "014.250.00");
    EXPECT_EQ(rig_command("+F 7074000").text, "set_freq: 7074000\nRPRT 0\n");
    EXPECT_EQ(rig_command("f").text, "7074000\n");
}

// A set is answered true only when the radio took it; what it cannot tune is refused before any
// work on the radio; a command short of an argument is an error.
TEST_F(RigCommands, SetsAnswerWhatTheRadioDid) {
    const ReplyCase cases[] = {
        {"F 300000000", "RPRT -1\n"},  // beyond the model's range
        {"F", "RPRT -1\n"},
        {"M", "RPRT -1\n"},
        {"M USB", "RPRT -1\n"},
        {"M USB wide", "RPRT -1\n"},
        {"V", "RPRT -1\n"},
        {"S", "RPRT -1\n"},
        {"S 0", "RPRT -1\n"},
        {"S 2 VFOA", "RPRT -1\n"},
        {"+F", "set_freq:\nRPRT -1\n"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.line);
        fake_radio_reset();
        EXPECT_EQ(rig_command(c.line).text, c.reply);
        EXPECT_EQ(fake_radio.freq_sets, 0);
        EXPECT_EQ(fake_radio.hooks_before, 0);
    }
    fake_radio.keeps_writes = false;  // the radio ignores the set
    EXPECT_EQ(rig_command("F 14250000").text, "RPRT -9\n");
    EXPECT_EQ(fake_radio.freq_sets, 1);
    EXPECT_EQ(rig_command("f").text, "21074000\n");
}

// Offline the copy holds only the defaults: what reads or sets the radio is an I/O error, and
// nothing reaches the radio.
TEST_F(RigCommands, OfflineTheRadioIsNotThere) {
    cat_link_active = 0;
    const ReplyCase cases[] = {{"f", "RPRT -6\n"},          {"F 14250000", "RPRT -6\n"},
                               {"M USB 2400", "RPRT -6\n"}, {"F", "RPRT -1\n"},
                               {"\\get_powerstat", "0\n"}, {"t", "0\n"}};
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(rig_command(c.line).text, c.reply);
    }
    EXPECT_EQ(fake_radio.freq_sets, 0);
}

// Only the outermost job runs the hooks: a set inside other radio work leaves its bracket alone.
TEST_F(RigCommands, NestedWorkRunsTheHooksOnce) {
    {
        RadioJob outer;
        EXPECT_EQ(rig_command("F 14250000").text, "RPRT 0\n");
        EXPECT_EQ(fake_radio.hooks_after, 0);
        EXPECT_EQ(radio_job_depth(), 1);
    }
    EXPECT_EQ(fake_radio.hooks_before, 1);
    EXPECT_EQ(fake_radio.hooks_after, 1);
    EXPECT_EQ(radio_job_depth(), 0);
}

TEST_F(RigCommands, DumpStateEndsWithDone) {
    const std::string reply = rig_command("\\dump_state").text;
    EXPECT_EQ(reply.rfind("1\n2\n0\n", 0), 0u);
    EXPECT_NE(reply.find("\n0 0 0 0 0 0 0\n"), std::string::npos);
    EXPECT_EQ(reply.substr(reply.size() - 5), "done\n");
}

TEST_F(RigCommands, QuitCloses) {
    EXPECT_TRUE(rig_command("q").close);
    EXPECT_TRUE(rig_command("Q").close);
    EXPECT_FALSE(rig_command("f").close);
}

// The listener served as the console's key wait serves it.
class RigListener : public FakeModelTest {
protected:
    void SetUp() override {
        FakeModelTest::SetUp();
        server_ = std::make_unique<RigServer>(0);
        ASSERT_TRUE(server_->ok()) << server_->error();
        io_watch_install(server_.get());
    }

    // As a key wait serves it: the I/O, then its idle turns.
    void serve(int rounds = 20) {
        for (int i = 0; i < rounds; ++i) {
            io_only(10);
            while (server_->serve(true)) {
            }
        }
    }

    // A wait that is no key wait (a serial wait inside a radio job): I/O and reads only.
    void io_only(int timeout_ms = 10) {
        std::vector<pollfd> fds;
        io_watch_poll(fds, timeout_ms);
    }

    void TearDown() override {
        io_watch_install(nullptr);
        FakeModelTest::TearDown();
    }

    int connect_client() const {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server_->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    // What arrived within a moment, served meanwhile.
    std::string received(int fd) {
        serve();
        return arrived(fd);
    }

    // What has arrived so far.
    static std::string arrived(int fd) {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        return text;
    }

    static void say(int fd, const std::string& text) { send(fd, text.data(), text.size(), 0); }

    std::unique_ptr<RigServer> server_;
};

// A port another program holds: the listener says why and stays closed.
TEST_F(RigListener, PortTakenIsReported) {
    RigServer second(server_->port());
    EXPECT_FALSE(second.ok());
    EXPECT_EQ(second.error(), "Address already in use");
}

TEST_F(RigListener, AnswersSeveralClients) {
    const int a = connect_client(), b = connect_client();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    send(a, "f\n", 2, 0);
    send(b, "t\nv\n", 4, 0);
    EXPECT_EQ(received(a), "21074000\n");
    EXPECT_EQ(received(b), "0\nVFOA\n");
    close(a);
    close(b);
}

// Garbage gets an error; an over-long line closes its client; the others go on.
TEST_F(RigListener, BadClientsDoNotHurtTheOthers) {
    const int good = connect_client(), garbage = connect_client(), flood = connect_client();
    send(garbage, "\x01\xff\x7f zz\n", 7, 0);
    EXPECT_EQ(received(garbage), "RPRT -1\n");
    const std::string megabyte(1 << 20, 'a');
    size_t sent = 0;
    for (int i = 0; i < 200 && sent < megabyte.size(); ++i) {
        const ssize_t n = send(flood, megabyte.data() + sent, megabyte.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) sent += static_cast<size_t>(n);
        serve(1);
    }
    EXPECT_EQ(received(flood).substr(0, 8), "RPRT -1\n");
    send(good, "f\n", 2, 0);
    EXPECT_EQ(received(good), "21074000\n");
    close(good);
    close(garbage);
    close(flood);
}

// When every place is taken, the connection silent longest gives way to the new one: of fifty
// clients the last sixteen are served.
TEST_F(RigListener, FiftyConnections) {
    std::vector<int> fds;
    for (int i = 0; i < 50; ++i) {
        fds.push_back(connect_client());
        io_only(50);  // accepted before the next one connects
        con.sleep_ms(1);  // each connects later than the one before
    }
    for (int fd : fds) send(fd, "t\n", 2, MSG_NOSIGNAL);
    serve(3);
    std::vector<int> answered;
    for (int i = 0; i < 50; ++i)
        if (arrived(fds[i]) == "0\n") answered.push_back(i);
    std::vector<int> last_sixteen;
    for (int i = 34; i < 50; ++i) last_sixteen.push_back(i);
    EXPECT_EQ(answered, last_sixteen);
    EXPECT_EQ(server_->clients(), 16u);
    for (int fd : fds) close(fd);
}

// Ten minutes without a line close a connection; one that keeps talking stays.
TEST_F(RigListener, IdleConnectionsAreClosed) {
    const int idle = connect_client(), talking = connect_client();
    serve(2);
    con.sleep_ms(9 * 60 * 1000);
    send(talking, "t\n", 2, 0);
    EXPECT_EQ(received(talking), "0\n");
    con.sleep_ms(60 * 1000);
    serve(2);
    EXPECT_EQ(server_->clients(), 1u);
    char byte;
    EXPECT_EQ(recv(idle, &byte, 1, 0), 0);  // closed by the listener
    close(idle);
    close(talking);
}

// While the operator is inside a command a set is refused at once and nothing reaches the
// radio; reads are answered all the same.
TEST_F(RigListener, SetsWaitForTheOperatorAtTheMenus) {
    const int client = connect_client();
    say(client, "F 14250000\n+F 7074000\nf\n");
    EXPECT_EQ(received(client), "RPRT -9\nset_freq: 7074000\nRPRT -9\n21074000\n");
    EXPECT_EQ(fake_radio.freq_sets, 0);
    {
        FramesEditing editing;  // an editor open at the menus' level still owns the frames
        AtMenus at_menus;
        say(client, "F 14250000\n");
        EXPECT_EQ(received(client), "");
        EXPECT_EQ(fake_radio.freq_sets, 0);
    }
    AtMenus at_menus;
    EXPECT_EQ(received(client), "RPRT 0\n");
    EXPECT_EQ(fake_radio.vfo, "014.250.00");
    EXPECT_STREQ(status_frame_state.band_rows[0].freq, "014.250.00");
    close(client);
}

// A set never runs inside the I/O of a wait, nor while a job holds the radio: it waits for the
// key wait's idle turn; the reads behind it wait too, the reads of others do not.
TEST_F(RigListener, SetsRunOnlyInTheIdleTurn) {
    AtMenus at_menus;
    const int setter = connect_client(), reader = connect_client();
    io_only();
    say(setter, "F 14250000\nf\n");
    send(reader, "f\n", 2, 0);
    {
        RadioJob operator_job;
        for (int i = 0; i < 5; ++i) io_only();
        server_->serve(true);
        EXPECT_EQ(fake_radio.freq_sets, 0);
    }
    EXPECT_EQ(received(reader), "21074000\n");
    EXPECT_EQ(received(setter), "RPRT 0\n14250000\n");
    EXPECT_EQ(fake_radio.hooks_before, 2);  // the operator's job, then the set's own
    close(setter);
    close(reader);
}

// One line per client per pass and one set per pass: a client that pipelines sets does not hold
// the others up.
TEST_F(RigListener, ClientsTakeTurns) {
    AtMenus at_menus;
    const int greedy = connect_client(), other = connect_client();
    io_only();
    const std::string burst = "F 1000000\nF 2000000\nF 3000000\nF 4000000\n";
    say(greedy, burst);
    say(other, "F 5000000\n");
    io_only();
    io_only();
    std::vector<std::string> order;
    for (int pass = 0; pass < 10 && order.size() < 5; ++pass) {
        const std::string before = fake_radio.vfo;
        server_->serve(true);
        if (fake_radio.vfo != before) order.push_back(fake_radio.vfo);
    }
    ASSERT_EQ(order.size(), 5u);
    EXPECT_NE(std::find(order.begin(), order.begin() + 2, "005.000.00"), order.begin() + 2);
    close(greedy);
    close(other);
}

// A client that asks and never reads is closed once its answers pile up.
TEST_F(RigListener, ClientThatStopsReading) {
    const int idle = connect_client(), good = connect_client();
    std::string lines;
    for (int i = 0; i < 20000; ++i) lines += "\\dump_state\n";
    size_t sent = 0;
    for (int i = 0; i < 400 && sent < lines.size(); ++i) {
        const ssize_t n = send(idle, lines.data() + sent, lines.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) sent += static_cast<size_t>(n);
        serve(1);
    }
    send(good, "f\n", 2, 0);
    EXPECT_EQ(received(good), "21074000\n");
    close(idle);
    close(good);
}

}  // namespace
