/*
 * Builds a made-up street address from a random number, a street name and a kind of road, each
 * drawn independently.
 */
#include "games/mirlow/address_generator.h"

#include <fmt/format.h>

#include "foundation/random/random_sources.h"

namespace octolane::AddressGenerator {

// The size is written out, so it must change with the list: too many names fail to compile, and
// too few leave null pointers at the end that could be drawn.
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

std::string GenerateAdress() {
    int number = RandomInt::Range(4, 250);
    // The upper bound is the last valid index, so the draw stays inside the array even when the
    // range includes its end.
    int street = RandomInt::Range(0, static_cast<int>(streetNames.size()) - 1);
    int kind = RandomInt::Range(0, static_cast<int>(roadKindNames.size()) - 1);
    // For example, number 12, street 2 and kind 3 give "12th Carrow Lane".
    return fmt::format("{0}th {1} {2}", number, streetNames.at(static_cast<size_t>(street)),
                       roadKindNames.at(static_cast<size_t>(kind)));
}

} // namespace octolane::AddressGenerator
