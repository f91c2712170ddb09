/*
 * Makes up addresses from a random number, street and road kind, and tells how long the longest
 * can be. A caller that reserves LongestAddress once can have the same string rewritten without
 * allocating, so a change to the address format must be made in both functions.
 */
#include "games/mirlow/names/address_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <ranges>

#include "foundation/random/random_sources.h"

namespace octolane::AddressGenerator {

// The count is part of the type here and in the header. Too few entries would leave null pointers
// at the end, which neither strlen nor the formatting can take.
const std::array<const char*, 55> streetNames = {
    "Abbott",     "Birchwood",   "Carrow",     "Dalton",    "Elmstead",  "Fennimore",   "Glenmoor",    "Harrowgate",
    "Ingram",     "Jasper",      "Kilburn",    "Larkspur",  "Maple",     "Northcote",   "Orchard",     "Penrose",
    "Quarry",     "Ravenscroft", "Sable",      "Thornbury", "Upton",     "Valemont",    "Whitlock",    "Yarrow",
    "Ashgrove",   "Bramble",     "Cedar Hill", "Dovecote",  "Eastmere",  "Foxglove",    "Greystone",   "Hawthorn",
    "Ivy Bank",   "Juniper",     "Kingfisher", "Lowther",   "Millbrook", "Nightingale", "Old Mill",    "Pinecrest",
    "Queensbury", "Redcliffe",   "Silverdale", "Tamarind",  "Underhill", "Violet",      "Willow Park", "Amberley",
    "Beacon",     "Coral",       "Driftwood",  "Evergreen", "Fairview",  "Goldcrest",   "Harbour",
};

const std::array<const char*, 5> roadKindNames = {"Avenue", "Street", "Road", "Lane", "Drive"};

constexpr int FewestNumber = 4;
constexpr int MostNumber = 250;

std::string GenerateAdress() {
    std::string address;
    GenerateAdress(address);
    return address;
}

void GenerateAdress(std::string& address) {
    int number = RandomInt::Range(FewestNumber, MostNumber);
    // The upper bound can itself be drawn, hence the minus one: 55 streets give indices 0 to 54.
    int street = RandomInt::Range(0, static_cast<int>(streetNames.size()) - 1);
    int kind = RandomInt::Range(0, static_cast<int>(roadKindNames.size()) - 1);
    // Clearing keeps the capacity, so the text appended next reuses the room already there.
    address.clear();
    fmt::format_to(std::back_inserter(address), "{0}th {1} {2}", number, streetNames.at(static_cast<size_t>(street)),
                   roadKindNames.at(static_cast<size_t>(kind)));
}

size_t LongestAddress() {
    auto longest = [](const auto& names) {
        return std::ranges::max(names | std::views::transform([](const char* name) { return std::strlen(name); }));
    };
    // The highest number also has the most digits, so "250th" and the two blanks take 7
    // characters. With 11 for Ravenscroft and 6 for Avenue, the longest address has 24.
    return fmt::formatted_size("{0}th  ", MostNumber) + longest(streetNames) + longest(roadKindNames);
}

} // namespace octolane::AddressGenerator
