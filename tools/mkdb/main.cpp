// talvenor-mkdb [--password-file FILE] INPUT OUTPUT.mdb | --help | --version
// Turns a SQLite database file or a .sql script into a Jet 4 database. The password is read
// from a file (its trailing newline dropped), never taken from the command line.
#include "jetwriter/Convert.h"
#include "jetwriter/Error.h"
#include "jetwriter/SignalCleanup.h"
#include "jetwriter/Utf.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Parses the command line by hand, then hands both paths and the options to one ConvertInputFile
// call. Usage mistakes return from main before the password file or the input is opened. Later
// failures travel as exceptions to a single catch in main, which prints the message and turns it
// into the conversion exit status.
constexpr int usageError = 2;
constexpr int conversionError = 1;

void printUsage(std::ostream& out) {
    out << "usage: talvenor-mkdb [--password-file FILE] INPUT OUTPUT.mdb\n"
           "       talvenor-mkdb --help | --version\n"
           "  INPUT  a SQLite database file, or a SQL script whose name ends in .sql\n"
           "  FILE   holds the database password (UTF-8, at most 20 characters)\n"
           "Every table is copied with its rows in rowid order. Declared types:\n"
           "  INTEGER, INT -> Long Integer    SMALLINT -> Integer    TINYINT -> Byte\n"
           "  BOOLEAN -> Yes/No (NULL is No)  REAL, DOUBLE, FLOAT -> Double\n"
           "  DATETIME, DATE -> Date/Time ('YYYY-MM-DD[ HH:MM:SS]' or days since 1899-12-30)\n"
           "  VARCHAR(n), CHAR(n) -> Text (n), n <= 255    TEXT -> Text (255)\n"
           "  MEMO -> Memo (long text)\n"
           "Exit status: 0 written, 1 conversion error (nothing written), 2 usage error.\n";
}

std::u16string readPassword(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw jetwriter::WriteError("cannot read the password file " + path);
    std::ostringstream content;
    // An empty file inserts no characters and sets failbit on content, but str() still gives an
    // empty string, so it is not an error here.
    content << in.rdbuf();
    std::string password = content.str();
    // At most one line ending goes, and the order matters: "abc\r\n" loses \n, then \r. "abc\n\n"
    // keeps one \n, and spaces stay part of the password.
    if (!password.empty() && password.back() == '\n')
        password.pop_back();
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    // The conversion error is replaced so that the message names the file at fault.
    try {
        return jetwriter::Utf8ToUtf16(password);
    } catch (const jetwriter::WriteError&) {
        throw jetwriter::WriteError("the password file " + path + " is not valid UTF-8");
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string passwordFile;
    // Kept apart from the string so that an empty file name still counts as given and fails on
    // opening, instead of converting without a password.
    bool havePasswordFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            printUsage(std::cout);
            return 0;
        }
        if (arg == "--version") {
            // Literal concatenation: TALVENOR_VERSION must expand to a quoted string.
            std::cout << "talvenor-mkdb " TALVENOR_VERSION "\n";
            return 0;
        }
        if (arg == "--password-file") {
            // A repeated option is refused too. The next argument is taken as the name even if it
            // starts with a dash.
            if (i + 1 >= argc || havePasswordFile) {
                std::cerr << "talvenor-mkdb: --password-file needs one file name\n";
                printUsage(std::cerr);
                return usageError;
            }
            passwordFile = argv[++i];
            // A lone "-" is positional. There is no "--" separator, so a file named -x must be
            // passed as ./-x.
            havePasswordFile = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "talvenor-mkdb: unknown option " << arg << "\n";
            printUsage(std::cerr);
            return usageError;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        std::cerr << "talvenor-mkdb: expected INPUT and OUTPUT\n";
        printUsage(std::cerr);
        return usageError;
    }

    jetwriter::InstallSignalCleanup();
    try {
        jetwriter::WriterOptions options;
        if (havePasswordFile) {
            std::u16string password = readPassword(passwordFile);
            // An empty password leaves options.password as constructed, just as without the
            // option.
            if (!password.empty())
                options.password = std::move(password);
        }
        jetwriter::ConvertInputFile(positional[0], positional[1], options);
    } catch (const std::exception& error) {
        std::cerr << "talvenor-mkdb: " << error.what() << "\n";
        return conversionError;
    }
    return 0;
}
