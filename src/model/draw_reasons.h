#pragma once
// The reasons a draw keeps with its round, in a small file of their own beside the tournament's
// files (the tournament code and "grun.dat"): why each table was paired as it was, why the bye went
// where it went, and what ordered pairings and table swaps changed afterwards. The tournament's
// own files are never touched for them; the checker reads them to know the options a draw ran with.
//
// One reason per line: round, table, first, second, tag, text. What the numbers mean depends on
// the tag (DrawReasonTag below); the text is the reason as the organiser reads it.

#include <string>
#include <string_view>
#include <vector>

namespace swissdraw {

inline constexpr const char* kDrawReasonsSuffix = "grun.dat";

namespace reason_tag {
// The method of the round (table 0): exactly one of these four per drawn round.
inline constexpr const char* kRandomDraw = "random draw";
inline constexpr const char* kForcedRandom = "forced random";
inline constexpr const char* kSplitMethod = "split method";
inline constexpr const char* kClassicSwiss = "classic Swiss";
// Options and facts of the round as a whole (table 0).
inline constexpr const char* kRandomTables = "random tables";
inline constexpr const char* kMatchWin = "match win";
// One score group of the draw, in order (table 0): first = its points, second = its players.
inline constexpr const char* kScoreGroup = "score group";
// A table as the draw made it, in draw order: table, first = player one, second = player two.
inline constexpr const char* kPair = "pair";
// The bye: first = the player.
inline constexpr const char* kBye = "bye";
// The iteration's last window: table = its first pair in draw order, first = attempts made,
// second = the iteration level.
inline constexpr const char* kWindow = "window";
// A pairing the organiser ordered afterwards: table, first and second = the new pair there.
inline constexpr const char* kOrderedPairing = "ordered pairing";
// Two tables swapped afterwards: table and first = the two tables.
inline constexpr const char* kSwap = "swap";
// The draw that failed as written and the pairing without rematches accepted instead (table 0).
inline constexpr const char* kClosestPairing = "closest pairing";
}  // namespace reason_tag

// The longest text a reason keeps; a longer one is cut.
inline constexpr size_t kMaxReasonLength = 255;

struct DrawReason {
    int round = 0;
    int table = 0;
    int first = 0;
    int second = 0;
    std::string tag;
    std::string text;  // Windows-1252; a double quote is stored as an apostrophe
};

// The file name for tournament `code` (upper case); empty for a text that is no tournament code.
std::string drawReasonsFileName(const std::string& code);

std::string formatDrawReasons(const std::vector<DrawReason>& reasons);
// False with `error` (line and what is wrong) for a file that cannot be read as reasons.
bool parseDrawReasons(std::string_view bytes, std::vector<DrawReason>& out, std::string& error);

// The reasons of one round, in their order.
std::vector<DrawReason> reasonsOfRound(const std::vector<DrawReason>& all, int round);

}  // namespace swissdraw
