#pragma once
// The reasons a draw keeps with its round, in a small file of their own per round beside the
// tournament's files (the tournament code, "g", the round in two digits and ".dat": Y143g07.dat):
// why each table was paired as it was, why the bye went where it went, and what ordered pairings
// and table swaps changed afterwards. The tournament's own files are never touched for them; the
// checker reads them to know the options a draw ran with.
//
// A reason holds numbers only, so the draw records it cheaply; the text the organiser reads is
// built from them and the tournament when it is shown. One reason per line: round, table, first,
// second, tag, and as many details as the tag has (kDetailsOf below), in this order:
//
//   tag               table        first        second       details
//   random draw,      0            0            0            -
//   forced random,
//   split method,
//   classic Swiss,
//   closest pairing   (the round's method: exactly one per drawn round; closest pairing is the
//                      pairing without rematches accepted after the classic Swiss draw failed)
//   random tables,    0            0            0            -   (options of the round as a whole)
//   match win
//   score group       0            its points   its players  -   (in the draw's order)
//   pair              the table    player one   player two   see below (in the draw's order)
//   bye               0            the player   0            his points before the draw, the
//                                                            players of his points without a bye
//   window            first pair   attempts     the level    its players, attempts, the level
//                     in the draw  (to 9999)    (to 9999)    (the iteration's last window)
//   ordered pairing   the table    player one   player two   0 0 for the pair the organiser chose;
//                                                            for the pair of their former
//                                                            opponents, the two he paired
//   swap              one table    the other    0            -   (two tables swapped)
//   late enrolment    the table    the player   the late     -   (a late player seated after
//                                  who had the  player               the draw of round 1; table 0:
//                                  bye                               first = the late player, who
//                                                                    has the bye)
//
// The details of a pair, by the round's method. Classic Swiss and closest pairing: the points
// before the draw of player one and of player two, the players player one was drawn from (his
// score group left), the unmet opponents of equal points player two was drawn from, and for a
// player one moved down the players left with his points and the first two of them in the
// standings order (0 where none). Split method: the ratings of both players. Random draw: none
// used (0). Pairs of the iteration's widened window are those from the window's first pair on.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace swissdraw {

namespace reason_tag {
inline constexpr const char* kRandomDraw = "random draw";
inline constexpr const char* kForcedRandom = "forced random";
inline constexpr const char* kSplitMethod = "split method";
inline constexpr const char* kClassicSwiss = "classic Swiss";
inline constexpr const char* kClosestPairing = "closest pairing";
inline constexpr const char* kRandomTables = "random tables";
inline constexpr const char* kMatchWin = "match win";
inline constexpr const char* kScoreGroup = "score group";
inline constexpr const char* kPair = "pair";
inline constexpr const char* kBye = "bye";
inline constexpr const char* kWindow = "window";
inline constexpr const char* kOrderedPairing = "ordered pairing";
inline constexpr const char* kSwap = "swap";
inline constexpr const char* kLateEnrolment = "late enrolment";
}  // namespace reason_tag

// Where each detail of a pair stands.
namespace pair_detail {
inline constexpr int kFirstPoints = 0;
inline constexpr int kSecondPoints = 1;
inline constexpr int kGroupSize = 2;
inline constexpr int kTiedOpponents = 3;
inline constexpr int kSameLeft = 4;
inline constexpr int kSameLeftFirst = 5;
inline constexpr int kSameLeftSecond = 6;
inline constexpr int kFirstRating = 0;
inline constexpr int kSecondRating = 1;
}  // namespace pair_detail

inline constexpr size_t kMaxReasonDetails = 7;

struct DrawReason {
    int round = 0;
    int table = 0;
    int first = 0;
    int second = 0;
    std::string tag;
    std::array<int, kMaxReasonDetails> details{};  // those the tag has; the rest 0
};

// How many details a reason with `tag` holds in its file; nothing for a tag no reason has.
int detailsOf(std::string_view tag);

// The reasons of one round as the tournament keeps them: read from their file when first needed,
// and whether they changed since the last save. The list is replaced, never changed in place, so
// copies of the tournament share it instead of copying every round's reasons.
struct RoundReasons {
    std::shared_ptr<const std::vector<DrawReason>> reasons;  // null until read
    bool read = false;
    bool changed = false;
};

// The last round a reasons file can be named for: the round takes two digits in the name.
inline constexpr int kLastReasonsRound = 99;

// The file name of round `round` of tournament `code` (upper case); empty for a text that is no
// tournament code or a round outside 1..kLastReasonsRound.
std::string drawReasonsFileName(const std::string& code, int round);

std::string formatDrawReasons(const std::vector<DrawReason>& reasons);
// False with `error` (line and what is wrong) for a file that cannot be read as the reasons of
// round `round`.
bool parseDrawReasons(std::string_view bytes, int round, std::vector<DrawReason>& out,
                      std::string& error);

// The reasons of one round, in their order.
std::vector<DrawReason> reasonsOfRound(const std::vector<DrawReason>& all, int round);

}  // namespace swissdraw
