#pragma once

// The document as one self-contained HTML page for screen and print:
// formulas as text with true signs and superscript powers, each also spoken
// as MathML, graphs as inline SVG.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.hpp"
#include "document/sheet.hpp"

namespace document::html {

// A formula as HTML text: "x<sub>1,2</sub> = (0 ± √576) / (−8)", "&lt;"
// for "<".
[[nodiscard]] std::string formula_text(const Formula& f);

// A line as HTML text, its words escaped.
[[nodiscard]] std::string line_text(const Line& line);

// The blocks as HTML elements, one after another; with formula spans, each
// step of a formula in <span class="formel">, so that a narrow screen wraps
// a line between its steps and never inside one.
void write_blocks(std::string& out, const std::vector<Block>& blocks, bool formula_spans = false);

// HTML text with each step of a formula in <span class="formel">: a line
// may wrap after ⇒, ⇔, a comma or colon, or a further = of a chain, never
// inside a step. Prose between formulas wraps as usual; a tag other than
// <sub> stays outside the spans.
[[nodiscard]] std::string with_formula_spans(std::string_view html);

// A sheet as one self-contained HTML page, for screen and print.
class SheetWriter final : public Writer {
public:
    void begin(std::string& out, const Head& head) override;
    void begin_section(std::string& out, const Section& section) override;
    void task(std::string& out, const Section& section, const Task& task) override;
    void end_section(std::string& out, const Section& section) override;
    void end(std::string& out) override;

private:
    std::size_t tasks_in_section_ = 0;
    std::size_t graphs_ = 0;
};

}  // namespace document::html
