#pragma once

#include <array>
#include <string>

namespace octolane {

/// Street addresses of the city, made up at random.
namespace AddressGenerator {

extern const std::array<const char*, 55> streetNames;
extern const std::array<const char*, 5> roadKindNames;

/// "{number}th {street} {kind}", the number from 4 to 250; every number takes "th".
std::string GenerateAdress();

} // namespace AddressGenerator
} // namespace octolane
