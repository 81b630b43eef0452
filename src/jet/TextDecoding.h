#pragma once

#include "jet/Bytes.h"

#include <string>

namespace jet {

// Decodes a stored Jet 4 text (UTF-16LE, or the compressed form that starts with
// FF FE) into UTF-8, replacing out. Unpaired surrogates become U+FFFD.
void DecodeText(Bytes stored, std::string& out);

} // namespace jet
