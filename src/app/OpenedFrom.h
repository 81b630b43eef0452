#pragma once

// How the user named another database file to open while the program runs.
enum class OpenedFrom {
    OpenDialog, // File, Open...: a file that fails is followed by the dialog again
    RecentList, // File, Open Recent
    Drop,       // dropped on the main window
};
