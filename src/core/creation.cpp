/*
 * Creates a tournament, or a linked pair, through a dialog in three steps. createTournament draws
 * a code and asks for the name, confirmCreationOptions asks the remaining questions and builds the
 * summary, and acceptCreation fills in scoring defaults and writes the files. A Creation object
 * carries the answers and its stage from step to step, and the last two steps return false when
 * the stage is not theirs. No tournament file is written before acceptCreation, so cancelling
 * earlier leaves nothing on disk.
 */
#include "core/creation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/tournament_files.h"
#include "model/entry_text.h"
#include "model/file_access.h"
#include "model/numeric_text.h"
#include "model/text.h"

namespace swissdraw {
namespace {

constexpr const char* kCreationTitle = "Tournament creation";
constexpr const char* kCreationTitleCapital = "Tournament Creation";
constexpr int kMinNameLength = 3;
constexpr int kMaxNameLength = 20;
constexpr int kMaxEventIdLength = 20;
constexpr int kMaxNumberSystemLength = 10;
// The lowest value the maximum number of rounds can take; a smaller answer is raised to it.
constexpr int kMinMaxRounds = 8;

// File names are matched without regard to case.
bool dataFileExists(Host& host, const std::string& fileName) {
    // With the error code, exists returns false on a file system error instead of throwing, so the
    // name then counts as free.
    std::error_code ec;
    return std::filesystem::exists(
        findFileIgnoringCase(std::filesystem::path(host.dataDirectory()), fileName), ec);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\n" : "") + lines[i];
    }
    return text;
}

const char* yesNo(bool value) {
    return value ? "Yes" : "No";
}

// Rounds question: nothing when cancelled.
std::optional<int> askMaxRounds(Host& host, bool doubleTournament) {
    const std::string prompt = joinLines({std::string("Maximum number of rounds needed") +
                                              (doubleTournament ? " in each tournament" : ""),
                                          "The number influences the speed of the program",
                                          "THIS NUMBER CAN NOT BE INCREASED LATER"});
    // Text that is not a number brings the question back. A number is always accepted, cut to a
    // whole one and pulled into range: "12.7" gives 12 and "3" gives 8.
    for (;;) {
        const auto answer = host.input(prompt, kCreationTitleCapital, "8");
        if (!answer || answer->empty()) {
            return std::nullopt;
        }
        if (const auto value = numericValue(*answer)) {
            // Clamped while still a double, so that a huge answer is brought into range before the
            // conversion to int, where it would not fit.
            const double whole = std::trunc(*value);
            return static_cast<int>(
                std::clamp(whole, double(kMinMaxRounds), double(kMaxRoundsLimit)));
        }
    }
}

// Player-limit question: asked until a whole number 0..998 is given; it cannot be cancelled.
int askPlayerLimit(Host& host) {
    const std::string prompt =
        joinLines({"Please enter maximum number of", "players for this tournament"});
    for (;;) {
        const auto answer = host.input(prompt, kCreationTitleCapital, "998");
        // Cancelling asks again, so the caller always gets a number. 0 is a valid answer and
        // leaves the limit out of the summary.
        if (!answer) {
            continue;
        }
        const auto value = wholeNumber(*answer);
        if (value && *value >= 0 && *value <= kMaxPlayers) {
            return *value;
        }
    }
}

std::string askNumberSystemName(Host& host) {
    for (;;) {
        const auto answer = host.input("What is the sanctioned number system called?",
                                       "Name of number system", kDefaultNumberSystemName);
        // Cancelling and a blank answer both end in the default name. The length is measured after
        // trimming, so surrounding blanks do not count against the 10 characters.
        const std::string name = answer ? trim(entryText(*answer)) : "";
        if (name.size() > static_cast<size_t>(kMaxNumberSystemLength)) {
            host.beep();
            host.plain({"Too long (max 10 characters)"});
            continue;
        }
        return name.empty() ? kDefaultNumberSystemName : name;
    }
}

std::vector<std::string> summaryLines(const Creation& c) {
    const TournamentSetup& s = c.setup;
    std::vector<std::string> lines;
    lines.push_back(" Tournament Code            " + c.tournamentCode);
    // A single tournament gets an empty line here, so the rows below keep their positions.
    lines.push_back(c.options.doubleTournament ? " Tournament Code 2          " + c.partnerCode
                                               : "");
    lines.push_back(" Tournament Name: " + s.tournamentName);
    lines.push_back("");
    lines.push_back(" Maximum number of rounds   " + std::to_string(s.maxRounds));
    if (c.playerLimit > 0) {
        lines.push_back(" Maximum number of players  " + std::to_string(c.playerLimit));
    }
    lines.push_back(std::string(" Rating adjusting tourney   ") + yesNo(s.ratingAdjusting));
    if (s.sanctioned) {
        lines.push_back(" Sanctioned Tournament      Yes");
        lines.push_back(" Sanct. Event Number " + s.eventId);
    } else {
        lines.push_back(" Sanctioned Tournament      No");
    }
    lines.push_back(std::string(" Point Conversion           ") + yesNo(s.pointConversion));
    if (s.ukScoring) {
        lines.push_back(" UK Scoring System          Yes");
    }
    return lines;
}

// The order of the blocks matters, as later ones overwrite earlier ones. Plain scoring keeps 3, 1
// and 0 per duel, point conversion changes this to 2, 1 and 0 and sets the match points, and UK
// scoring clears all six values.
void applyScoringDefaults(TournamentSetup& s) {
    s.rounds = 8;
    s.duelsPerMatch = 3;
    s.byePoints = 6;
    s.duelWonPoints = 3;
    s.duelDrawnPoints = 1;
    s.duelUnfinishedPoints = 0;
    s.nextJoeNumber = 1;
    s.nextTempNumber = 1;
    s.maxPlayers = kMaxPlayers;
    if (s.pointConversion) {
        s.duelWonPoints = 2;
        s.duelDrawnPoints = 1;
        s.duelUnfinishedPoints = 0;
        s.matchWonPoints = 2;
        s.matchDrawnPoints = 1;
        s.matchUnfinishedPoints = 0;
    }
    // UK scoring also turns point conversion on during confirmation, so both blocks run and this
    // one has to come last.
    if (s.ukScoring) {
        s.duelWonPoints = s.duelDrawnPoints = s.duelUnfinishedPoints = 0;
        s.matchWonPoints = s.matchDrawnPoints = s.matchUnfinishedPoints = 0;
    }
}

// The round file and the setup file of one new tournament.
bool writeNewTournament(const Creation& c, const std::string& code, const std::string& partner,
                        int activeTournament, Host& host) {
    // Starts from a fresh Tournament rather than the caller's state, so nothing of a loaded
    // tournament reaches the new files. The two codes are swapped for the second half of a pair,
    // which makes each half point to the other.
    Tournament fresh;
    fresh.setup = c.setup;
    fresh.tournamentCode = code;
    fresh.partnerCode = partner;
    fresh.activeTournament = activeTournament;
    fresh.currentRound = 0;
    fresh.roundsCompleted = 0;
    fresh.playerLimit = c.playerLimit;
    fresh.playerLimitQuoted = true;  // the answer to an input box
    // Comes after the codes are set and before persist, which needs the file names.
    setFileNames(fresh);
    fresh.changed.describe(
        {"Creation", "Tournament " + code + " created", false, 0, 0, "", "", ""});
    // Both files are marked as changed so that persist writes them, although nothing was loaded or
    // edited.
    fresh.changed.mark(TournamentFile::Rounds);
    fresh.changed.mark(TournamentFile::Setup);
    return static_cast<bool>(persist(fresh, host));
}

}  // namespace

