#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace octolane {

/// The kind of place a client can be taken to.
enum class LandmarkName : int32_t {
    Museum = 0,
    Palace = 1,
    Hotel = 2,
    Cinema = 3,
    Theater = 4,
    ExpositionHall = 5,
    Library = 6,
    Hall = 7,
    Tower = 8,
    Square = 9,
    MusicStore = 10,
    ComputerStore = 11,
    Garage = 12,
    Building = 13,
    Salon = 14,
    ShoppingStore = 15,
    Cafe = 16,
    Garden = 17,
    Restaurant = 18,
};

/// The icons of the HUD that stand for landmarks.
enum class LandmarkImageName : int32_t {
    Building = 0,
    Cultural = 1,
    Garden = 2,
    Industry = 3,
    Parking = 4,
    Store = 5,
    Tower = 6,
};

/// Icons and building names of the city's landmarks.
namespace LandmarkUtil {

extern const std::array<LandmarkImageName, 19> landmarkImages;
extern const std::array<const char*, 43> buildingNames;

/// Throws std::out_of_range for a value outside the enumeration.
LandmarkImageName GetLandmarkImage(LandmarkName landmarkName);
std::string GetRandomBuildingName();

} // namespace LandmarkUtil
} // namespace octolane
