/*
 * Drives the player import by writing raw bytes into a diskette directory, calling importPlayers
 * and comparing the returned counts, the texts shown by the host, and the pre-registration list in
 * memory with delt.pre. The fixture starts with one saved pre-registration, so a successful import
 * proves that the list is replaced, and a refused one that both copies stay as they were. The last
 * test covers the window texts and the guard in openPlayerImport.
 */
#include "registration/player_import.h"

#include <gtest/gtest.h>

#include "model/file_formats.h"
#include "registration/register_fixture.h"

namespace swissdraw::test {
namespace {

class PlayerImport : public RegisterFixture {
  protected:
    // The base fixture has to be set up first, since host and t are used right after it. The file
    // is captured after the save, as the baseline for expectUntouched.
    void SetUp() override {
        RegisterFixture::SetUp();
        std::filesystem::create_directories(host.disketteDir);
        PreRegistration old;
        old.name = "Old Entry";
        t.preRegistrations.push_back(old);
        ASSERT_TRUE(saveFile(t, host, TournamentFile::PreRegistrations));
        oldFile = file("delt.pre");
    }
    void disk(const std::string& bytes, const std::string& name = "zrbplay.dat") {
        writeFileBytes(host.disketteDir / name, bytes);
    }
    // Clearing the record first makes beeps and shown texts count for this one import, so a test
    // can call read several times.
    PlayerImportOutcome read(ImportLayout layout = ImportLayout::JustName) {
        host.clearRecord();
        return importPlayers(t, host, layout);
    }
    // The list is indexed from 1. The count is an ASSERT so that the helper ends before entry 1 is
    // read from an empty list.
    void expectUntouched() {
        ASSERT_EQ(t.preRegCount(), 1);
        EXPECT_EQ(t.preRegistrations[1].name, "Old Entry");
        EXPECT_EQ(file("delt.pre"), oldFile);
    }
    std::string oldFile;
};

// The code matches in lower case and the file name in mixed case. Of the five records X is too
// short; a quoted comma stays in the name, outer blanks go, and 30 letters are cut to 23.
TEST_F(PlayerImport, JustNamesReplaceThePreRegistrationsInListOrder) {
    disk("y143\r\nDirk Stone\r\n\"Berg, Carl\"\r\n   Ann Lee   \r\nX\r\n" + std::string(30, 'Z') +
             "\r\n",
         "ZrbPlay.DAT");
    const auto r = read();
    EXPECT_TRUE(r.imported);
    EXPECT_EQ(r.accepted, 4);
    EXPECT_EQ(r.bypassed, 1);
    EXPECT_EQ(host.shownTexts().back(),
              "4 Players successfully pre-registered / 1 records bypassed / Please check list of "
              "players");
    ASSERT_EQ(t.preRegCount(), 4);
    EXPECT_EQ(t.preRegistrations[1].name, "Ann Lee");
    EXPECT_EQ(t.preRegistrations[2].name, "Berg, Carl");
    EXPECT_EQ(t.preRegistrations[4].name, std::string(23, 'Z'));
    // The 22nd character is the opening quote of the next record, which proves that the first line
    // ends right after its trailing comma.
    EXPECT_EQ(file("delt.pre").substr(0, 22), "\"Ann Lee\",\"   0\",0,\r\n\"");
}

TEST_F(PlayerImport, NamesWithNumbers) {
    // Ann Lee fails on a number of seven characters and A on a one-letter name. The blanks around
    // 42 are trimmed, and sorting puts Bo Ek before Dirk Stone.
    disk("Y143\nDirk Stone,123456\nAnn Lee,1234567\nBo Ek, 42 \nA,99\n");
    auto r = read(ImportLayout::NameAndNumber);
    EXPECT_EQ(r.accepted, 2);
    EXPECT_EQ(r.bypassed, 2);
    EXPECT_EQ(t.preRegistrations[1].name, "Bo Ek");
    EXPECT_EQ(t.preRegistrations[1].sanctionNumber, "42");
    EXPECT_EQ(t.preRegistrations[2].sanctionNumber, "123456");

    // The other layout's file read as names: every field is a name.
    r = read(ImportLayout::JustName);
    // Four lines of two fields give eight names, and only A is too short; 42 and 99 pass as names.
    EXPECT_EQ(r.accepted, 7);
    EXPECT_EQ(r.bypassed, 1);
}

TEST_F(PlayerImport, RefusalsLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        ImportLayout layout;
        std::string message;
    };
    const std::string wrong =
        "There is someting wrong with the records / Please correct, operation cancelled";
    // The binary case needs its explicit length of 10 because the bytes contain a NUL, and the
    // split literal keeps the E out of the hex escape. The last case is six bytes over the size
    // limit.
    const Case cases[] = {
        {"empty file", "", ImportLayout::JustName, "File not found or drive A: not ready"},
        {"blank lines only", "\r\n\r\n", ImportLayout::JustName,
         "File not found or drive A: not ready"},
        {"other tournament", "Y144\r\nDirk Stone\r\n", ImportLayout::JustName,
         "Wrong tournament code"},
        {"binary",
         std::string("\x7f"
                     "ELF\0\x01\x02\"\xff\xfe",
                     10),
         ImportLayout::JustName, "Wrong tournament code"},
        {"a name without its number at the end", "Y143\r\nDirk Stone,123456\r\nAnn Lee\r\n",
         ImportLayout::NameAndNumber, wrong},
        {"an unclosed quote", "Y143\r\n\"Dirk Stone\r\nAnn Lee\r\n", ImportLayout::JustName, wrong},
        // The code is checked before any player record is read.
        {"other tournament with a faulty record", "Y144\r\n\"Dirk Stone\r\n",
         ImportLayout::JustName, "Wrong tournament code"},
        {"other tournament with a field missing", "Y144\r\nDirk Stone\r\n",
         ImportLayout::NameAndNumber, "Wrong tournament code"},
        {"a first record that cannot be read", "\"Y143\r\nDirk Stone\r\n", ImportLayout::JustName,
         "File not found or drive A: not ready"},
        {"far beyond any field", "Y143\r\n" + std::string(kMaxPlayerImportFileSize, 'x'),
         ImportLayout::JustName,
         "ZRBPLAY.DAT is far too large for a file of players / A tournament has at most 998 "
         "players"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        disk(c.bytes);
        const auto r = read(c.layout);
        EXPECT_FALSE(r.imported);
        EXPECT_EQ(host.beeps, 1);
        EXPECT_EQ(host.shownTexts().back(), c.message);
        expectUntouched();
    }
    std::filesystem::remove(host.disketteDir / "zrbplay.dat");
    read();
    EXPECT_EQ(host.shownTexts().back(), "File not found or drive A: not ready");
    expectUntouched();
}

// Found by fuzzing: a long name cut to 23 characters kept the blanks at the cut, so the entry in
// memory differed from the one the file keeps.
TEST_F(PlayerImport, ANameCutToItsWidthKeepsNoBlanksAtTheCut) {
    // The cut at 23 falls among the 28 inner blanks, so blanks must be trimmed after the cut as
    // well as before it.
    disk("Y143\r\nbo ek" + std::string(28, ' ') + "Ann Lee   \r\nX\r\n");
    ASSERT_EQ(read().accepted, 1);
    EXPECT_EQ(t.preRegistrations[1].name, "bo ek");
    EXPECT_EQ(parsePreRegFile(file("delt.pre"), t), t.preRegistrations);
}

TEST_F(PlayerImport, ShiftedFieldsAreReadInOrder) {
    // A line with only a name takes the next line's name as its number.
    disk("Y143\r\nDirk Stone\r\nAnn Lee,123\r\nBo Ek\r\n");
    // The four fields pair up as Dirk Stone / Ann Lee and 123 / Bo Ek; a line end separates fields
    // just as a comma does.
    auto r = read(ImportLayout::NameAndNumber);
    EXPECT_EQ(r.bypassed, 1) << "Dirk Stone / Ann Lee: a number of 7 characters";
    EXPECT_EQ(r.accepted, 1);
    EXPECT_EQ(t.preRegistrations[1].name, "123");
    EXPECT_EQ(t.preRegistrations[1].sanctionNumber, "Bo Ek");

    // An odd count of fields: the whole file is refused.
    ASSERT_TRUE(saveFile(t, host, TournamentFile::PreRegistrations));
    oldFile = file("delt.pre");
    disk("Y143\r\nDirk Stone\r\nAnn Lee,123\r\n");
    r = read(ImportLayout::NameAndNumber);
    EXPECT_FALSE(r.imported);
    EXPECT_EQ(t.preRegistrations[1].name, "123");
    EXPECT_EQ(file("delt.pre"), oldFile);
}

TEST_F(PlayerImport, NoPlayerRecordsEmptiesTheList) {
    disk("Y143\r\n");
    const auto r = read();
    EXPECT_TRUE(r.imported);
    // With nothing accepted the count is left out, which is why the text starts with a blank.
    EXPECT_EQ(host.shownTexts().back(), " Players successfully pre-registered");
    EXPECT_EQ(t.preRegCount(), 0);
    EXPECT_EQ(file("delt.pre"), "");
}

TEST_F(PlayerImport, ImportFillsAtMostTheCapacity) {
    std::string bytes = "Y143\r\n";
    for (int i = 1; i <= 5000; ++i) {
        bytes += "Player " + std::to_string(i) + "\r\n";
    }
    disk(bytes);
    const auto r = read();
    EXPECT_EQ(r.accepted, 998);
    EXPECT_EQ(r.bypassed, 5000 - 998);
    EXPECT_EQ(t.preRegCount(), 998);
    EXPECT_EQ(host.shownTexts().back(),
              "998 Players successfully pre-registered / 4002 records bypassed / Please check list "
              "of players");
}

TEST_F(PlayerImport, WindowTextsAndGuard) {
    load(true, false);
    EXPECT_EQ(playerImportExplanation(t)[6], "Player record    Name, DCI-Number");
    EXPECT_EQ(playerImportWarning(t, ImportLayout::NameAndNumber),
              "DCI-Number is not validated. Must be correct.");
    EXPECT_EQ(playerImportWarning(t, ImportLayout::JustName), "");
    EXPECT_TRUE(openPlayerImport(t, host));
    t.currentRound = 1;
    EXPECT_FALSE(openPlayerImport(t, host));
    EXPECT_EQ(host.shownTexts().back(),
              "You can not pre-register players now. / The tournament has started.");
    // currentRound is still 1 here, so the new text shows that the check for a loaded tournament
    // comes before the one for a started tournament.
    t.tournamentLoaded = false;
    EXPECT_FALSE(openPlayerImport(t, host));
    EXPECT_EQ(host.shownTexts().back(), "No tournament is active");
}

}  // namespace
}  // namespace swissdraw::test
