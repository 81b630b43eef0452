#pragma once

#include "jet/PageFile.h"

#include <cstdint>
#include <vector>

namespace jet {

// Checks the moved (overflow) rows of a table's data pages, from their offset tables and
// pointers alone: each pointer leads to a row of the same table marked as a moved row's
// place (not deleted, not a row its page lists as its own, not another pointer), no two
// pointers lead to one place, and every place so marked is reached. Throws the
// "damaged" error.
void CheckMovedRows(const PageFile& pages, const std::vector<std::uint32_t>& dataPages,
                    std::uint32_t definitionPage);

} // namespace jet
