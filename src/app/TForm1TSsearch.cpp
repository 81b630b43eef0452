#include "app/TForm1.h"

// The time-series branch of the search command. Until the time-series search is part
// of the window there is no time-series mode to run it in.
void TForm1::TSsearch()
{
}
