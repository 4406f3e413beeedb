/*
 * Moves the tournament's settings between the loaded state and the setup form. showSetup fills the
 * form, typing and the toggles edit it, and saveSetup checks it field by field, copies it into the
 * tournament and persists. The two scoring toggles also change the loaded setup at once, after a
 * shared guard that may delete the results of round 1. How far the rounds have got decides which
 * settings may still change.
 */
#include "core/setup.h"

#include "core/setup_changes.h"
#include "core/status.h"
#include "core/tournament_files.h"
#include "model/entry_text.h"
#include "model/numeric_text.h"
#include "model/round_program.h"
#include "model/text.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";
constexpr const char* kNotApplicable = "N/A";

struct FieldInfo {
    const char* control;
    int limit;
};

// Indexed by the numeric value of SetupField, so the rows must keep the order of that enum; the
// control numbers do not follow it (Text17 stands between Text6 and Text7).
constexpr std::array<FieldInfo, kSetupFieldCount> kFields = {{
    {"Text1", 0},
    {"Text2", 4},
    {"Text3", 20},
    {"Text4", 2},
    {"Text5", 1},
    {"Text6", 3},
    {"Text17", 3},
    {"Text7", 2},
    {"Text8", 1},
    {"Text9", 2},
    {"Text10", 2},
    {"Text15", 0},
    {"Text16", 0},
    {"Text11", 2},
    {"Text12", 0},
    {"Text13", 0},
    {"Text14", 20},
    {"Text19", 10},
}};

const char* yesNo(bool value) {
    return value ? kYes : kNo;
}
std::string str(int value) {
    return std::to_string(value);
}

// With a maximum of 200, the limits 0, -1 and 250 all become 200, while 64 stays 64.
int effectivePlayerLimit(int limit, int maxPlayers) {
    return limit <= 0 || limit > maxPlayers ? maxPlayers : limit;
}

// The values are written even when the fields are hidden; the flag alone decides whether they
// show.
void showDuelFields(SetupForm& f, int won, int drawn, int unfinished, bool shown) {
    f[SetupField::DuelWon] = str(won);
    f[SetupField::DuelDrawn] = str(drawn);
    f[SetupField::DuelUnfinished] = str(unfinished);
    f.duelFieldsShown = shown;
}

void showMatchFields(SetupForm& f, int won, int drawn, int unfinished, bool shown) {
    f[SetupField::MatchWon] = str(won);
    f[SetupField::MatchDrawn] = str(drawn);
    f[SetupField::MatchUnfinished] = str(unfinished);
    f.matchFieldsShown = shown;
}

enum class Guard { Proceed, Refused };

// The first part of both scoring switches. `flip` changes the switch in the loaded state when
// round-1 results are deleted for the change.
template <typename Flip>
Guard scoringChangeGuard(Tournament& t, Host& host, ToggleOutcome& outcome, Flip flip) {
    // The order of the tests matters. A completed round refuses the change outright, round 1 with
    // results offers to delete them, and a later round refuses. Before the draw, or with round 1
    // drawn but without results, the switch goes ahead without a question.
    if (t.roundsCompleted >= 1) {
        host.beep();
        host.ask({"You can not change the scoring system now"}, Buttons::Ok, Icon::Exclamation, "");
        return Guard::Refused;
    }
    if (t.currentRound == 1 && RoundProgramView(t, 1).hasResults()) {
        host.beep();
        const Answer a =
            host.ask({"Match results have been entered for round 1",
                      "The only way to change the scoring system now",
                      "is to delete the results entered.", "", "Do you accept ?"},
                     Buttons::OkCancel, Icon::Question, "Late change of scoring system");
        if (a != Answer::Ok) {
            return Guard::Refused;
        }
        {
            // The hourglass lives only in this block, so it is gone before the closing message
            // appears.
            Hourglass busy(host);
            RoundProgram(t, 1).clearResults();
            // The switch is flipped before the save, so that the setup file and the emptied round
            // tables are stored in agreement.
            flip();
            outcome.roundOneResultsDeleted = true;
            t.changed.describe({"Setup change",
                                "Scoring system changed (results of round 1 deleted)", true, 1, 0,
                                "", "", ""});
            t.changed.mark(TournamentFile::Setup);
            t.changed.mark(TournamentFile::MatchProgram);
            t.changed.mark(TournamentFile::Schedule);
            if (!persistNow(t, host)) {
                return Guard::Refused;  // the message has been shown
            }
        }
        host.plain({"OK, match results for round 1 have been deleted"});
        return Guard::Proceed;
    }
    if (t.currentRound > 1) {
        host.beep();
        host.plain({"You can't change the scoring system now"});
        return Guard::Refused;
    }
    return Guard::Proceed;
}

