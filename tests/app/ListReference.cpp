// Writes the rows read from standard input, one per line, the way the
// window's Save writes its list as text or CSV, so that a test can compare
// zorvane-cli's output with the window's file byte for byte:
//   list-reference list|csv FILE < rows

#include "core/ListExport.h"
#include "core/SecretWipe.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string format = argc == 3 ? argv[1] : "";
    if (format != "list" && format != "csv") {
        std::fputs("usage: list-reference list|csv FILE < rows\n", stderr);
        return 2;
    }
    std::vector<std::string> rows;
    for (std::string row; std::getline(std::cin, row);) {
        rows.push_back(row);
    }
    try {
        if (format == "list") {
            zorvane::SavePasswordListFile(argv[2], rows);
        } else {
            zorvane::SavePasswordCsvFile(argv[2], rows);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "list-reference: %s\n", error.what());
        return 1;
    }
    for (std::string& row : rows) {
        zorvane::WipeString(row);
    }
    return 0;
}
