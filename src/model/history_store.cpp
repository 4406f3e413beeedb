/*
 * Keeps past versions of a tournament's files in one folder: a pack of compressed contents found
 * by hash, and a text journal whose entries name the hash of each file. Loading scans the pack,
 * then checks the journal against it; a contradiction marks the store damaged and recording is
 * refused. Recording appends contents before the entry naming them and changes the state in memory
 * only after both writes succeed. Reading back follows differences to a whole content and applies
 * them in turn. packEnd_ and journalEnd_ mark where accepted data ends and the next append begins.
 */
#include "model/history_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "model/file_delta.h"

namespace swissdraw {
namespace fs = std::filesystem;

namespace {

constexpr const char* kPackName = "objects.pack";
constexpr const char* kJournalName = "journal.txt";
constexpr std::string_view kMagic = "SDH1";
// The length of what contentHash returns, two numbers of 16 hex digits. The header below thus
// comes to 4 + 32 + 1 + 32 + 12 = 81 bytes.
constexpr size_t kHashLength = 32;
// magic, hash, kind, base hash, raw size, payload size, checksum
constexpr size_t kHeaderSize = 4 + kHashLength + 1 + kHashLength + 3 * 4;

// `r` must be 1 to 63, because shifting a 64-bit value by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

// Each step can be reversed (a shifted xor, or a product with an odd number), so different inputs
// keep different results while their bits are spread.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
}

// Fills from the right to a fixed width, so 255 becomes fourteen zeros and ff. The fixed width
// matters because hashes and checksums are compared as text and the pack header has fixed places.
std::string hex(std::uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) {
        text[static_cast<size_t>(i)] = digits[value & 15];
    }
    return text;
}

// Lowest byte first whatever the machine's own order: 300 is written as the bytes 2c 01 00 00.
// getU32 reads the same order.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

std::uint32_t getU32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        // Without the cast, a byte of 80 or above could be widened as a negative number and spoil
        // the higher bits.
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    }
    return v;
}

std::uint32_t checksumOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string compress(std::string_view bytes) {
    // compressBound gives the largest size the result can take; the buffer is cut to the real size
    // afterwards. Level 1 favours speed over size.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  1) != Z_OK) {
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<std::string> uncompress(std::string_view bytes, std::uint32_t rawSize) {
    std::string out(rawSize, '\0');
    uLongf size = rawSize;
    // The leading :: picks zlib's function rather than this one of the same name. `rawSize` must
    // be the exact unpacked length, and a shorter result counts as a failure too.
    if (::uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                     reinterpret_cast<const Bytef*>(bytes.data()),
                     static_cast<uLong>(bytes.size())) != Z_OK ||
        size != rawSize) {
        return std::nullopt;
    }
    return out;
}

// Appends `bytes` at `end` of the file `path` (what lies beyond `end` is a cut-off write) and
// syncs it; 0 or the error number.
int appendSynced(const fs::path& path, std::uint64_t end, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    // Cuts off what a broken write left behind `end`, so that no old bytes remain after a shorter
    // new block.
    if (::ftruncate(fd, static_cast<off_t>(end)) != 0) {
        error = errno;
    }
    size_t done = 0;
    while (error == 0 && done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(end + done));
        if (n < 0) {
            // A call interrupted by a signal is tried again; any other error ends the loop through
            // its condition.
            if (errno != EINTR) {
                error = errno;
            }
            continue;
        }
        // pwrite may take fewer bytes than it was given, so the next round continues after those
        // written.
        done += static_cast<size_t>(n);
    }
    // Success is reported only once the bytes are on the disk; record relies on this for its order
    // of pack before journal.
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    ::close(fd);
    return error;
}

