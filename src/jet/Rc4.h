#pragma once

#include <cstdint>
#include <span>

namespace jet {

// XORs data with the RC4 keystream of key; applying it twice restores the data.
// The page-0 header region of a Jet file is encoded this way with a fixed key.
void Rc4Apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> data);

} // namespace jet