// Draws until a code is free. Draws of 1 and 1 give "A100", and draws of 26 and 900 give "Z999".
std::string drawTournamentCode(Host& host, const std::string& taken) {
    for (;;) {
        const char letter = static_cast<char>(64 + host.random(26));
        const int number = 99 + host.random(900);
        const std::string code = letter + std::to_string(number);
        // The comparison with taken is needed for the second code of a pair: the first has no file
        // yet, so the file test alone would let it be drawn twice.
        if (code != taken && !dataFileExists(host, code + "rund.dat")) {
            return code;
        }
    }
}

// Seeds the random numbers before the code is drawn. Returns nothing when the name question is
// cancelled or left empty.
std::optional<Creation> createTournament(Host& host) {
    host.randomize();
    Creation c;
    c.tournamentCode = drawTournamentCode(host);
    c.setup = TournamentSetup{};
    // Both texts start empty and are filled only for a sanctioned tournament: the event number on
    // confirmation, the number system name on acceptance.
    c.setup.numberSystemName.clear();
    c.setup.eventId.clear();
    for (;;) {
        const auto answer =
            host.input("Name of tournament (3 - 20 characters)", kCreationTitle, "");
        if (!answer || answer->empty()) {
            return std::nullopt;
        }
        const std::string name = trim(entryText(*answer));
        // Judged after trimming: "ab" with blanks around it is still too short and is asked again.
        // A name that is too long is cut to 20 characters without a question.
        if (name.size() >= static_cast<size_t>(kMinNameLength)) {
            c.setup.tournamentName = name.substr(0, kMaxNameLength);
            return c;
        }
    }
}

