#include <algorithm>
#include <numeric>

#include "model/text.h"
#include "standings/standings.h"

namespace swissdraw {
void GenSort::add(std::string key, int playerNo) {
    folded_.push_back(upper(key));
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
