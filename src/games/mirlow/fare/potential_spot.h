#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "games/mirlow/names/landmark_util.h"

namespace octolane {

/// A place of the city where a client may be picked up or set down; it offers itself to the fare when the camera sees
/// it.
class MRW_PotentialSpot : public engine::Component {
public:
    bool isLandmarkRandom = true;
    LandmarkName landmarkName = LandmarkName::Museum;
    engine::Ref<engine::Transform> clientCharacter; ///< Where the client stands; hidden while the spot waits.

    /// A fresh random street address at each read, written over the last one in room kept for the longest: a caller
    /// that keeps an address copies it.
    const std::string& SpotAddress() const;
    /// A fresh random building name followed by the landmark kind in words, at each read.
    std::string SpotName() const;

    void OnWake() override;

private:
    mutable std::string address; ///< The last address read; its room is made as the spot wakes.
};

} // namespace octolane
