/*
 * Asks a Yes/No question; every answer but Yes counts as ending the program.
 */
#include "core/exit_question.h"

namespace swissdraw {

ExitChoice askExitTournament(Host& host) {
    const Answer a =
        host.ask({"Load another tournament?"}, Buttons::YesNo, Icon::Question, "Exit tournament");
    return a == Answer::Yes ? ExitChoice::LoadAnother : ExitChoice::EndProgram;
}

}  // namespace swissdraw
