// Writes the rows read from standard input, one per line, the way the
// window's Save writes its list, so that a test can compare zorvane-cli's
// output with the window's file byte for byte:
//   list-reference FILE < rows

#include "core/ListExport.h"
#include "core/SecretWipe.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: list-reference FILE < rows\n", stderr);
        return 2;
    }
    std::vector<std::string> rows;
    for (std::string row; std::getline(std::cin, row);) {
        rows.push_back(row);
    }
    try {
        zorvane::SavePasswordListFile(argv[1], rows);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "list-reference: %s\n", error.what());
        return 1;
    }
    zorvane::WipeStrings(rows);
    return 0;
}
