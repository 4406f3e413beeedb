#include "registration/player_import.h"

#include <filesystem>
#include <optional>

#include "core/tournament_files.h"
#include "model/entry_text.h"
#include "model/file_access.h"
#include "model/text.h"
#include "registration/register_lines.h"

namespace swissdraw {
namespace {

constexpr int kMaxImportedNumber = 6;

// The import file in the diskette directory, its name matched without regard to case.
std::optional<std::filesystem::path> findImportFile(Host& host) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : directoryEntries(host.disketteDirectory())) {
        if (equalsIgnoreCase(entry.path().filename().string(), kPlayerImportFile) &&
            entry.is_regular_file(ec)) {
            return entry.path();
        }
    }
    return std::nullopt;
}

struct FieldReading {
    std::vector<std::string> fields;  // the values read before any fault
    bool complete = true;             // false: a value could not be read
};

// The file's values in order across line breaks: a quoted text (which may hold commas) or a bare
// token up to the next comma or line end, surrounding blanks removed. Lines holding nothing are
// skipped. Reading stops at a quoted text that is not closed or is followed by other text.
FieldReading readFields(const std::string& bytes) {
    FieldReading reading;
    std::vector<std::string>& fields = reading.fields;
    size_t i = 0;
    const size_t n = bytes.size();
    auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n) {
        while (i < n && (isBlank(bytes[i]) || isBreak(bytes[i]))) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        std::string value;
        if (bytes[i] == '"') {
            const size_t close = bytes.find('"', i + 1);
            if (close == std::string::npos) {
                reading.complete = false;
                return reading;
            }
            value = bytes.substr(i + 1, close - i - 1);
            i = close + 1;
            while (i < n && isBlank(bytes[i])) {
                ++i;
            }
            if (i < n && bytes[i] != ',' && !isBreak(bytes[i])) {
                reading.complete = false;  // text after the closing quote
                return reading;
            }
        } else {
            const size_t start = i;
            while (i < n && bytes[i] != ',' && !isBreak(bytes[i])) {
                ++i;
            }
            value = trim(bytes.substr(start, i - start));
        }
        fields.push_back(entryText(value));
        if (i < n && bytes[i] == ',') {
            ++i;
            // A comma at the line end leaves an empty last field on that line.
            size_t j = i;
            while (j < n && isBlank(bytes[j])) {
                ++j;
            }
            if (j >= n || isBreak(bytes[j])) {
                fields.emplace_back();
                i = j;
            }
        }
    }
    return reading;
}

std::string countText(int count) {
    return count == 0 ? "" : std::to_string(count);
}

void refuse(Host& host, std::vector<std::string> lines) {
    host.beep();
    host.plain(std::move(lines));
}

}  // namespace

bool openPlayerImport(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        refuse(host, {"No tournament is active"});
        return false;
    }
    if (t.currentRound > 0) {
        host.plain({"You can not pre-register players now.", "The tournament has started."});
        return false;
    }
    return true;
}

std::vector<std::string> playerImportExplanation(const Tournament& t) {
    return {"This option allows you to use a diskette file from your data base of players.",
            "",
            "ALL EXISTING PRE-REGISTERED PLAYERS WILL BE OVERWRITTEN",
            "",
            "Filename         ZRBPLAY.DAT",
            "First record     Tournament Code",
            "Player record    Name, " + t.setup.numberSystemName,
            "Just the name    Dirk Stone",
            "Name and Sanct   Dirk Stone,123456",
            "",
            "The EOR character must be a Carriage Return."};
}

std::string playerImportWarning(const Tournament& t, ImportLayout layout) {
    if (layout == ImportLayout::NameAndNumber && t.setup.sanctioned) {
        return t.setup.numberSystemName + " is not validated. Must be correct.";
    }
    return "";
}

PlayerImportReading readPlayerImport(const Tournament& t, const std::string& bytes,
                                     ImportLayout layout) {
    PlayerImportReading result;
    const FieldReading reading = readFields(bytes);
    const std::vector<std::string>& fields = reading.fields;
    if (fields.empty()) {
        result.refusal = {"File not found or drive A: not ready"};
        return result;
    }
    if (upper(fields.front()) != upper(t.tournamentCode)) {
        result.refusal = {"Wrong tournament code"};
        return result;
    }
    const size_t perRecord = layout == ImportLayout::NameAndNumber ? 2 : 1;
    if (!reading.complete || (fields.size() - 1) % perRecord != 0) {
        result.refusal = {"There is someting wrong with the records",
                          "Please correct, operation cancelled"};
        return result;
    }
    for (size_t i = 1; i < fields.size(); i += perRecord) {
        const std::string& name = fields[i];
        const std::string number = perRecord == 2 ? fields[i + 1] : "";
        const bool readable = perRecord == 2
                                  ? name.size() >= 2 && !number.empty() &&
                                        number.size() <= static_cast<size_t>(kMaxImportedNumber)
                                  : name.size() >= 2;
        if (static_cast<int>(result.players.size()) >= t.setup.maxPlayers || !readable) {
            ++result.bypassed;
            continue;
        }
        PreRegistration p;
        // Cut to the name width without the blanks the cut may leave: the entry in memory is the
        // one the file keeps.
        p.name = trim(trim(name).substr(0, kNameWidth));
        p.sanctionNumber = trim(number);
        result.players.push_back(std::move(p));
    }
    return result;
}

PlayerImportOutcome importPlayers(Tournament& t, Host& host, ImportLayout layout) {
    PlayerImportOutcome outcome;
    const auto path = findImportFile(host);
    const FileContents file =
        path ? readWholeFile(*path, kMaxPlayerImportFileSize) : FileContents{};
    if (file.tooLarge) {
        refuse(host, {"ZRBPLAY.DAT is far too large for a file of players",
                      "A tournament has at most " + std::to_string(kMaxPlayers) + " players"});
        return outcome;
    }
    if (file.status != ReadStatus::Ok) {
        refuse(host, {"File not found or drive A: not ready"});
        return outcome;
    }
    // The whole file is read before anything changes: a refused file leaves the
    // pre-registrations as they were.
    PlayerImportReading reading = readPlayerImport(t, file.bytes, layout);
    if (!reading.refusal.empty()) {
        refuse(host, reading.refusal);
        return outcome;
    }
    outcome.bypassed = reading.bypassed;
    const std::vector<PreRegistration>& imported = reading.players;

    std::vector<PreRegistration> before = std::move(t.preRegistrations);
    t.preRegistrations.assign(1, PreRegistration{});
    t.preRegistrations.insert(t.preRegistrations.end(), imported.begin(), imported.end());
    sortPreRegistrations(t);
    outcome.accepted = static_cast<int>(imported.size());
    t.changed.describe({"Player import",
                        std::to_string(outcome.accepted) + " pre-registrations read from diskette",
                        false, 0, 0, "", "", ""});
    t.changed.mark(TournamentFile::PreRegistrations);
    if (!persistNow(t, host)) {
        // The message has been shown; the list stays as the file holds it and the organiser may
        // read the diskette again.
        t.preRegistrations = std::move(before);
        return outcome;
    }
    outcome.imported = true;

    std::vector<std::string> lines = {countText(outcome.accepted) +
                                      " Players successfully pre-registered"};
    if (outcome.bypassed > 0) {
        lines.push_back(countText(outcome.bypassed) + " records bypassed");
    }
    if (outcome.accepted > 0) {
        lines.push_back("Please check list of players");
    }
    host.plain(lines);
    return outcome;
}

}  // namespace swissdraw