std::string clean(std::string text) {
    // Tabs separate the fields of a journal line and line ends separate the lines, so one inside a
    // value would break the block apart. The replacement is not undone on reading.
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// parseBlock compares with these words, and reads any word but undo and restore as an operation.
const char* kindName(EntryKind kind) {
    switch (kind) {
        case EntryKind::Undo:
            return "undo";
        case EntryKind::Restore:
            return "restore";
        case EntryKind::Operation:
            break;
    }
    return "operation";
}

std::string blockOf(const JournalEntry& e) {
    std::string text = "entry " + std::to_string(e.id) + "\ndate " + clean(e.date) + "\ntime " +
                       clean(e.time) + "\nkind " + kindName(e.kind) + "\ntarget " +
                       std::to_string(e.target) + "\n";
    for (const ChangeNote& n : e.notes) {
        // Eight fields, the count parseBlock insists on.
        text += "note " + clean(n.operation) + "\t" + (n.disputable ? "1" : "0") + "\t" +
                std::to_string(n.round) + "\t" + std::to_string(n.table) + "\t" + clean(n.players) +
                "\t" + clean(n.oldValue) + "\t" + clean(n.newValue) + "\t" + clean(n.line) + "\n";
    }
    for (const RecordedFile& f : e.files) {
        // A dash stands for a file that did not exist at this entry, so that the field is never
        // empty.
        text += "file " + clean(f.name) + "\t" + (f.hash.empty() ? "-" : f.hash) + "\n";
    }
    // The checksum covers all the text before the end line, including its last line end; load cuts
    // out the same stretch to compare.
    return text + "end " + hex(checksumOf(text)) + "\n";
}

// Empty parts are kept, and a text without the separator gives one part. Notes with blank values
// therefore still split into eight fields.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Text that is no number or does not fit an int gives 0, which parseBlock refuses as an entry id.
int toInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

std::optional<JournalEntry> parseBlock(const std::string& body) {
    JournalEntry e;
    for (const std::string& line : split(body, '\n')) {
        if (line.empty()) {
            continue;
        }
        // Only the first space separates key from value, so values may contain spaces. Lines with
        // an unknown key are passed over.
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "entry") {
            e.id = toInt(value);
        } else if (key == "date") {
            e.date = value;
        } else if (key == "time") {
            e.time = value;
        } else if (key == "kind") {
            e.kind = value == "undo"      ? EntryKind::Undo
                     : value == "restore" ? EntryKind::Restore
                                          : EntryKind::Operation;
        } else if (key == "target") {
            e.target = toInt(value);
        } else if (key == "note") {
            const auto f = split(value, '\t');
            if (f.size() != 8) {
                return std::nullopt;
            }
            // The line text is written last in the journal but comes second in ChangeNote, hence
            // f[7] right after f[0].
            e.notes.push_back(
                {f[0], f[7], f[1] == "1", toInt(f[2]), toInt(f[3]), f[4], f[5], f[6]});
        } else if (key == "file") {
            const auto f = split(value, '\t');
            if (f.size() != 2) {
                return std::nullopt;
            }
            e.files.push_back({f[0], f[1] == "-" ? "" : f[1]});
        }
    }
    if (e.id <= 0) {
        return std::nullopt;
    }
    return e;
}

// The whole file, however long; an empty text when there is none.
std::optional<std::string> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        return fs::exists(path, ec) ? std::nullopt : std::optional<std::string>(std::string());
    }
    std::ostringstream bytes;
    // For an empty file this sets a failure on `bytes`, not on `in`, so the check below lets it
    // pass as an empty text.
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes.str();
}

// A missing file gives a fixed default time, so noteDiskTimes and matchesDisk agree on a file that
// has not been made yet.
fs::file_time_type diskTime(const fs::path& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(path, ec);
    return ec ? fs::file_time_type{} : time;
}

std::uint64_t diskSize(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

}  // namespace

std::string contentHash(std::string_view bytes) {
    // The length goes into both starting values. The tail is padded with zero bits, so this is
    // what sets apart contents that differ only in zero bytes at the end.
    std::uint64_t a = 0x9e3779b97f4a7c15ULL ^ bytes.size();
    std::uint64_t b = 0xc2b2ae3d27d4eb4fULL + bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        // Copied rather than read through a pointer, as the text need not be aligned for 64-bit
        // access. A content of 19 bytes takes two such words and leaves 3 bytes for the tail.
        std::memcpy(&w, bytes.data() + i, 8);
        a = rotl(a ^ (w * 0x87c37b91114253d5ULL), 31) * 0x4cf5ad432745937fULL;
        b = (rotl(b + (w * 0x52dce729ULL), 29) * 0x9e3779b97f4a7c15ULL) ^ a;
    }
    std::uint64_t tail = 0;
    for (size_t k = 0; i + k < bytes.size(); ++k) {
        tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
    }
    a = rotl(a ^ (tail * 0x87c37b91114253d5ULL), 31) * 0x4cf5ad432745937fULL;
    b = (rotl(b + (tail * 0x52dce729ULL), 29) * 0x9e3779b97f4a7c15ULL) ^ a;
    // The hash is the key of stored objects, and contentOf recomputes it on reading, so any change
    // to this calculation makes existing packs unreadable.
    return hex(mix(a ^ rotl(b, 17))) + hex(mix(b + a));
}

