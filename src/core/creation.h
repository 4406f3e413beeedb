#pragma once
// Creating a tournament: the name question, the options, the questions that follow OK, the summary
// and, on Accept, the round and setup files of the new tournament (two of each for a double
// tournament). Nothing is written before Accept, and each creation starts from a fresh setup.
//
// The creation window drives it: createTournament before the window opens, confirmCreationOptions
// for "&OK", acceptCreation for "&Accept", cancelCreation for either "&Cancel".

#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kDefaultNumberSystemName = "DCI-Number";

// The five check boxes of the creation window.
struct CreationOptions {
    bool sanctioned = false;        // Check1
    bool ratingAdjusting = false;   // Check2
    bool doubleTournament = false;  // Check3
    bool pointConversion = false;   // Check4
    bool ukScoring = false;         // Check5
};

enum class CreationStage {
    Options,    // the options frame with "&OK" and "&Cancel"
    Summary,    // the summary with "&Accept" and "&Cancel"
    Finished,   // the files are written; the selection window is shown again
    Cancelled,  // nothing written; the selection window is shown again
};

// One creation in progress; nothing of it reaches the loaded state or the disk before Accept.
struct Creation {
    CreationStage stage = CreationStage::Options;
    TournamentSetup setup;
    std::string tournamentCode;
    std::string partnerCode = "    ";
    int playerLimit = 0;
    CreationOptions options;           // as taken at "&OK"; pointConversion follows UK scoring
    std::vector<std::string> summary;  // the lines of the summary box
};

// A code (letter A..Z and number 100..999) whose round file does not exist in the data directory
// and that is not `taken` (the first code of a double tournament, not yet written).
std::string drawTournamentCode(Host& host, const std::string& taken = "");

// Seeds the generator, draws the code and asks for the name. Nothing when the answer is empty or
// the box is cancelled: the creation ends before its window opens.
std::optional<Creation> createTournament(Host& host);

// "&OK" with the boxes as ticked: the rounds, event number and player limit questions, then the
// summary. False when the creation was cancelled at one of the questions (stage Cancelled).
bool confirmCreationOptions(Creation& c, const CreationOptions& ticked, Host& host);

// Either "&Cancel": nothing is written and nothing is kept.
void cancelCreation(Creation& c);

// "&Accept": the number-system question of a sanctioned tournament, the files, the completion
// message. The loaded state (no tournament loaded) keeps the codes and PlayerLimit as creation
// leaves them. False, with the writer's message shown, when a file could not be written.
bool acceptCreation(Creation& c, Tournament& state, Host& host);

// The lines of the completion message.
std::vector<std::string> creationCompleteLines(const Creation& c);

}  // namespace swissdraw
