/*
 * Describes a target text as changes to a base text, and rebuilds the target from both.
 * makeDelta() sets aside the common start and end, and lineHunks() splits what remains into
 * replaced spans. The delta holds the base's size, the number of spans, and for each span the
 * bytes to copy, to skip and to insert, followed by the inserted bytes. applyDelta() walks the
 * same sequence and returns nothing when the numbers do not fit.
 */
#include "model/file_delta.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace swissdraw {

namespace {

// A span of the base replaced by bytes of the target.
struct Hunk {
    size_t baseStart = 0;
    size_t baseLength = 0;
    size_t targetStart = 0;
    size_t targetLength = 0;
};

// Seven bits per byte, the lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02.
void putNumber(std::string& out, std::uint64_t n) {
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
}

// Fails when the data ends inside a number or when ten bytes pass without a last one. `at` moves
// past the bytes read.
bool getNumber(std::string_view in, size_t& at, std::uint64_t& n) {
    n = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= in.size()) {
            return false;
        }
        const auto byte = static_cast<unsigned char>(in[at++]);
        n |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

// A final line break starts no further line: "a\nb\n" gives 0 and 2. An empty text still gives one
// start, 0.
std::vector<size_t> lineStarts(std::string_view text) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && i + 1 < text.size()) {
            starts.push_back(i + 1);
        }
    }
    return starts;
}

// `offset` is where both pieces begin in their full texts; one number serves both because the
// prefix before them is equal.
std::vector<Hunk> lineHunks(std::string_view base, std::string_view target, size_t offset) {
    const std::vector<size_t> b = lineStarts(base);
    const std::vector<size_t> t = lineStarts(target);
    // Lines are paired by their index, which means something only when both sides have equally
    // many. Otherwise the whole piece becomes one span.
    if (b.size() != t.size() || base.empty() || target.empty()) {
        return {{offset, base.size(), offset, target.size()}};
    }
    std::vector<Hunk> hunks;
    const auto lineOf = [](std::string_view text, const std::vector<size_t>& starts, size_t i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        return text.substr(starts[i], end - starts[i]);
    };
    for (size_t i = 0; i < b.size();) {
        if (lineOf(base, b, i) == lineOf(target, t, i)) {
            ++i;
            continue;
        }
        // Neighbouring changed lines join into one span. From "a\nb\nc\n" to "x\nb\nz\n" there are
        // two, at 0 and 4, and the unchanged "b\n" is not stored.
        size_t j = i;
        while (j < b.size() && lineOf(base, b, j) != lineOf(target, t, j)) {
            ++j;
        }
        const size_t baseEnd = j < b.size() ? b[j] : base.size();
        const size_t targetEnd = j < t.size() ? t[j] : target.size();
        hunks.push_back({offset + b[i], baseEnd - b[i], offset + t[i], targetEnd - t[i]});
        i = j;
    }
    return hunks;
}

}  // namespace

std::string makeDelta(std::string_view base, std::string_view target) {
    size_t prefix = 0;
    const size_t shorter = std::min(base.size(), target.size());
    while (prefix < shorter && base[prefix] == target[prefix]) {
        ++prefix;
    }
    // Back to the start of the line, so that the line comparison sees whole lines.
    while (prefix > 0 && base[prefix - 1] != '\n') {
        --prefix;
    }
    size_t suffix = 0;
    // Limited to what the prefix left, so that the two never overlap in the shorter text.
    while (suffix < shorter - prefix &&
           base[base.size() - 1 - suffix] == target[target.size() - 1 - suffix]) {
        ++suffix;
    }
    // The suffix starts at a line start; where it reaches the prefix it already does.
    while (suffix > 0 && base.size() - suffix > prefix && base[base.size() - suffix - 1] != '\n') {
        --suffix;
    }
    const std::vector<Hunk> hunks =
        lineHunks(base.substr(prefix, base.size() - prefix - suffix),
                  target.substr(prefix, target.size() - prefix - suffix), prefix);
    std::string delta;
    putNumber(delta, base.size());
    putNumber(delta, hunks.size());
    size_t copied = 0;
    for (const Hunk& h : hunks) {
        // The gap counts from the end of the previous span, so spans must be in ascending order
        // and apart. With spans of length 2 at 0 and 4, the gaps are 0 and 2.
        putNumber(delta, h.baseStart - copied);
        putNumber(delta, h.baseLength);
        putNumber(delta, h.targetLength);
        delta.append(target.substr(h.targetStart, h.targetLength));
        copied = h.baseStart + h.baseLength;
    }
    return delta;
}

std::optional<std::string> applyDelta(std::string_view base, std::string_view delta) {
    size_t at = 0;
    std::uint64_t baseSize = 0, count = 0;
    // The base must be the one the delta was made from; its length is compared, not its content.
    if (!getNumber(delta, at, baseSize) || baseSize != base.size() ||
        !getNumber(delta, at, count)) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(base.size() + delta.size());
    size_t copied = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t gap = 0, removed = 0, inserted = 0;
        // Each number is compared with what is left rather than added up, so a huge one cannot
        // wrap around. The order matters: `gap` must be known to fit before it is subtracted in
        // the check of `removed`.
        if (!getNumber(delta, at, gap) || !getNumber(delta, at, removed) ||
            !getNumber(delta, at, inserted) || gap > base.size() - copied ||
            removed > base.size() - copied - gap || inserted > delta.size() - at) {
            return std::nullopt;
        }
        out.append(base.substr(copied, gap));
        out.append(delta.substr(at, inserted));
        at += inserted;
        copied += gap + removed;
    }
    // Bytes left over after the last span mean the delta does not match its own count.
    if (at != delta.size()) {
        return std::nullopt;
    }
    out.append(base.substr(copied));
    return out;
}

}  // namespace swissdraw
