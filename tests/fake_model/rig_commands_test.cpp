// The rig-control protocol and its listener on the fake model: the replies in both forms, the
// errors for what the model cannot do, and clients that misbehave.
#include "shell/rig_commands.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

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

// The operator's edits in the frames are not overwritten: sets wait, reads keep the frames.
TEST_F(RigCommands, OperatorEditingComesFirst) {
    FramesEditing editing;
    std::strcpy(status_frame_state.band_rows[0].freq, "003.500.00");  // typed, not yet sent
    EXPECT_EQ(rig_command("F 14250000").text, "RPRT -9\n");
    EXPECT_EQ(rig_command("f").text, "21074000\n");
    EXPECT_EQ(fake_radio.vfo, "021.074.00");
    EXPECT_STREQ(status_frame_state.band_rows[0].freq, "003.500.00");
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
    }

    void serve(int rounds = 20) {
        for (int i = 0; i < rounds; ++i) {
            std::vector<pollfd> fds;
            server_->fds_add(fds);
            if (poll(fds.data(), fds.size(), 10) > 0) server_->fds_ready(fds.data(), fds.size());
        }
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
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        return text;
    }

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

// Connections beyond the listener's limit are closed at once; those before it are served.
TEST_F(RigListener, FiftyConnections) {
    std::vector<int> fds;
    for (int i = 0; i < 50; ++i) fds.push_back(connect_client());
    serve();
    for (int fd : fds) send(fd, "t\n", 2, MSG_NOSIGNAL);
    int answered = 0;
    serve();
    for (int fd : fds) answered += received(fd) == "0\n";
    EXPECT_GE(answered, 1);
    EXPECT_LT(answered, 50);
    for (int fd : fds) close(fd);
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
