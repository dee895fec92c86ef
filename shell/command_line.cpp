// The command line: which serial port, and how it is driven.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <string>

#include "cat/serial_port.h"
#include "platform/program_info.h"
#include "shell/radio_model.h"
#include "shell/startup.h"

namespace {

// The values index COMMAND_KEYWORDS, so both lists keep the same order; KEYWORD_NONE has no word
// and ends the search.
enum Keyword { KEYWORD_COM, KEYWORD_BIOS, KEYWORD_DIRECT, KEYWORD_NET, KEYWORD_NONE };
constexpr const char* COMMAND_KEYWORDS[] = {"COM", "BIOS", "DIRECT", "NET"};
constexpr int PORT_COUNT = 4;
constexpr int RIG_SERVER_DEFAULT_PORT = 4532;

Keyword keyword_of(const char* text) {
    for (int k = KEYWORD_COM; k < KEYWORD_NONE; ++k) {
        const char* word = COMMAND_KEYWORDS[k];
        // Only the start of the text is compared, which leaves room for what follows the word:
        // "COM2" gives KEYWORD_COM and "NET:5000" gives KEYWORD_NET.
        if (std::strncmp(text, word, std::strlen(word)) == 0) return static_cast<Keyword>(k);
    }
    return KEYWORD_NONE;
}

// The port index of the number after "COM"; -1 unless it names COM1 to COM4.
int port_of(const char* digits) {
    long n = std::strtol(digits, nullptr, 10);  // no digits: 0
    // "2" gives index 1; "5", or nothing after COM, gives -1.
    return n >= 1 && n <= PORT_COUNT ? static_cast<int>(n - 1) : -1;
}

// "" for the default port, ":N" for N in 1..65535; -1 otherwise.
int net_port_of(const char* text) {
    if (*text == '\0') return RIG_SERVER_DEFAULT_PORT;
    // A digit must follow the colon, because strtol by itself would also take spaces or a sign, as
    // in ":+80".
    if (*text != ':' || text[1] < '0' || text[1] > '9') return -1;
    char* end = nullptr;
    const long n = std::strtol(text + 1, &end, 10);
    // Text left after the number is refused, and so is a number out of range: ":70000" gives -1.
    return *end == '\0' && n >= 1 && n <= 65535 ? static_cast<int>(n) : -1;
}

}  // namespace

// Stays 0 unless /NET is given; net_port_of never returns 0, so 0 cannot be mistaken for a chosen
// port.
int rig_server_port = 0;

// Does not return, and parse_command_line relies on that: a port of -1 never reaches
// serial_select_port. The model must be installed first, for its program name.
void usage_exit() {
    std::printf("usage:%s /COM[1,2,3,4] /[BIOS, DIRECT]\n", shell_model().program_name);
    std::fflush(stdout);
    std::exit(1);
}

void command_line_info(int argc, char** argv) {
    const char* name = shell_model().program_name;
    const std::string usage =
        std::string("usage: ") + name +
        " [/COM1|/COM2|/COM3|/COM4] [/BIOS|/DIRECT] [/NET[:PORT]]\n"
        "Runs the radio on a serial port from this terminal (80x25 or larger, UTF-8).\n"
        "  /COMn        the radio on port n: the device in $TORVA_COMn (default /dev/ttyS0 for\n"
        "               /COM1 .. /dev/ttyS3 for /COM4), or a serial server's HOST:PORT there;\n"
        "               /COM1 without a switch\n"
        "  /BIOS, /DIRECT  accepted; both drive the same device\n"
        "  /NET[:PORT]  serve the radio to other programs (NET rigctl) on 127.0.0.1:PORT (4532)\n"
        "  -h, --help   this text;  --version  the version\n"
        "SnapShot, ExMem and SESSION.LOG files are read and written in the current directory.\n"
        "See " + name + "(1).\n";
    program_info_switches(argc, argv, name, usage.c_str());
}

void parse_command_line(int argc, char** argv) {
    // Skips the program name and stops at the first argument that does not begin with a slash;
    // what follows it is not looked at.
    while (--argc > 0 && (*++argv)[0] == '/') {
        char* text = *argv + 1;
        // Upper-cases the argument in place, so "/com2" matches COM and argv itself is changed.
        // The cast to unsigned char is needed because toupper is undefined for negative values.
        for (char* c = text; *c; ++c)
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        switch (keyword_of(text)) {
            case KEYWORD_COM: {
                int port = port_of(text + std::strlen(COMMAND_KEYWORDS[KEYWORD_COM]));
                if (port < 0) usage_exit();
                serial_select_port(port);
                break;
            }
            case KEYWORD_BIOS:
                serial_set_direct(0);
                break;
            case KEYWORD_DIRECT:
                serial_set_direct(1);
                break;
            case KEYWORD_NET:
                // When /NET is repeated, the last one decides.
                rig_server_port = net_port_of(text + std::strlen(COMMAND_KEYWORDS[KEYWORD_NET]));
                if (rig_server_port < 0) usage_exit();
                break;
            case KEYWORD_NONE:
                usage_exit();
        }
    }
}
