#pragma once
// The match program and schedule of one round, and the rules every operation that pairs, clears
// or inspects a round follows: the draw, ordered pairing, late enrolment, deletion and re-entry of
// players, the setup's late change of scoring system and the end of a tournament.

#include "model/tournament.h"

namespace swissdraw {

// Reading one round. A round the tables have no room for reads as empty.
class RoundProgramView {
  public:
    RoundProgramView(const Tournament& t, int round) : t_(t), round_(round) {}

    int round() const { return round_; }
    // The tables have room for this round.
    bool exists() const;
    // The last table a round can use: Int(PlayerCount / 2), as far as the match program has room.
    int lastTable() const;
    // Drawn: its table 1 is in use.
    bool drawn() const;
    // The tables in use among 1..lastTable() without a result; 0 for a round not drawn.
    int outstandingTables() const;
    // Drawn, and no table in use among 1..lastTable() is outstanding.
    bool complete() const;
    // The highest table in use among 1..lastTable(), 0 when none is.
    int lastTableInUse() const;
    // The first table among 1..lastTable() that is not in use, 0 when every one is.
    int firstFreeTable() const;
    // True when a table in use among 1..lastTable() holds a result (any of its three result
    // fields is not 0).
    bool hasResults() const;
    // The player with the bye, 0 when the round has none.
    int byePlayer() const;

  protected:
    int lastPlayer() const;

    const Tournament& t_;
    int round_;
};

// Changing one round. Every change is silently skipped for a round the tables have no room for.
class RoundProgram : public RoundProgramView {
  public:
    RoundProgram(Tournament& t, int round) : RoundProgramView(t, round), edit_(t) {}

    // Seats two players at a table with no result and enters them as each other's opponent in the
    // schedule, with no points yet. (The draw fills only the tables: a result enters the
    // opponents.)
    void pair(int table, int playerOne, int playerTwo);
    // Gives a player the bye with the setup's bye points.
    void bye(int player);
    // Every bye of the round gets the setup's bye points (after the bye points changed).
    void rescoreByes();
    // Every table and every schedule entry of the round becomes 0: the round is no longer drawn.
    void clear();
    // The result fields of tables 1..lastTable() and the match points of every player who was
    // paired become 0. A bye keeps its points: it is no result that was entered.
    void clearResults();

  private:
    Tournament& edit_;
};

}  // namespace swissdraw