HistoryStore::HistoryStore(fs::path dir) : dir_(std::move(dir)) {
    load();
}

void HistoryStore::load() {
    std::error_code ec;
    const auto status = fs::status(dir_, ec);
    // A folder that does not exist is an empty history, not damage; record creates it.
    if (!fs::exists(status)) {
        return;
    }
    if (!fs::is_directory(status)) {
        damage_ = "it is no folder";
        return;
    }
    // A rewrite cut off by a crash is completed or undone first.
    (void)recoverInterruptedWrites(dir_);
    // Read only after the recovery above, since keepWithin replaces journal and pack as a pair and
    // an old one beside a new one would not match.
    const auto journal = readAll(dir_ / kJournalName);
    // The pack has to be scanned before the entries are checked, because it fills the objects
    // their hashes are looked up in. scanPack may already have set a more exact reason, which is
    // kept.
    if (!journal || !scanPack(dir_ / kPackName)) {
        if (!damaged()) {
            damage_ = "its files cannot be read";
        }
        return;
    }
    const std::string& text = *journal;
    size_t start = 0;
    while (start < text.size()) {
        // Values cannot contain this text, since `clean` removes line ends from them. A missing
        // end line, or one without its own line end, marks a block that was not fully written.
        const size_t endAt = text.find("\nend ", start);
        const size_t lineEnd = endAt == std::string::npos ? endAt : text.find('\n', endAt + 1);
        if (lineEnd == std::string::npos) {
            break;  // cut off by a crash: no entry
        }
        // The body runs up to and including the line end before "end", the text blockOf took the
        // checksum of; the 5 below skips "\nend ".
        const std::string body = text.substr(start, endAt + 1 - start);
        const std::string sum = text.substr(endAt + 5, lineEnd - endAt - 5);
        std::optional<JournalEntry> entry;
        if (sum == hex(checksumOf(body))) {
            entry = parseBlock(body);
        }
        if (!entry) {
            damage_ = "an entry of its journal cannot be read";
            break;
        }
        for (const RecordedFile& f : entry->files) {
            // Contents reach the disk before the entry that names them, so a cut-off write cannot
            // explain a missing one.
            if (!f.hash.empty() && !objects_.count(f.hash)) {
                damage_ = "its store lacks a file its journal names";
            }
        }
        // Ids must rise but need not start at 1 or be without gaps, as keepWithin drops the oldest
        // entries and leaves the others their ids.
        if (!entries_.empty() && entry->id <= entries_.back().id) {
            damage_ = "its journal is out of order";
        }
        if (damaged()) {
            break;
        }
        entries_.push_back(std::move(*entry));
        start = lineEnd + 1;
        // Moves only past accepted entries, so the next append overwrites a block that was cut
        // off.
        journalEnd_ = start;
    }
    // A damaged store offers no entries at all rather than the part read before the fault.
    if (damaged()) {
        entries_.clear();
        objects_.clear();
    }
    noteDiskTimes();
}