// Text that is not a number arrives here as an empty optional and fails like a number out of
// range.
bool inRange(const std::optional<int>& v, int low, int high) {
    return v && *v >= low && *v <= high;
}

}  // namespace

const char* setupControlName(SetupField field) {
    // None has no row in kFields and must be caught before the cast is used as an index.
    return field == SetupField::None ? "" : kFields[static_cast<int>(field)].control;
}

int setupFieldLimit(SetupField field) {
    return field == SetupField::None ? 0 : kFields[static_cast<int>(field)].limit;
}

bool SetupForm::shown(SetupField f) const {
    switch (f) {
        case SetupField::DuelWon:
        case SetupField::DuelDrawn:
        case SetupField::DuelUnfinished:
            return duelFieldsShown;
        case SetupField::MatchWon:
        case SetupField::MatchDrawn:
        case SetupField::MatchUnfinished:
            return matchFieldsShown;
        case SetupField::None:
            return false;
        default:
            return true;
    }
}

void typeSetupField(SetupForm& form, SetupField field, const std::string& ansiText) {
    if (field == SetupField::None) {
        return;
    }
    form[field] = entryText(ansiText, static_cast<size_t>(setupFieldLimit(field)));
}

SetupForm showSetup(Tournament& t) {
    const TournamentSetup& s = t.setup;
    SetupForm f;
    f[SetupField::Code] = t.tournamentCode;
    if (t.activeTournament == 2) {
        f[SetupField::PlayerLimit] = t.partnerCode;
        f.playerLimitLocked = true;
    } else {
        const int limit = effectivePlayerLimit(t.playerLimit, s.maxPlayers);
        // Showing the form can change the tournament: a limit out of range is replaced in the
        // loaded state too, not just on screen.
        if (limit != t.playerLimit) {
            t.playerLimit = limit;
            t.playerLimitQuoted = false;  // MaxPlayers, not a typed text
        }
        f[SetupField::PlayerLimit] = str(t.playerLimit);
    }
    f[SetupField::Name] = s.tournamentName;
    f[SetupField::Rounds] = str(s.rounds);
    f[SetupField::Duels] = str(s.duelsPerMatch);
    f[SetupField::PointConversion] = yesNo(s.pointConversion);
    f[SetupField::UkScoring] = yesNo(s.ukScoring);
    showDuelFields(f, s.duelWonPoints, s.duelDrawnPoints, s.duelUnfinishedPoints, !s.ukScoring);
    // Match points count only under point conversion without the UK table, although the UK switch
    // turns pointConversion on as well.
    showMatchFields(f, s.matchWonPoints, s.matchDrawnPoints, s.matchUnfinishedPoints,
                    s.pointConversion && !s.ukScoring);
    f[SetupField::ByePoints] = str(s.byePoints);
    f[SetupField::RatingAdjusting] = yesNo(s.ratingAdjusting);
    f[SetupField::Sanctioned] = yesNo(s.sanctioned);
    // The placeholder is more than display text: toggleSanctioned and saveSetup compare against it
    // to tell an unused box from a typed value.
    f[SetupField::EventId] = s.sanctioned ? s.eventId : kNotApplicable;
    f[SetupField::NumberSystem] = s.sanctioned ? s.numberSystemName : kNotApplicable;
    return f;
}

// Gives 18 labels, one for each row of kFields, so an unused one is an empty string and not left
// out. Under UK scoring the three duel labels and the first two match labels spell out the UK
// score table instead.
std::vector<std::string> setupLabels(const Tournament& t) {
    // UK scoring sets pointConversion too, so it has to be excluded here before the match labels
    // are chosen.
    const bool uk = t.setup.ukScoring;
    const bool conversion = t.setup.pointConversion && !uk;
    return {
        "Tournament Code",
        t.activeTournament == 2 ? "Tournament Code 2" : "Maximum number of players",
        "Tournament Name",
        "Number of rounds (max " + str(t.setup.maxRounds) + ")",
        "Max duels per match",
        "Point Conversion",
        "UK Scoring System",
        uk ? " 10-0 for 2-0" : "Points for duel won",
        uk ? "   9-1 for 2-0 + draw" : "Points for duel drawn",
        uk ? "   8-2 for 2-1" : "Points for duel unfinished",
        uk           ? "   7-3 for incomplete victory"
        : conversion ? "Points for match won"
                     : "",
        uk           ? "   5-5 for any match draw"
        : conversion ? "Points for match drawn"
                     : "",
        conversion ? "Points for match unfinished" : "",
        "Points for bye",
        "Rating adjusting tournament",
        "Sanctioned tournament",
        "Event ID",
        "Name of number system ",
    };
}

