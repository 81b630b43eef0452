#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace jetwriter {

// RC4 applied in place: the Jet header region is encoded with it (fixed key C7 DA 39 6B).
void Rc4Apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> data);

} // namespace jetwriter