bool HistoryStore::scanPack(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No pack yet is fine; any other failure to open it is not.
        return errno == ENOENT;
    }
    struct stat info {};
    const std::uint64_t size =
        ::fstat(fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    std::uint64_t at = 0;
    char h[kHeaderSize];
    // Reads headers only and jumps over the payloads, whose checksums payloadOf tests on use. An
    // incomplete header or a missing mark ends the scan at the last full object.
    while (at + kHeaderSize <= size &&
           ::pread(fd, h, kHeaderSize, static_cast<off_t>(at)) ==
               static_cast<ssize_t>(kHeaderSize) &&
           std::string_view(h, 4) == kMagic) {
        StoredObject object;
        const std::string hash(h + 4, kHashLength);
        // The kind stands at byte 36, the base hash at 37, the three numbers at 69, 73 and 77, and
        // the payload begins at 81, as addObject lays them out.
        object.whole = h[4 + kHashLength] == 'F';
        object.base = std::string(h + 5 + kHashLength, kHashLength);
        object.rawSize = getU32(h + 5 + 2 * kHashLength);
        object.payloadSize = getU32(h + 9 + 2 * kHashLength);
        object.checksum = getU32(h + 13 + 2 * kHashLength);
        object.offset = at + kHeaderSize;
        if (object.offset + object.payloadSize > size) {
            break;  // cut off by a crash
        }
        // A base must stand earlier in the pack than what is built on it. This also rules out
        // circles in the chains contentOf follows.
        if (!object.whole) {
            const auto base = objects_.find(object.base);
            if (base == objects_.end()) {
                ::close(fd);
                damage_ = "its store is out of order";
                return false;
            }
            object.depth = base->second.depth + 1;
        }
        objects_[hash] = object;
        at = object.offset + object.payloadSize;
        // Objects that no entry names, left when a crash came before the journal write, count as
        // well; record can use them by their hash.
        packEnd_ = at;
    }
    ::close(fd);
    return true;
}

