#pragma once

// The document as a Word file (Office Open XML): headings, paragraphs and
// lists with Word's own styles, formulas as Office Math that Word and
// LibreOffice edit, Horner schemes and the grade key as tables, each graph
// as a picture. One zip of stored entries, written when the sheet ends.

#include <cstddef>
#include <string>
#include <vector>

#include "document/document.hpp"
#include "document/pack/zip.hpp"
#include "document/sheet.hpp"

namespace document::docx {

// A formula as Office Math (an m:oMath element).
[[nodiscard]] std::string formula_xml(const Formula& f);

class SheetWriter final : public Writer {
public:
    void begin(std::string& out, const Head& head) override;
    void begin_section(std::string& out, const Section& section) override;
    void task(std::string& out, const Section& section, const Task& task) override;
    void end_section(std::string& out, const Section& section) override;
    void end(std::string& out) override;

private:
    Head head_;
    std::string archive_;  // the file from its first byte, word/document.xml open
    ZipWriter zip_;
    std::size_t document_entry_ = 0;
    std::vector<ZipEntry> pictures_;
};

}  // namespace document::docx