std::string setupHint(const Tournament& t) {
    if (!t.setup.pointConversion && !t.setup.ukScoring) {
        return t.validationActive
                   ? "Change point value for duel won to turn off match result validation."
                   : "Match result validation is only active if duel points are 3-1-0";
    }
    return "";
}

ToggleOutcome togglePointConversion(Tournament& t, Host& host, SetupForm& form) {
    ToggleOutcome outcome;
    TournamentSetup& s = t.setup;
    // The callback runs only when results of round 1 are deleted, because that save needs the new
    // switch before the form has changed.
    const Guard guard = scoringChangeGuard(t, host, outcome, [&s] {
        if (s.pointConversion) {
            s.pointConversion = false;
            s.ukScoring = false;
        } else {
            s.pointConversion = true;
        }
    });
    if (guard == Guard::Refused) {
        return outcome;
    }
    // The direction comes from the form, since the guard may already have flipped the setup. For
    // the same reason the code below assigns fixed values: negating the switch again would undo
    // the flip.
    if (form[SetupField::PointConversion] != kYes) {
        form[SetupField::PointConversion] = kYes;
        s.pointConversion = true;
        s.ukScoring = false;
        // Each system starts from its own defaults: 2-1-0 for duels and for matches with
        // conversion, 3-1-0 for duels without it. They go into the form only; the setup takes the
        // points when it is saved.
        showDuelFields(form, 2, 1, 0, true);
        showMatchFields(form, 2, 1, 0, true);
    } else {
        form[SetupField::PointConversion] = kNo;
        form[SetupField::UkScoring] = kNo;
        s.pointConversion = false;
        s.ukScoring = false;
        showDuelFields(form, 3, 1, 0, true);
        showMatchFields(form, 0, 0, 0, false);
    }
    outcome.switched = true;
    return outcome;
}

ToggleOutcome toggleUkScoring(Tournament& t, Host& host, SetupForm& form) {
    ToggleOutcome outcome;
    TournamentSetup& s = t.setup;
    const Guard guard = scoringChangeGuard(t, host, outcome, [&s] {
        // UK scoring is handled as a kind of point conversion, so both switches take the same
        // value. Turning it off therefore leads to plain duel points, even if conversion was on
        // before.
        const bool value = !s.ukScoring;
        s.ukScoring = value;
        s.pointConversion = value;
    });
    if (guard == Guard::Refused) {
        return outcome;
    }
    if (form[SetupField::UkScoring] != kYes) {
        form[SetupField::UkScoring] = kYes;
        form[SetupField::PointConversion] = kYes;
        s.ukScoring = true;
        s.pointConversion = true;
        showDuelFields(form, 0, 0, 0, false);
    } else {
        form[SetupField::UkScoring] = kNo;
        form[SetupField::PointConversion] = kNo;
        s.ukScoring = false;
        s.pointConversion = false;
        showDuelFields(form, 3, 1, 0, true);
    }
    // Neither outcome uses match points: the UK system has its own table and the plain system
    // counts duels.
    showMatchFields(form, 0, 0, 0, false);
    outcome.switched = true;
    return outcome;
}

void toggleRatingAdjusting(SetupForm& form) {
    form[SetupField::RatingAdjusting] = form[SetupField::RatingAdjusting] == kNo ? kYes : kNo;
}

SetupField toggleSanctioned(const Tournament& t, Host& host, SetupForm& form) {
    // Read before the form changes, because both the reminder and the direction of the switch
    // depend on it.
    const bool showsNo = form[SetupField::Sanctioned] == kNo;
    if (t.playerCount() > 0 && showsNo) {
        host.beep();
        host.plain({"Players have been entered.", "Please check that every player has",
                    "a valid " + t.setup.numberSystemName + "."});
    }
    if (showsNo) {
        form[SetupField::Sanctioned] = kYes;
        // Only the placeholder is cleared; an event ID already typed stays in the box.
        if (form[SetupField::EventId] == kNotApplicable) {
            form[SetupField::EventId].clear();
        }
        // A saved switch-off empties the box; the kept name comes back into it.
        if (form[SetupField::NumberSystem] == kNotApplicable ||
            form[SetupField::NumberSystem].empty()) {
            form[SetupField::NumberSystem] = t.setup.numberSystemName;
        }
        return SetupField::EventId;
    }
    form[SetupField::Sanctioned] = kNo;
    form[SetupField::EventId] = kNotApplicable;
    form[SetupField::NumberSystem] = kNotApplicable;
    return SetupField::None;
}

