#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "flow/state/game_state_listener.h"
#include "foundation/random/random_sources.h"

namespace octolane {

class MRW_GameHud;
class MRW_ParkingSpot;
class MRW_PotentialSpot;

/// The client figure, shown at the pickup spot and at the drop-off.
class MRW_ClientAvatar : public SceneSingleton<MRW_ClientAvatar> {};

/// How many clients the city it stands in sends, one after the other; a city without one sends a single client.
class MRW_CityFares : public SceneSingleton<MRW_CityFares> {
public:
    int count = 1; ///< Fares played before the city is won; the last one's thanks win it.
};

/// Runs the level's fares: a client calls, is picked up, names a destination and is set down there; then the next
/// client of the city calls, until the last one has thanked the driver.
class MRW_GameStateMachine : public GameStateListener<SceneSingleton<MRW_GameStateMachine>> {
public:
    static constexpr std::array<const char*, 7> IntroductionSentences = {
        "Hi there ! I need a taxi, quick.", "Hello, could you get here ?",  "Hi, I need a ride, can you grab me ?",
        "Hey, could you take me ?",         "Hey, I'm really in a hurry..", "Hi, can you drive me somewhere ?",
        "Hey, I need to go somewhere.",
    };
    static constexpr const char* PickupAddressSentence = "I'm {0}.";
    static constexpr std::array<const char*, 5> TakeMeToSentences = {
        "Take me to the {0} please.", "Please get me near {0}.",     "Would you go to the {0}.",
        "I need to be at the {0}.",   "Our destination is the {0}.",
    };
    static constexpr std::array<const char*, 5> DestinationAddressSentences = {
        "It is {0}.", "{0} please.", "The address is {0}.", "It's {0}.", "{0}.",
    };
    static constexpr std::array<const char*, 5> ConclusionSentences = {
        "Very nice driving. Thank a lot !",   "Wow, that was fast !",
        "Perfect ! I won't be late.",         "That was exciting and frightening !",
        "Thank you for this sportive ride !",
    };

    engine::Ref<MRW_ParkingSpot> parkingSpot;
    engine::Ref<MRW_GameHud> gameHud;
    std::vector<engine::Ref<MRW_PotentialSpot>> potentialSpots;
    bool IsParkingCompleted = false;
    int introductionSentenceIndex = RandomInt::Range(0, 4);
    int takeMeToSentenceIndex = RandomInt::Range(0, 4);
    int destinationAddressSentenceIndex = RandomInt::Range(0, 4);
    int conclusionSentenceIndex = RandomInt::Range(0, 4);

    void DeclareSpot(MRW_PotentialSpot& spot);

    /// A random declared spot at a distance from the taxi within [min, max], avoiding the excluded one while another
    /// is in range. With none in range it logs an error and takes the declared spot nearest to the range, so that the
    /// fare can go on; nullptr only when no spot is declared.
    MRW_PotentialSpot* GetRandomSpotAtDistance(float minToPlayer, float maxToPlayer, MRW_PotentialSpot* excludeSpot);

    std::string GetRandomIntroductionSentence();
    std::string GetRandomTakeMeToSentence(const std::string& placeName);
    std::string GetRandomDestinationAddressSentence(const std::string& placeAddress);
    std::string GetRandomConclusionSentence();

    void OnWake() override;
    void OnDestroy() override;

private:
    engine::Routine StartPlaying();
    /// One client from the call to the thanks; after the last one the taxi stays where it stopped.
    engine::Routine CarryClient(bool isLast);
    void GameStateChanged(GameState state) override;
    void LevelStateChanged(LevelState state);
    void ParkingCompleted();

    engine::RoutineHandle fare;
};

} // namespace octolane
