/*
 * Maps landmarks to icon kinds and draws building names at random. A LandmarkName's value is its
 * index in the icon table, and the reflected lists supply the members that EnumUtil picks from and
 * names. The enumeration, the table and the reflected list therefore have to change together.
 */
#include "games/mirlow/names/landmark_util.h"

#include "engine/core/reflection.h"
#include "foundation/random/random_sources.h"

namespace octolane::LandmarkUtil {

using enum LandmarkImageName;

// Rows follow the values of LandmarkName, and a misplaced one gives a wrong icon without any
// error. Hotel is 2, so the third row makes its icon Tower.
const std::array<LandmarkImageName, 19> landmarkImages = {
    Cultural, // Museum
    Tower,    // Palace
    Tower,    // Hotel
    Building, // Cinema
    Cultural, // Theater
    Cultural, // ExpositionHall
    Building, // Library
    Building, // Hall
    Tower,    // Tower
    Garden,   // Square
    Store,    // MusicStore
    Store,    // ComputerStore
    Industry, // Garage
    Building, // Building
    Store,    // Salon
    Building, // ShoppingStore
    Store,    // Cafe
    Garden,   // Garden
    Store,    // Restaurant
};

const std::array<const char*, 43> buildingNames = {
    "Amberly",  "Brisco",   "Calloway",   "Dunmore",  "Elsworth", "Fairholt", "Garnet",   "Holloway", "Ivanhoe",
    "Jessop",   "Kestrel",  "Lorimer",    "Marlowe",  "Norcott",  "Oakhurst", "Pemberly", "Quillon",  "Rosset",
    "Sterling", "Tamsin",   "Umberfield", "Vantor",   "Westley",  "Yardley",  "Zephyr",   "Alder",    "Bellamy",
    "Corvin",   "Delmont",  "Everest",    "Finchley", "Grafton",  "Halden",   "Iverson",  "Juniper",  "Kingsley",
    "Lindell",  "Montague", "Nettle",     "Orwin",    "Prescott", "Redmayne", "Saffron",
};

LandmarkImageName GetLandmarkImage(LandmarkName landmarkName) {
    // A negative value turns into a huge index in the cast, so at() rejects it just as it rejects
    // 19 and above.
    return landmarkImages.at(static_cast<size_t>(landmarkName));
}

std::string GetRandomBuildingName() {
    int index = RandomInt::Range(0, static_cast<int>(buildingNames.size()) - 1);
    return buildingNames.at(static_cast<size_t>(index));
}

} // namespace octolane::LandmarkUtil

namespace octolane {
// A member left out here would never be drawn by GetRandomValue, and ToHumanName would give its
// number instead of its name.
REFLECT_ENUM(LandmarkName, Museum, Palace, Hotel, Cinema, Theater, ExpositionHall, Library, Hall, Tower, Square,
             MusicStore, ComputerStore, Garage, Building, Salon, ShoppingStore, Cafe, Garden, Restaurant);
REFLECT_ENUM(LandmarkImageName, Building, Cultural, Garden, Industry, Parking, Store, Tower);
} // namespace octolane
