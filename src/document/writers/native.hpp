#pragma once

// The document as it is, one element a line, indented by its depth: the
// words as they are and each formula as its plain text between dollars.
// It shows what a sheet says apart from how any format sets it, for tests
// and for a look at the model; no user is given it.

#include <string>
#include <vector>

#include "document/document.hpp"
#include "document/graph.hpp"
#include "document/sheet.hpp"

namespace document::native {

// "Nullstellen: $x = 2$": a line's words as they are, each formula as its
// plain text between dollars.
[[nodiscard]] std::string line_text(const Line& line);

// The blocks, one element a line, each indented by two blanks a level.
void write_blocks(std::string& out, const std::vector<Block>& blocks, int depth = 0);

class SheetWriter final : public Writer {
public:
    void begin(std::string& out, const Head& head) override;
    void begin_section(std::string& out, const Section& section) override;
    void task(std::string& out, const Section& section, const Task& task) override;
    void end_section(std::string& out, const Section& section) override;
    void end(std::string& out) override;
};

}  // namespace document::native