// Returns false both for a call at the wrong stage, which changes nothing, and for a cancelled
// question, which resets c. The stage tells the two apart.
bool confirmCreationOptions(Creation& c, const CreationOptions& ticked, Host& host) {
    if (c.stage != CreationStage::Options) {
        return false;
    }
    c.options = ticked;
    c.setup.sanctioned = ticked.sanctioned;
    c.setup.ratingAdjusting = ticked.ratingAdjusting;
    // A single tournament carries its own code as partner code, so equal codes mean there is no
    // partner.
    c.partnerCode =
        ticked.doubleTournament ? drawTournamentCode(host, c.tournamentCode) : c.tournamentCode;

    const auto maxRounds = askMaxRounds(host, ticked.doubleTournament);
    if (!maxRounds) {
        // Throws away all answers, the drawn codes included, so the caller must start again with
        // createTournament.
        cancelCreation(c);
        return false;
    }
    c.setup.maxRounds = *maxRounds;

    if (ticked.sanctioned) {
        const auto answer = host.input("Please enter Event Number, max 20 characters",
                                       "Sanctioned Event Identification", "");
        const std::string eventId = answer ? trim(entryText(*answer)) : "";
        // Unlike the number system name, the event number has no default: a blank or cancelled
        // answer ends the whole creation.
        if (eventId.empty()) {
            cancelCreation(c);
            return false;
        }
        c.setup.eventId = eventId.substr(0, kMaxEventIdLength);
    }

    c.playerLimit = askPlayerLimit(host);

    c.setup.pointConversion = ticked.pointConversion;
    // UK scoring implies point conversion even if that box was not ticked. The setup and the
    // stored options are both changed so that they agree.
    if (ticked.ukScoring) {
        c.setup.ukScoring = true;
        c.setup.pointConversion = true;
        c.options.pointConversion = true;
    }
    // Built last, because it reads the answers collected above. The stage moves on only once the
    // summary is ready.
    c.summary = summaryLines(c);
    c.stage = CreationStage::Summary;
    return true;
}

void cancelCreation(Creation& c) {
    // The assignment resets the stage too, so Cancelled must be set after it.
    c = Creation{};
    c.stage = CreationStage::Cancelled;
}

std::vector<std::string> creationCompleteLines(const Creation& c) {
    const std::string codes = c.options.doubleTournament
                                  ? "Tournament Codes " + c.tournamentCode + " / " + c.partnerCode
                                  : "Tournament Code " + c.tournamentCode;
    return {"The default data files are ready.", codes + " (Please write it down)", "",
            "Important: Check the Setup item in the File menu as the first thing.",
            "You are then ready to pre-register or enroll players from the Edit menu. "};
}

bool acceptCreation(Creation& c, Tournament& state, Host& host) {
    if (c.stage != CreationStage::Summary) {
        return false;
    }
    // Applied only now, after the summary. It sets rounds and maxPlayers but leaves maxRounds and
    // playerLimit, the two values the user answered.
    applyScoringDefaults(c.setup);
    if (c.options.sanctioned) {
        c.setup.numberSystemName = askNumberSystemName(host);
    }
    // A failed write leaves the stage at Summary, so acceptance can be tried again with the same
    // answers.
    if (!writeNewTournament(c, c.tournamentCode, c.partnerCode, 0, host)) {
        return false;
    }
    // The second half is written with the codes swapped and 2 as its active tournament number,
    // where the first has 0.
    if (c.options.doubleTournament &&
        !writeNewTournament(c, c.partnerCode, c.tournamentCode, 2, host)) {
        return false;
    }
    // The caller's state receives only the codes and the limit. The new tournament counts as not
    // loaded, so its other data still has to come from the files.
    state.tournamentCode = c.tournamentCode;
    state.partnerCode = c.partnerCode;
    state.playerLimit = c.playerLimit;
    state.playerLimitQuoted = true;
    state.tournamentLoaded = false;
    host.ask(creationCompleteLines(c), Buttons::Ok, Icon::None, "Tournament creation complete");
    c.summary.clear();
    // The finished stage makes a second call return false, so the files are not written over
    // again.
    c.stage = CreationStage::Finished;
    return true;
}

}  // namespace swissdraw
