#pragma once
// The text of a data table for a test, the way the shipped tables are written: one row a line,
// CR LF line ends, the first row the header.

#include <string>
#include <vector>

namespace testtables {

inline std::string Rows(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& r : rows) text += r + "\r\n";
    return text;
}

}  // namespace testtables
