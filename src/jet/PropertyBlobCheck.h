#pragma once

#include <string_view>

namespace jet {

// Checks a property blob (the catalog's LvProp: "MR2\0" or "KKD\0", then chunks of
// names and property records) as libmdb's parser will walk it: every length inside
// its blob, every chunk and record moving the walk forward, every name index in range
// and given once in its block, every value as long as its type. libmdb's parser trusts
// these lengths, and a zero length makes it loop for ever. Throws the "damaged"
// DatabaseError.
void CheckPropertyBlob(std::string_view blob);

} // namespace jet
