#include <algorithm>
#include <numeric>

#include "standings/standings.h"

namespace swissdraw {
namespace {

// Capital of a Windows-1252 letter; every other byte stays as it is.
char foldCase(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') {
        return static_cast<char>(u - 0x20);
    }
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) {  // a-grave .. thorn, not the division sign
        return static_cast<char>(u - 0x20);
    }
    switch (u) {
        case 0x9A:  // s-caron
        case 0x9C:  // oe
        case 0x9E:  // z-caron
            return static_cast<char>(u - 0x10);
        case 0xFF:  // y-diaeresis
            return static_cast<char>(0x9F);
        default:
            return c;
    }
}

std::string folded(const std::string& key) {
    std::string out = key;
    std::transform(out.begin(), out.end(), out.begin(), foldCase);
    return out;
}

}  // namespace

void GenSort::add(std::string key, int playerNo) {
    folded_.push_back(folded(key));
    items_.push_back({std::move(key), playerNo});
}

std::vector<GenSort::Item> GenSort::ascending() const {
    return sorted(false);
}

std::vector<GenSort::Item> GenSort::descending() const {
    return sorted(true);
}

std::vector<GenSort::Item> GenSort::sorted(bool highestFirst) const {
    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // std::string compares bytes as unsigned, so Windows-1252 letters sort after ASCII ones. Equal
    // keys stand in ascending player number in both directions.
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const int c = folded_[x].compare(folded_[y]);
        if (c != 0) {
            return highestFirst ? c > 0 : c < 0;
        }
        return items_[x].playerNo < items_[y].playerNo;
    });
    std::vector<Item> out;
    out.reserve(order.size());
    for (size_t i : order) {
        out.push_back(items_[i]);
    }
    return out;
}

}  // namespace swissdraw