// The pointer leads into entries_, so it must not be kept across a call of record or keepWithin.
const JournalEntry* HistoryStore::find(int id) const {
    for (const JournalEntry& e : entries_) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

std::optional<std::string> HistoryStore::payloadOf(const StoredObject& object) {
    const int fd = ::open((dir_ / kPackName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes(object.payloadSize, '\0');
    const ssize_t n = ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(object.offset));
    ::close(fd);
    // A short read and a wrong checksum are both reported as no payload, so callers do not unpack
    // altered bytes.
    if (n != static_cast<ssize_t>(bytes.size()) || checksumOf(bytes) != object.checksum) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> HistoryStore::contentOf(const std::string& hash) {
    if (const auto cached = cache_.find(hash); cached != cache_.end()) {
        return cached->second;
    }
    // The chain of differences back to a whole content (or one rebuilt before).
    std::vector<std::string> chain;
    std::string at = hash;
    std::optional<std::string> content;
    for (;;) {
        const auto object = objects_.find(at);
        if (object == objects_.end()) {
            return std::nullopt;
        }
        // A content already rebuilt along the way ends the walk early, sparing the older links.
        if (const auto cached = cache_.find(at); cached != cache_.end()) {
            content = cached->second;
            break;
        }
        if (object->second.whole) {
            const auto payload = payloadOf(object->second);
            if (!payload) {
                return std::nullopt;
            }
            content = uncompress(*payload, object->second.rawSize);
            if (!content) {
                return std::nullopt;
            }
            break;
        }
        // If C differs from B and B from whole A, the chain becomes C, B and the walk stops at A.
        // The loop below goes backwards: B is rebuilt from A, then C from B.
        chain.push_back(at);
        at = object->second.base;
    }
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        const StoredObject& object = objects_[*link];
        const auto payload = payloadOf(object);
        // For a difference, rawSize is the unpacked size of the difference itself, not of the
        // content it produces.
        const auto delta = payload ? uncompress(*payload, object.rawSize) : std::nullopt;
        content = delta ? applyDelta(*content, *delta) : std::nullopt;
        if (!content) {
            return std::nullopt;
        }
    }
    // The payload checksums cover single links only; this confirms that the whole chain gave the
    // content asked for.
    if (contentHash(*content) != hash) {
        return std::nullopt;
    }
    // Keeps the memory bounded by emptying the cache at 16 contents; they can be rebuilt from the
    // pack.
    if (cache_.size() >= 16) {
        cache_.clear();
    }
    cache_[hash] = *content;
    return content;
}

void HistoryStore::addObject(std::string& pack, std::uint64_t packStart, const std::string& hash,
                             const std::string& bytes, const std::string* baseHash,
                             const std::string* baseBytes,
                             std::map<std::string, StoredObject>& objects) {
    StoredObject object;
    std::string payload;
    if (baseHash && baseBytes) {
        // Looked up in the map passed in, not in objects_, so a base added earlier in the same
        // batch is found too. The depth limit bounds how many links contentOf must apply.
        const auto base = objects.find(*baseHash);
        if (base != objects.end() && base->second.depth < kMaxDeltaChain) {
            const std::string delta = makeDelta(*baseBytes, bytes);
            // A difference has to save more than half to be worth the longer chain: for 1000 bytes
            // it may take at most 499.
            if (delta.size() < bytes.size() / 2) {
                object.whole = false;
                object.base = *baseHash;
                object.depth = base->second.depth + 1;
                object.rawSize = static_cast<std::uint32_t>(delta.size());
                payload = compress(delta);
            }
        }
    }
    if (object.whole) {
        // A whole content has no base; the zeros only keep the header at its fixed length, and
        // scanPack does not look them up.
        object.base = std::string(kHashLength, '0');
        object.rawSize = static_cast<std::uint32_t>(bytes.size());
        payload = compress(bytes);
    }
    object.payloadSize = static_cast<std::uint32_t>(payload.size());
    object.checksum = checksumOf(payload);
    pack += kMagic;
    pack += hash;
    pack.push_back(object.whole ? 'F' : 'D');
    pack += object.base;
    putU32(pack, object.rawSize);
    putU32(pack, object.payloadSize);
    putU32(pack, object.checksum);
    // Taken after the header and before the payload. With packStart at 1000 and an empty `pack`,
    // the payload begins at 1081.
    object.offset = packStart + pack.size();
    pack += payload;
    objects[hash] = object;
}

FileWriteResult HistoryStore::record(JournalEntry entry, const std::vector<FileState>& state) {
    if (damaged()) {
        return {false, dir_.filename().string(), damage_};
    }
    std::error_code ec;
    if (!fs::exists(dir_, ec)) {
        // Only the folder itself: a data directory that is not there is not made here.
        fs::create_directory(dir_, ec);
        if (ec) {
            return {false, dir_.filename().string(), ec.message()};
        }
    }
    entry.id = entries_.empty() ? 1 : entries_.back().id + 1;
    // The files of an entry come from `state` alone; what the caller put there is dropped.
    entry.files.clear();
    std::string pack;
    // New objects go into a copy, so a failed write leaves objects_ describing what was recorded
    // before.
    std::map<std::string, StoredObject> objects = objects_;
    std::map<std::string, std::string> latest;
    const JournalEntry* previous = entries_.empty() ? nullptr : &entries_.back();
    for (const FileState& file : state) {
        if (!file.bytes) {
            entry.files.push_back({file.name, ""});
            continue;
        }
        const std::string hash = contentHash(*file.bytes);
        entry.files.push_back({file.name, hash});
        latest[file.name] = *file.bytes;
        // An unchanged file, or one returned to an older version, costs only its hash in the
        // journal.
        if (objects.count(hash)) {
            continue;
        }
        std::optional<std::string> baseHash;
        std::optional<std::string> baseBytes;
        if (previous) {
            for (const RecordedFile& f : previous->files) {
                if (f.name == file.name && !f.hash.empty()) {
                    baseHash = f.hash;
                    // latest_ holds the contents of the last recording and spares a rebuild. After
                    // loading it has none, so contentOf takes over; if that fails, the file is
                    // stored whole.
                    if (const auto known = latest_.find(f.name); known != latest_.end()) {
                        baseBytes = known->second;
                    } else {
                        baseBytes = contentOf(f.hash);
                    }
                }
            }
        }
        addObject(pack, packEnd_, hash, *file.bytes, baseHash ? &*baseHash : nullptr,
                  baseBytes ? &*baseBytes : nullptr, objects);
    }
    // The pack goes first: a crash between the two writes leaves contents without an entry, never
    // an entry without its contents. If the journal write fails, packEnd_ has not moved, and the
    // next append to the pack cuts the added bytes off.
    if (!pack.empty()) {
        if (const int error = appendSynced(dir_ / kPackName, packEnd_, pack)) {
            return {false, kPackName, std::strerror(error)};
        }
    }
    const std::string block = blockOf(entry);
    if (const int error = appendSynced(dir_ / kJournalName, journalEnd_, block)) {
        return {false, kJournalName, std::strerror(error)};
    }
    packEnd_ += pack.size();
    journalEnd_ += block.size();
    objects_ = std::move(objects);
    latest_ = std::move(latest);
    entries_.push_back(std::move(entry));
    noteDiskTimes();
    return {};
}

std::optional<std::vector<FileState>> HistoryStore::stateOf(const JournalEntry& entry) {
    std::vector<FileState> state;
    for (const RecordedFile& f : entry.files) {
        if (f.hash.empty()) {
            // No bytes means the file did not exist then, which differs from an empty file, as
            // that has a hash.
            state.push_back({f.name, std::nullopt});
            continue;
        }
        auto bytes = contentOf(f.hash);
        if (!bytes) {
            // One unreadable content fails the whole state, so a caller cannot restore a mixture.
            return std::nullopt;
        }
        state.push_back({f.name, std::move(bytes)});
    }
    return state;
}

std::uint64_t HistoryStore::sizeOnDisk() const {
    return packEnd_ + journalEnd_;
}

void HistoryStore::noteDiskTimes() {
    packTime_ = diskTime(dir_ / kPackName);
    journalTime_ = diskTime(dir_ / kJournalName);
}

// Compares size and time of both files with what this object last saw, so a change made by someone
// else shows without reading the contents.
bool HistoryStore::matchesDisk() const {
    return diskSize(dir_ / kPackName) == packEnd_ && diskSize(dir_ / kJournalName) == journalEnd_ &&
           diskTime(dir_ / kPackName) == packTime_ && diskTime(dir_ / kJournalName) == journalTime_;
}

FileWriteResult HistoryStore::keepWithin(std::uint64_t limit) {
    if (damaged() || sizeOnDisk() <= limit || entries_.empty()) {
        return {};
    }
    // What each entry adds: its block and the contents it brought into the store first.
    std::vector<std::uint64_t> weight(entries_.size(), 0);
    std::set<std::string> seen;
    for (size_t i = 0; i < entries_.size(); ++i) {
        weight[i] = blockOf(entries_[i]).size();
        for (const RecordedFile& f : entries_[i].files) {
            // A content used by several entries is counted once, for the oldest entry that names
            // it.
            if (!f.hash.empty() && seen.insert(f.hash).second) {
                weight[i] += kHeaderSize + objects_[f.hash].payloadSize;
            }
        }
    }
    // The newest entries are kept while they fit in three quarters of the limit; a kept entry
    // whose base is dropped is stored whole, which the last quarter allows for.
    const std::uint64_t target = limit / 4 * 3;
    std::uint64_t kept = 0;
    // The newest entry is kept whatever its size, so the result may still exceed the limit.
    size_t first = entries_.size() - 1;
    kept += weight[first];
    // With weights 300, 200, 400 and a limit of 1000, the target is 750: 400 and 200 fit, adding
    // 300 would make 900, and `first` stays at 1.
    while (first > 0 && kept + weight[first - 1] <= target) {
        kept += weight[--first];
    }
    std::string pack;
    std::string journal;
    std::map<std::string, StoredObject> objects;
    std::map<std::string, std::string> previous;  // by file name: the last content and its hash
    std::map<std::string, std::string> previousHash;
    for (size_t i = first; i < entries_.size(); ++i) {
        for (const RecordedFile& f : entries_[i].files) {
            if (f.hash.empty()) {
                continue;
            }
            // Read through the old pack and objects_, so both must stay in place until every kept
            // content has been fetched.
            const auto bytes = contentOf(f.hash);
            if (!bytes) {
                return {false, kPackName, "a stored file cannot be read back"};
            }
            if (!objects.count(f.hash)) {
                const auto base = previous.find(f.name);
                const bool hasBase = base != previous.end();
                // The start is 0 because this pack replaces the old one instead of being appended
                // to it.
                addObject(pack, 0, f.hash, *bytes, hasBase ? &previousHash[f.name] : nullptr,
                          hasBase ? &base->second : nullptr, objects);
            }
            // Updated even when the content was already stored, so the next version is compared
            // with the one directly before it.
            previous[f.name] = *bytes;
            previousHash[f.name] = f.hash;
        }
        journal += blockOf(entries_[i]);
    }
    // Both files are replaced together, since the new journal may name only what the new pack
    // holds. On failure the state in memory is still the old one.
    const FileWriteResult written =
        writeFilesTogether(dir_, "history", {{kPackName, pack}, {kJournalName, journal}});
    if (!written) {
        return written;
    }
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(first));
    objects_ = std::move(objects);
    packEnd_ = pack.size();
    journalEnd_ = journal.size();
    // contentOf asks the cache before the objects, so without this it could still return contents
    // that were just dropped. latest_ stays valid because the newest entry is kept.
    cache_.clear();
    noteDiskTimes();
    return {};
}

}  // namespace swissdraw
