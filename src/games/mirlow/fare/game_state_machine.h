#pragma once

#include <array>
#include <string>
#include <string_view>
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

/// Runs the level's one fare: a client calls, is picked up, names a destination and is set down there.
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

    /// The next line of each list. Those with an argument are written into room the machine keeps, so that a fare
    /// says them without allocating: each call overwrites the line the last one returned.
    std::string_view GetRandomIntroductionSentence();
    const std::string& GetRandomTakeMeToSentence(std::string_view placeName);
    const std::string& GetRandomDestinationAddressSentence(std::string_view placeAddress);
    std::string_view GetRandomConclusionSentence();

    void OnWake() override;
    void OnDestroy() override;

private:
    engine::Routine StartPlaying();
    const std::string& Say(std::string_view line, std::string_view argument);
    void GameStateChanged(GameState state) override;
    void LevelStateChanged(LevelState state);
    void ParkingCompleted();

    engine::RoutineHandle fare;
    std::string said;                        ///< The last line said with an argument.
    std::vector<MRW_PotentialSpot*> inRange; ///< The spots a draw chooses among.
};

} // namespace octolane
