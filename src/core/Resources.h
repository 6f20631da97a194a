#pragma once
// Our own data compiled into the program (initial programs, factory banks).
#include <cstdint>
#include <span>
#include <string_view>

namespace Resources {
// The resource's bytes, or an empty span when no resource has that name.
std::span<const std::uint8_t> Get(std::string_view name);
}
