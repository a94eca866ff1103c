#include "worksheet/program.hpp"

int main(int argc, char** argv) { return worksheet::run_worksheet(argc, argv); }
