#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace octolane {

/// Street addresses of the city, made up at random.
namespace AddressGenerator {

extern const std::array<const char*, 55> streetNames;
extern const std::array<const char*, 5> roadKindNames;

/// "{number}th {street} {kind}", the number from 4 to 250; every number takes "th".
std::string GenerateAdress();
/// The same, written over the address given, in its room: one with room for the longest address allocates nothing.
void GenerateAdress(std::string& address);
/// Characters of the longest address that GenerateAdress makes.
size_t LongestAddress();

} // namespace AddressGenerator
} // namespace octolane
