/*
 * Sets the console's code page and error language, then returns run_worksheet's result as exit
 * code.
 */
#include "console/standard_streams.hpp"
#include "worksheet/program.hpp"

int main(int argc, char** argv) {
    const console::ConsoleCodePage code_page(console::ConsoleCodePage::UTF8);
    console::use_language_of_user_for_error_texts();
    return worksheet::run_worksheet(console::command_line(argc, argv));
}
