// create: "&Create NewTournament" answered with the command's values.

#include "cli/answering_host.h"
#include "cli/registration_commands.h"
#include "core/creation.h"
#include "core/lifecycle.h"
#include "model/text.h"

namespace swissdraw::cli {
namespace {

// Runs the interactive creation with its answers prepared beforehand: the options become a queue
// of typed texts that AnsweringHost gives to the questions in turn. The queue must follow the
// order of the questions exactly, so a question added or moved in the core needs the same change
// here.
int createCommand(Invocation& inv) {
    ArgParser args({"--max-rounds", "--player-limit", "--sanctioned", "--number-system"},
                   {"--rating-adjusting", "--double", "--point-conversion", "--uk-scoring"});
    if (!args.parse(inv.args)) {
        return usageError(inv, args.error());
    }
    if (args.positionals().size() != 1) {
        return usageError(inv, "create takes one NAME");
    }
    // The player-limit question is asked until it gets a number from 0 to 998.
    const std::string limit = args.value("--player-limit").value_or("998");
    // Tested here because a bad limit would make the question come up again, and the repeat would
    // no longer match the answers queued behind it.
    const auto limitValue = parseInt(limit);
    if (!limitValue || *limitValue < 0 || *limitValue > kMaxPlayers) {
        return usageError(inv, "--player-limit takes a number from 0 to 998");
    }

    CreationOptions options;
    // Giving --sanctioned at all makes the tournament sanctioned; its value is the event ID queued
    // below.
    options.sanctioned = args.value("--sanctioned").has_value();
    options.ratingAdjusting = args.flag("--rating-adjusting");
    options.doubleTournament = args.flag("--double");
    options.pointConversion = args.flag("--point-conversion");
    options.ukScoring = args.flag("--uk-scoring");

    // The questions in the order they are asked, each answered as its box would be.
    std::deque<std::string> answers = {typedText(args.positionals()[0]),
                                       typedText(args.value("--max-rounds").value_or("8"))};
    // A sanctioned tournament is asked two more questions, one on each side of the limit. "create
    // Open" queues Open, 8, 998; with "--sanctioned X1" it queues Open, 8, X1, 998 and the number
    // system's name.
    if (options.sanctioned) {
        answers.push_back(typedText(*args.value("--sanctioned")));
    }
    answers.push_back(typedText(limit));
    if (options.sanctioned) {
        answers.push_back(
            typedText(args.value("--number-system").value_or(kDefaultNumberSystemName)));
    }
    AnsweringHost host(inv.host, std::move(answers));

    Tournament state;
    startUp(state);
    if (!beginCreation(state, host)) {
        return kRefused;
    }
    auto creation = createTournament(host);
    if (!creation) {
        inv.host.printError("Tournament creation ended: the name needs 3 to 20 characters");
        return kRefused;
    }
    if (!confirmCreationOptions(*creation, options, host)) {
        inv.host.printError("Tournament creation cancelled: nothing was written");
        return kRefused;
    }
    // The summary is printed before acceptCreation runs, so it can appear even when the command
    // then ends with kRefused.
    for (const auto& line : creation->summary) {
        inv.host.print(line);
    }
    return acceptCreation(*creation, state, host) ? kDone : kRefused;
}

}  // namespace

void addCreationCommands(Registry& registry) {
    registry.commands.push_back(
        {"create",
         "create NAME [--max-rounds N] [--player-limit N] [--sanctioned EVENT_ID] "
         "[--number-system NAME] [--rating-adjusting] [--double] [--point-conversion] "
         "[--uk-scoring]",
         createCommand});
}

}  // namespace swissdraw::cli