// With at most 10 rounds and 4 completed, 0 and 12 become 10, 2 becomes 4 and 6 stays. Text that
// is no number is left alone and gives false.
bool checkRoundsField(const Tournament& t, SetupForm& form) {
    const auto number = wholeNumber(form[SetupField::Rounds]);
    if (!number) {
        return false;
    }
    if (*number < 1 || *number > t.setup.maxRounds) {
        form[SetupField::Rounds] = str(t.setup.maxRounds);
    } else if (*number < t.roundsCompleted) {
        form[SetupField::Rounds] = str(t.roundsCompleted);
    }
    return true;
}

SetupSaveOutcome saveSetup(Tournament& t, Host& host, SetupForm& form) {
    TournamentSetup& s = t.setup;
    // Taken before any step below assigns a value, since the history compares it with the setup at
    // the end.
    const SetupValues before = setupValues(t);
    auto stop = [](SetupField field) { return SetupSaveOutcome{false, field}; };

    // 1. A completed tournament is changed only on purpose.
    if (tournamentOver(t)) {
        const Answer a = host.ask(
            {"According to setup the tournament is completed.",
             "Change of setup now should only be done if:", "1. You increase number of rounds, or",
             "2. You just change name info."},
            Buttons::OkCancel, Icon::Information, "");
        if (a != Answer::Ok) {
            return stop(SetupField::None);
        }
    }

    // 2. Player limit (the second tournament shows its partner's code there).
    if (t.activeTournament != 2) {
        const auto limit = wholeNumber(form[SetupField::PlayerLimit]);
        // A missing, zero, negative or too large limit is replaced in the form first, so the
        // second parse below has a number to dereference.
        if (!limit || *limit <= 0 || *limit > s.maxPlayers) {
            form[SetupField::PlayerLimit] = str(s.maxPlayers);
        }
        t.playerLimit = *wholeNumber(form[SetupField::PlayerLimit]);
        t.playerLimitQuoted = true;
    }

    // 3. Name.
    s.tournamentName = form[SetupField::Name];

    // 4. Number of rounds; ending the tournament with the completed rounds takes back the round
    // drawn.
    const auto rounds = wholeNumber(form[SetupField::Rounds]);
    if (!rounds) {
        return stop(SetupField::Rounds);
    }
    int wanted = *rounds;
    int deletedRound = 0;  // announced once the setup is saved
    // With 3 rounds completed and round 4 drawn, asking for 3 rounds comes here. Asking for 2 does
    // not: it falls through to the range check below, which keeps the old number.
    if (t.currentRound > wanted && wanted == t.roundsCompleted) {
        const int round = t.currentRound;
        const Answer a = host.ask({"Please confirm that the match program for round " + str(round),
                                   "is no longer valid because the tournament ends now"},
                                  Buttons::OkCancel, Icon::Question, "The tournament ends now");
        if (a != Answer::Ok) {
            // Declining only takes back the number of rounds; the rest of the form is still saved.
            form[SetupField::Rounds] = str(s.rounds);
            wanted = s.rounds;
        } else {
            RoundProgram(t, round).clear();
            deletedRound = round;
            // The recount must follow the clearing, or currentRound would still include the
            // deleted round.
            bookRounds(t, host);  // saved with the setup
        }
    }
    // A number outside the range leaves the old setting without stopping the save. With 3 rounds
    // completed and a maximum of 10, 3 to 10 are accepted. The test against 0 matters while no
    // round is complete.
    if (wanted >= t.roundsCompleted && wanted <= s.maxRounds && wanted > 0) {
        s.rounds = wanted;
    }

    // 5. Duels per match.
    const auto duels = wholeNumber(form[SetupField::Duels]);
    if (inRange(duels, 1, 3)) {
        s.duelsPerMatch = *duels;
    }

    // 6. The point conversion switch, while it may still change.
    if (t.roundsCompleted == 0) {
        if (form[SetupField::PointConversion] == kYes) {
            s.pointConversion = true;
        } else {
            // UK scoring cannot stand without point conversion, so both go off together. It is not
            // switched on here, as toggleUkScoring has already set it in the setup.
            s.pointConversion = false;
            s.ukScoring = false;
        }
    }

    // 7. Duel points.
    if (!s.ukScoring) {
        const auto won = wholeNumber(form[SetupField::DuelWon]);
        // The upper limit depends on the switch settled in step 6, so that step has to come first.
        if (!inRange(won, 0, s.pointConversion ? 10 : 20)) {
            return stop(SetupField::DuelWon);
        }
        s.duelWonPoints = *won;
        const auto drawn = wholeNumber(form[SetupField::DuelDrawn]);
        // A draw may not be worth more than a win: with 3 for a duel won, 0 to 3 pass. The check
        // uses the value stored just above.
        if (!inRange(drawn, 0, s.duelWonPoints)) {
            return stop(SetupField::DuelDrawn);
        }
        s.duelDrawnPoints = *drawn;
        // An empty optional also differs from 0, so text that is no number stops the save here as
        // well.
        if (wholeNumber(form[SetupField::DuelUnfinished]) != 0) {
            return stop(SetupField::DuelUnfinished);
        }
        s.duelUnfinishedPoints = 0;
    }

    // 8. Match points of the point conversion system.
    if (s.pointConversion && !s.ukScoring) {
        const auto won = wholeNumber(form[SetupField::MatchWon]);
        if (!inRange(won, 0, 10)) {
            return stop(SetupField::MatchWon);
        }
        s.matchWonPoints = *won;
        const auto drawn = wholeNumber(form[SetupField::MatchDrawn]);
        // The same rule as for duels: a drawn match is held to at most the points just stored for
        // a match won.
        if (!inRange(drawn, 0, s.matchWonPoints)) {
            return stop(SetupField::MatchDrawn);
        }
        s.matchDrawnPoints = *drawn;
        if (wholeNumber(form[SetupField::MatchUnfinished]) != 0) {
            return stop(SetupField::MatchUnfinished);
        }
        s.matchUnfinishedPoints = 0;
    }

    // 9. Bye points; the byes already given follow a change.
    if (const auto bye = wholeNumber(form[SetupField::ByePoints])) {
        if (*bye != s.byePoints && tournamentOver(t)) {
            host.beep();
            const Answer a = host.ask({"Please confirm change of bye point value",
                                       "According to setup the tournament is completed"},
                                      Buttons::OkCancel, Icon::Exclamation, "");
            if (a != Answer::Ok) {
                form[SetupField::ByePoints] = str(s.byePoints);
                return stop(SetupField::ByePoints);
            }
        }
        if (*bye >= 1 && *bye <= 9) {
            const bool changed = *bye != s.byePoints;
            s.byePoints = *bye;
            // Every bye given so far follows, the one of a round still in play too: otherwise
            // that round would count its bye at the old value once it is complete.
            if (t.currentRound > 0 && changed) {
                for (int r = 1; r <= t.currentRound; ++r) {
                    RoundProgram(t, r).rescoreByes();
                }
                // One recalculation after the last round is rescored is enough; inside the loop it
                // would mix old and new bye points.
                calculateStandings(t);
                t.changed.mark(TournamentFile::Schedule);
            }
        }
    }

    // 10. Rating adjusting, until round 1 is complete.
    if (t.roundsCompleted == 0) {
        s.ratingAdjusting = form[SetupField::RatingAdjusting] == kYes;
    }

    // 11, 12. Sanctioned, with its event and number system.
    s.sanctioned = form[SetupField::Sanctioned] == kYes;
    if (s.sanctioned && form[SetupField::EventId] != kNotApplicable) {
        s.eventId = form[SetupField::EventId];
        if (form[SetupField::NumberSystem] != kNotApplicable) {
            s.numberSystemName = form[SetupField::NumberSystem];
        }
    } else {
        // The number system's name is kept for the day the tournament is sanctioned again.
        s.eventId = " ";
        form[SetupField::EventId].clear();
        form[SetupField::NumberSystem].clear();
    }

    // The validation rule follows the saved point system, the status panel the new setup; the
    // setup and round files store it.
    t.validationActive = validationRule(s);
    // The history names each value the save changed; a save that changed none disputes nothing.
    const SetupChanges changes = setupChanges(before, setupValues(t));
    t.changed.describe(
        {"Setup change",
         changes.any() ? "Setup changed: " + changes.line : "Setup saved, no value changed",
         changes.any(), t.currentRound, 0, "", changes.oldValues, changes.newValues});
    t.changed.mark(TournamentFile::Setup);
    t.changed.mark(TournamentFile::Rounds);
    // This also writes what earlier steps marked, such as the round tables after a deleted round
    // or the schedule after new bye points.
    const bool written = static_cast<bool>(persistNow(t, host));
    if (written) {
        // The deletion is announced only now, because until the write succeeds the files may still
        // hold that round.
        if (deletedRound > 0) {
            host.plain({"Match program for round " + str(deletedRound) + " has been deleted"});
        }
        host.plain({"Changes successfully saved"});
    }
    // Runs after a failed write too, since the setup in memory has changed either way.
    refreshStatus(t);
    return {written, SetupField::None, true};
}

}  // namespace swissdraw
