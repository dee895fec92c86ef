/*
 * Prints how to start the installed program, first as DOS commands from the form's fields and then
 * as shell commands for the host directory. The host path is pasted into a shell line, so it goes
 * through report_shell_word first.
 */
#include "installer/install_report.h"

#include <string>

#include "installer/check_target.h"
#include "installer/install_files.h"
#include "installer/install_form.h"

namespace {

// text as one word of a shell command line.
std::string report_shell_word(const std::string& text) {
    // Text made of these characters alone needs no quoting. Empty text must fall through and
    // become '', or the word would vanish from the command line.
    if (!text.empty() &&
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                               "0123456789_./+,:@%-") == std::string::npos)
        return text;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

void install_report(std::FILE* out) {
    const std::string program = install_program_name(install_radio);
    std::fprintf(out, "The file '%s' has been copied to the directory '%s'\n", program.c_str(),
                 install_path.c_str());
    std::fprintf(out, "and the batch file '%s' has been created.\n\n", INSTALL_BATCH_NAME);
    std::fprintf(out, "To run TORVA, type the following:\n\n");
    std::fprintf(out, "\t%s\n", install_drive);
    std::fprintf(out, "\tCD %s\n", install_dir);
    std::fprintf(out, "\tTORVA\n");
    std::fprintf(out, "\nOn this system the script '%s' beside it starts %s the same way:\n\n",
                 INSTALL_SCRIPT_NAME, program.c_str());
    std::fprintf(out, "\tcd %s\n", report_shell_word(install_host.string()).c_str());
    std::fprintf(out, "\t./%s\n", INSTALL_SCRIPT_NAME);
}
