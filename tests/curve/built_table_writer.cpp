// Writes the table of built exercises (src/curve/built_table.inc) anew from
// the rules that build them: run through the target built_table whenever
// those rules change.

#include <fstream>
#include <iostream>

#include "curve/built_exercises.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: built_table_writer FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << curve::built_table_text();
    if (!out.flush()) {
        std::cerr << "built_table_writer: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
