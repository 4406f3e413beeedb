#pragma once
// A loaded tournament Y143 in a temporary data directory with its setup, player and round files
// saved, for tests that draw through the whole "&Draw" and read what it saved.

#include <gtest/gtest.h>

#include "core/tournament_files.h"
#include "standings/standings.h"
#include "support/scripted_host.h"

namespace swissdraw::test {

class DrawFilesTest : public ::testing::Test {
  protected:
    DrawFilesTest() : host(dir.path()) {}
    void load(Tournament field) {
        t = std::move(field);
        t.tournamentCode = "Y143";
        setFileNames(t);
        ASSERT_TRUE(saveFile(t, host, TournamentFile::Setup));
        ASSERT_TRUE(saveFile(t, host, TournamentFile::Players));
        ASSERT_TRUE(saveFile(t, host, TournamentFile::Rounds));
        calculateStandings(t);
    }

    TempDir dir;
    ScriptedHost host;
    Tournament t;
};

}  // namespace swissdraw::test
