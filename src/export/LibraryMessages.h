#pragma once

// While one lives, what is written to standard error is held back; when it goes, the
// lines the spreadsheet library writes on its own ("[ERROR]...", "[WARNING]...") are
// dropped and any other line is passed on. The library reports each failure by its
// result as well, which the program turns into its own one-line message.
class LibraryMessagesHeld {
public:
    LibraryMessagesHeld();
    ~LibraryMessagesHeld();
    LibraryMessagesHeld(const LibraryMessagesHeld&) = delete;
    LibraryMessagesHeld& operator=(const LibraryMessagesHeld&) = delete;

private:
    int saved_ = -1;   // standard error as it was
    int holding_ = -1; // the file that holds what was written meanwhile
};
