#pragma once

// The document as one LaTeX file that compiles with lualatex or pdflatex and
// standard packages (amsmath, pgfplots, babel): formulas in math mode, steps
// as lists, Horner schemes as tables, graphs drawn by pgfplots. Meant to be
// read and changed by hand: one statement per line, no macros of its own
// beyond two small ones defined at its top.

#include <cstddef>
#include <string>

#include "document/document.hpp"
#include "document/sheet.hpp"

namespace document::latex {

// A formula in LaTeX math notation, without the surrounding $…$.
[[nodiscard]] std::string formula_text(const Formula& f);

// A line as LaTeX: words escaped, formulas in $…$.
[[nodiscard]] std::string line_text(const Line& line);

class SheetWriter final : public Writer {
public:
    void begin(std::string& out, const Head& head) override;
    void begin_section(std::string& out, const Section& section) override;
    void task(std::string& out, const Section& section, const Task& task) override;
    void end_section(std::string& out, const Section& section) override;
    void end(std::string& out) override;
};

}  // namespace document::latex
