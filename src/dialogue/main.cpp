#include "dialogue/dialogue.hpp"

int main() { return dialogue::run_dialogue(); }
