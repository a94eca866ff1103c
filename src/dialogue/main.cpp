#include "console/standard_streams.hpp"
#include "dialogue/dialogue.hpp"

int main() {
    // The texts are Latin-1; a Windows console shows them under code page
    // 1252, not under its default OEM code page.
    const console::ConsoleCodePage code_page(console::ConsoleCodePage::LATIN1);
    return dialogue::run_dialogue();
}
