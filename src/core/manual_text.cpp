// The wording of the manual's chapters. Each text is one string, a line per line break; the
// ReadMe list indents every line by one space.

#include "core/manual_text.h"

namespace swissdraw {

// Holds the manual in reading order; the loops in manual.cpp take the chapters as they stand here,
// so moving one moves it in the list, in the titles and in searches, where the first match wins.
// The numbers are part of the titles and are not worked out from the position: a chapter put in
// between means renumbering those after it, the matching titles in readMeMenu, and the 18 in this
// function's type and in kManualChapters. A title may say more than the menu's text, as "18.
// Program Design." does with its full stop, because the menu looks for its text inside the
// heading.
const std::array<ManualChapter, 18>& manualChapterTexts() {
    // The texts are raw strings: backslashes and quotes stand for themselves, indentation is
    // shown, and only the closing mark with the tilde ends a text. Each begins and ends without a
    // line break, as one more would show as a blank line. Limits such as 998 players or the guest
    // rating 1600 are plain words fed by no constant, so a changed rule must be changed here too.
    // The 19 results of chapter 4 come from three duels being won, lost, drawn or unfinished in 20
    // combinations, of which two give 3-3: three draws, or one win each and one unfinished.
    static const std::array<ManualChapter, 18> chapters = {{
        {"1. Introduction",
         R"~(Pelorin Swiss-Draw runs Swiss-system tournaments for card games, and for
other games and sports that are played as matches of a few duels.

What the program does:
- creates a tournament, pre-registers and enrols the players;
- draws each round by the Swiss method and assigns the tables;
- records the match results under one of three scoring systems;
- ranks the players by match points and tiebreakers;
- seeds and records a single-elimination playoff of the top 4, 8 or 16;
- prints every list a tournament needs.

Capacity: up to 998 players per tournament and up to 20 rounds. Two
tournaments with the same players can be linked into a double tournament of
up to 20 rounds each, whose standings are added together.

Sanctioned tournaments are reported to the sanctioning office with a master
list and a tournament report, on paper and as two files. Rating adjusting
tournaments deliver a file of all match results to the ranking system, which
also supplies the pre-registration file with its ids.

What you need: a desktop computer or a laptop with a Linux desktop, and a
printer for the lists. Without a printer every report can be printed to a
PDF file from the print dialog.

The draw iterates: when the straight top-down pairing runs into players who
have already met, the program reshuffles an ever larger tail of the pairing
until no two players meet twice. With many rounds and few players this can
take a while; the hourglass shows that the program is working.

Where the files are: each tournament is a set of small text files in the
data directory. The settings file swissdraw.ini names it (DataDirectory),
together with the organiser's name printed on every page (OrganiserName) and
the diskette directory (DisketteDirectory). swissdraw.ini lies beside the
program when that folder can be written (a portable copy, or the build
folder); an installed program keeps it in ~/.config/pelorin-swissdraw/ and
its tournaments in ~/.local/share/pelorin-swissdraw/.

The diskette directory stands for drive A: player lists and results are read
from it, the sanctioned report files are written to it, and "Copy Files to
Diskette" in the File menu copies a tournament there. Empty, it is the
folder "diskette" in the data directory; it may name a USB stick instead.

Back up the data directory regularly, and always before a tournament starts
and after it has ended. Copy Files to Diskette is meant for moving a
tournament between a workstation and a laptop rather than as a backup.

swissdraw-cli does everything of the menus from the command line, on the same
files, for scripts and large events: swissdraw-cli --help lists its commands.)~"},

        {"2. Organizing the tournament",
         R"~(A Swiss tournament runs smoothly when the desk is planned before the
players arrive. Plan time targets per round, for example:
- results of the last table in: 50 minutes after the round began;
- all results entered and checked: 5 minutes later;
- next round drawn, printed and posted: 5 minutes after that.

The processes to plan:
- Before the day: create the tournament, check its setup, pre-register the
  players you know of (keyboard, diskette file or the ranking system's
  pre-registration file).
- Registration: enrol each arriving player with a double-click on his
  pre-registration, or type him in. Print the master list and the list by
  name when registration closes.
- Each round: draw, print the match program by table and by player and post
  them; collect the result slips; enter the results by keyboard or read
  them from the diskette file; print the standings.
- Drop-outs: players who leave tell the desk before the next draw.
- After the Swiss rounds: seed the playoff, print the bracket, enter the
  playoff results.
- At the end: the tournament summary, the certificates, the sanctioned
  reports and the file for the ranking system, and a backup of the data
  directory.

Keep a second computer or a printed copy of the latest standings at hand;
a tournament can be carried to another computer with Copy Files to Diskette.)~"},

        {"3. Swiss algorithms supported",
         R"~(A Swiss-Draw needs at least twice as many active players as rounds:
8 rounds need 16 players.

Classic Swiss pairing, from round 2 on:
- players are paired top-down in the order of the current standings;
- among players with equal match points the opponent is drawn at random;
- no two players meet twice;
- when the pairing runs into a dead end, an iteration procedure reshuffles
  an ever larger tail of the pairing, keeping the pairs of the highest
  ranked players as long as it can.

Options of the draw window:
- Match win pairing: the draw works on matches won instead of match points.
- Random tables: the pairs are placed at random tables. Without it the
  highest ranked players sit at the lowest table numbers.
- Forced random pairing: round 1 of a rating adjusting tournament is drawn
  at random instead of by the split method.

The bye: with an odd number of active players one player gets the bye and
the bye points of the setup. In round 1 the bye is drawn at random. Later
the bye goes to a player without an earlier bye with the lowest match
points; among several such players one is drawn at random. Nobody gets a
second bye while others have had none.

Round 1 is drawn at random. In a rating adjusting tournament it is drawn by
the split method instead: the players are ordered by rating, the upper half
meets the lower half (the best against the best of the lower half), and the
bye goes to the highest rated player of the lower half.

Before a round is announced the desk may re-mix two pairs of the bottom half
(Ordered Pairing) or swap the pairs of two tables (Ordered Table Assignment)
in the Perform menu. A round that is not complete can be drawn again: the
Swiss-Draw command offers to delete it first.)~"},

        {"4. Match Points", R"~(Definitions:
- a duel is one game between two players;
- a match is a number of duels (1 to 3) between the same two players;
- a round is all players playing one match.

Point systems: the points each player won in the match are entered, for
example 6-3. With 3 duels per match and 3 points for a duel won, 1 for a
duel drawn and 0 for a duel unfinished, the program validates the result:
only the 19 pairs that three duels can give are accepted (such as 9-0, 6-3,
4-4, 7-1), and a pair with an 8 is refused. This is the validated 3-1-0
system; changing any of these points switches validation off.

Point conversion systems: the duels won by each player and the duels drawn
are entered, for example 2-1. Each player gets his duels won times the
points for a duel won plus the duels drawn times the points for a duel
drawn; the winner of the match gets the points for a match won in addition,
and in a drawn match (a 0-0 included) both get the points for a match drawn.
The defaults are 2 points per duel won, 1 per duel drawn, 2 per match won and
1 per match drawn.

The UK scoring system is a point conversion system with a fixed table that
divides 10 points per match:
- 10-0 for 2-0;
- 9-1 for 2-0 and a drawn duel;
- 8-2 for 2-1;
- 7-3 for any other victory (1-0, 1-0 with draws);
- 5-5 for any drawn match.
UK results are entered by keyboard only.

A 0-0 is entered as 0 and 0; the program stores it apart from a table
without a result.

The bye gives the bye points of the setup. When the bye points are changed in
the setup after rounds have been completed, every earlier bye gets the new
value and the standings are recalculated. The scoring system itself can be
changed only until round 1 is complete.)~"},

        {"5. Breaking Ties",
         R"~(Players are ranked by match points first. Ties are broken differently in
the two families of scoring systems.

Point conversion systems (UK scoring included) use three tiebreakers, in
this order:
1. the match-win ratio sum: the player's matches won divided by his matches
   played, plus the same ratio of each of his opponents;
2. the duels won by the player;
3. the duel-win ratio sum: the player's duels won divided by his duels
   played, plus the same ratio of each of his opponents.
A bye is not a match played, and a 0-0 is a match played that neither
player won. The tiebreaker utility in the View menu shows these figures for
one player and every opponent.

Point systems use resistance points: the sum of the match points of the
player's opponents, each without the points the opponent got from byes.
Uplifts keep players fair who missed rounds:
- an opponent who had a bye or missed rounds counts with his points scaled
  up to the rounds completed (points times rounds / rounds he played);
- a player who had a bye or missed rounds has his sum scaled up the same way.
Resistance is rounded to the nearest whole number.

Players still equal in everything are ranked in a fixed order. Ranks are
running numbers: two equal players get consecutive ranks, not a shared one.)~"},

        {"6. Create Tournament",
         R"~("Create NewTournament" in the File menu is available when no tournament is
loaded. Give the tournament a name of 3 to 20 characters and tick its
options:
- Sanctioned Tournament: reported to the sanctioning office; asks for the
  event number and the name of the membership number system;
- Rating Adjusting Tournament: results go to the ranking system; round 1 is
  drawn by the split method and players without a rating get 1600;
- Double Tournament: two tournaments with the same players;
- Point Conversion, or UK Scoring System.

The program then asks for the maximum number of rounds (8 to 20) and the
maximum number of players (0 to 998). The maximum number of rounds cannot be
increased later; a high number makes the program a little slower.

The tournament code is a letter and a number, for example Y143; all files of
the tournament are named by it. Please write it down. A double tournament
gets a second code for its second tournament; the second tournament can be
started once the first is complete, and it takes over the first
tournament's players.

After creation, check the setup (File menu) as the first thing. The name,
the number of rounds, the points and the bye points can be changed later
within the rules of the setup; the scoring system and the rating adjusting
switch only until round 1 is complete.)~"},

        {"7. Tournament Setup",
         R"~("Tournament Setup" in the File menu shows the setup values; press Save to
keep your changes. The values and when they may change:
 1. Tournament Code: never.
 2. Maximum number of players (for a second tournament: its partner code):
    at any time, up to 998.
 3. Tournament Name: at any time, up to 20 characters.
 4. Number of rounds: at any time, between the rounds completed and the
    maximum given at creation.
 5. Max duels per match: 1 to 3.
 6. Point Conversion: until round 1 is complete (round 1 results are
    deleted after a warning).
 7. UK Scoring System: as Point Conversion.
 8. Points for duel won.
 9. Points for duel drawn.
10. Points for duel unfinished (always 0).
11. Points for match won (point conversion).
12. Points for match drawn (point conversion).
13. Points for match unfinished (always 0).
14. Points for bye: at any time, 1 to 9; earlier byes get the new value.
15. Rating adjusting tournament: until round 1 is complete.
16. Sanctioned tournament.
17. Event ID (sanctioned tournaments).
18. Name of number system (sanctioned tournaments).
With UK scoring the rows of the points show the fixed UK table instead.
Lowering the number of rounds to the rounds completed ends the tournament;
a round already drawn beyond them is deleted after a question.)~"},

        {"8. Entry of players (keyboard)",
         R"~("Players, Keyboard" in the Edit menu opens the register. It has five modes:
Pre-Register, Enrol, Change, Delete and Re-entry.

Pre-registration: type the players you expect before the tournament; they
appear in the list on the left. Enrolment: when a player arrives,
double-click his pre-registration, or type him in Enrol mode. Enrolment
gives him his player number, the program's only reference to him.

Membership numbers in sanctioned tournaments: type 1 when the player has
forgotten his number (he gets a JOE number: JOE001, JOE002, ...) or 2 when he
has none yet (a TEMP number: TEMP01 to TEMP99). Replace these numbers by
the real ones with Change before the sanctioned reports are sent. A number
already given to an active player is refused.

Ratings (rating adjusting tournaments): type the player's rating; a player
without one is a guest and gets 1600.

Late enrolment: while round 1 is drawn but not complete, a late player can
still be enrolled. Choose 1 to delete the match program and draw round 1
again with him, or 2 to pair him with the bye (odd number of players) or
give him a bye (even number).

Auto Save, ticked by default, writes each change at once; Save and Exit
always saves.)~"},

        {"9. Entry of players (diskette)",
         R"~("Players, Diskette" in the Edit menu reads the pre-registrations from the
file ZRBPLAY.DAT in the diskette directory, before round 1 is drawn. The
file replaces all existing pre-registrations; the players are then enrolled
one by one in the register.

The file: text, one record per line, fields separated by commas, texts with
or without double quotes.
- First line: the tournament code, for example Y143.
- Then one player per line, in one of two layouts chosen in the window:
  Just name:            Dirk Stone
  Name and Sanct No.:   Dirk Stone,123456
Names longer than 23 characters are cut. Ratings cannot be given in this
file. Any database or spreadsheet that can save a comma-separated file can
make it.)~"},

        {"10. Change and delete players",
         R"~(In the register, Change corrects a player's name, membership number or
rating at any time; his player number stays.

Delete: before round 1 is complete a player is deleted: he is removed from
the tournament and takes no part in the draw. Once a round is complete the
same command marks him as dropped out from the next round on: his results
so far stay in the tournament, he is not paired again, and the reports show
the round he dropped out. A round that is drawn but not complete is then
deleted and has to be drawn again.

Re-entry brings back a player who was deleted or dropped out by mistake.
When round 1 is drawn but not complete, it is deleted so that he can be
drawn in. A re-entry that comes after further rounds have been completed is
refused: "Re-entry NOT possible".

The Queries window lists the drop-outs.)~"},

        {"11. Entry of match results",
         R"~("Results, Keyboard" in the Edit menu: type the table number, the result of
the first player and of the second (and in point conversion the duels drawn)
and press Enter. The grid shows the round's matches; with "Outstanding
results" ticked it lists the tables still waiting, and the window closes by
itself when the last result of the round is in. An earlier round can be
corrected in previous-round mode; the standings are then recalculated.

The result is validated by the scoring system (see the chapter Match Points):
in the validated 3-1-0 system only the 19 possible pairs are accepted, and
in point conversion no more duels than the match has.

Results from diskette: "Results, Diskette" reads the file ZRBMATCH.DAT from
the diskette directory, for results recorded on other computers or in a text
editor. The file: one record per line, fields separated by commas.
- First line: the tournament code and the round number: Y143,3
- Point systems: table, points of player one, points of player two:
  1,6,3
  12,1,4
- Point conversion: table, duels won by each player, duels drawn:
  1,2,1,0
  12,1,1,1
Records that are refused are listed with the reason; correct them in the
file or by keyboard. UK results cannot be read from diskette.

When the round is complete the standings are recalculated and the
tournament is saved.)~"},

        {"12. Single-Elimination Playoff",
         R"~(After the Swiss rounds, "Playoff Pairing" in the Perform menu seeds a
single-elimination playoff of the top 4, 8 or 16 players from the standings,
in the fixed cup order: 1 meets the last seeded (1 v 8 in a playoff of
eight), and 1 and 2 can meet only in the final. The window shows the
pairing and prints the bracket to post or fill in by hand.

"Results, Playoff" in the Edit menu takes the result of each playoff match by
its match number. Winners move on to the next round; after the semifinals
the losers play the match for 3rd and 4th place. A 3rd/4th place match that
is not played is entered as 9-9.

Double tournament rule: while the first tournament is loaded the playoff is
seeded from its standings; while the second is loaded, from the combined
standings of both tournaments.)~"},

        {"13. Output to Sanctioning Office",
         R"~(A sanctioned tournament is reported to the sanctioning office with:
- the Master List: every player with his membership number;
- the Tournament Report: every match outcome of every round; the playoff
  matches are reported as one more round after the last Swiss round.
Both can be viewed and printed (View and Print menus).

"Save Sanctioned Reports to Diskette" in the Perform menu writes them as the
two files MAL_code.TXT (master list) and TRP_code.TXT (tournament report),
for example MAL_Y143.TXT and TRP_Y143.TXT, to the diskette directory. Send
them to the sanctioning office as it asks.

Replace JOE and TEMP numbers by real membership numbers before the reports
are made. The commands are disabled in tournaments that are not sanctioned.)~"},

        {"14. File for Ranking System",
         R"~(A rating adjusting tournament feeds the ranking system with every match
result. "Save Results for Ranking System" in the Perform menu writes the
file RZRBcode.DAT (for example RZRBY143.DAT) in the data directory: one line
per Swiss match and per played playoff match, each player identified by his
ranking system id or, failing that, his membership number.

Add the file to the ranking system's collection of tournament files.
Reminder: when the last round of a rating adjusting tournament is complete
the program reminds you to make this file.)~"},

        {"15. Double Total Standings",
         R"~(In a double tournament the same players play two Swiss tournaments, the
second started after the first is complete. While the second tournament is
loaded, "Double Total Standings" in the View and Print menus adds each
player's match points and tiebreakers of both tournaments and ranks the
players by the sums.

They are available once a round of the second tournament is complete. A
player who has no match points in either tournament is not listed. The
combined standings also seed the playoff of the second tournament.)~"},

        {"16. Queries", R"~("Queries" in the View menu answers four questions at the desk:
- Who met who: every opponent of a player with the points of both, round by
  round, handy when a player claims that his points are wrong. A round
  whose result is not yet entered is not shown.
- Byes up to now: who had a bye in which round.
- Drop-outs: the players who have dropped out.
- Rounds for reliable results: how many rounds a tournament of this size
  needs to find its winner and its top 4, 8, 16 or 32 reliably, by the
  formula R = log2(N) + log2(P), with a table for 25 to 1000 players.
The first three need a completed round.

"Tiebreakers" in the View menu shows, for one player of a point conversion
tournament, his matches and duels played and won, those of every opponent,
and how they add up to his three tiebreakers (see the chapter Breaking Ties).

swissdraw-cli answers the same questions: show CODE who-met-who PLAYER,
show CODE byes, show CODE drop-outs, show CODE reliable-rounds and
show CODE tiebreakers PLAYER.)~"},

        {"17. Printing",
         R"~(The Print menu prints the player lists, the match programs by table and by
player, the standings, the double total standings, the sanctioned reports,
the performance certificates, the progress report and the tournament
summary; the playoff window prints the bracket.

Every print first asks for the font: the fixed-pitch fonts only, preset to
Courier 10, so that the columns line up. Each page starts with the
organiser's name (OrganiserName in swissdraw.ini), the time of printing and
the page number.

A printer set to landscape is offered the page setup next. Then the pages are
shown in the print preview; its print button opens the print dialog, which
chooses the printer, or "Print to File (PDF)" for a PDF file instead of
paper. Closing the preview, or Cancel in any of the dialogs, prints nothing.
With PrintPreview=no in swissdraw.ini the print dialog comes at once.

swissdraw-cli print CODE REPORT writes the same pages as text, or as a PDF
file with --pdf FILE.)~"},

        {"18. Program Design.", R"~(Design principles:
- everything the tournament needs is in its own files in the data directory,
  small comma-separated text files named by the tournament code;
- every change is saved as one step: a power cut leaves the tournament as it
  was before the change or as it is after it, never half written;
- one program at a time works on a data directory; a second one is refused;
- the desktop program and swissdraw-cli share the same rules and files.

Tasks that take time:
- starting a tournament, which reads its files and calculates the standings;
- the draw of a late round with few players, when the iteration needs many
  attempts to avoid rematches;
- printing long lists.
The hourglass shows while the program works.)~"},
    }};
    // The array is built at the first call and lasts until the program ends, so callers may keep
    // the reference and loop over it without a copy. It is const, so what a caller shows
    // differently, such as the indented lines or the titles in small letters for a search, is made
    // in strings of its own.
    return chapters;
}

}  // namespace swissdraw
