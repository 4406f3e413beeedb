#pragma once
// A grid of a list window: its size, its columns and the text of its cells.

#include <string>
#include <vector>

namespace swissdraw {

struct ListGrid {
    int rowCount = 1;                            // the grid's rows, the fixed header row included
    std::vector<int> columnWidths;               // twips
    std::vector<bool> centred;                   // per column: the heading, and the cells too
    std::vector<bool> cellsCentred;              // where the cells differ: per column; else empty
    std::vector<std::vector<std::string>> rows;  // the header row, then the filled rows
};

}  // namespace swissdraw
