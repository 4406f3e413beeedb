#pragma once
// A grid of a list window: its size, its columns and the text of its cells.

#include <string>
#include <vector>

namespace swissdraw {

struct ListGrid {
    int rowCount = 1;                            // the grid's rows, the fixed header row included
    std::vector<int> columnWidths;               // twips
    std::vector<bool> centred;                   // per column
    std::vector<std::vector<std::string>> rows;  // the header row, then the filled rows
};

}  // namespace swissdraw
