#include "document/pack/zip.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "document/pack/deflate.hpp"
#include "document/sheet.hpp"
#include "document/writers/docx.hpp"

namespace {

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int length) {
    std::uint32_t v = 0;
    for (int i = length - 1; i >= 0; --i) {
        v = (v << 8U) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

TEST(Container, Crc32HasTheStandardCheckValue) {
    // The check value of CRC-32 (ISO 3309, as zip and PNG use it).
    EXPECT_EQ(0xCBF43926U, document::crc32("123456789"));
    EXPECT_EQ(0U, document::crc32(""));
    // Continued over two pieces, the same as over the whole.
    EXPECT_EQ(document::crc32("123456789"), document::crc32("6789", document::crc32("12345")));
}

TEST(Container, ZipEntriesAreStoredWithNameSizeAndChecksum) {
    const std::string zip = document::zip_archive({{"a.txt", "hallo"}, {"b/c.xml", ""}});
    // The first local header: signature, stored, CRC, both sizes, the name,
    // then the bytes as they are.
    EXPECT_EQ(0x04034B50U, little_endian(zip, 0, 4));
    EXPECT_EQ(0U, little_endian(zip, 8, 2));
    EXPECT_EQ(document::crc32("hallo"), little_endian(zip, 14, 4));
    EXPECT_EQ(5U, little_endian(zip, 18, 4));
    EXPECT_EQ(5U, little_endian(zip, 22, 4));
    EXPECT_EQ("a.txt", zip.substr(30, 5));
    EXPECT_EQ("hallo", zip.substr(35, 5));
    // The end record counts both entries and points at the directory.
    const std::size_t end = zip.size() - 22;
    EXPECT_EQ(0x06054B50U, little_endian(zip, end, 4));
    EXPECT_EQ(2U, little_endian(zip, end + 10, 2));
    const std::uint32_t directory = little_endian(zip, end + 16, 4);
    EXPECT_EQ(0x02014B50U, little_endian(zip, directory, 4));
    EXPECT_EQ(end - directory, little_endian(zip, end + 12, 4));
}

// Words of any kind become text a Word reader takes: the references of
// XML, and no control character, which XML 1.0 forbids.
TEST(Container, WordTextIsEscapedAndHoldsNoControlCharacter) {
    document::docx::SheetWriter writer;
    std::string out;
    document::Head head;
    head.title = "T";
    writer.begin(out, head);
    document::Section section;
    section.heading = document::text("a\x01z & <b> \"c\"\td \uFFFE\uFFFF\uFFFD");
    writer.begin_section(out, section);
    writer.end_section(out, section);
    writer.end(out);
    // The entry is stored: its XML stands in the archive as it is.
    const std::size_t start = out.find("<w:document");
    const std::string document = out.substr(start, out.find("</w:document>") - start);
    EXPECT_NE(std::string::npos,
              document.find("a z &amp; &lt;b&gt; &quot;c&quot;\td \uFFFD\uFFFD\uFFFD"))
        << document;
    EXPECT_EQ(std::string::npos, document.find('\x01'));
}

// A step's points stand apart from its last number, and a formula that ends
// in "⇒" is followed by one blank before the words, not two.
TEST(Container, WordStepKeepsOneBlankAndItsPointsApart) {
    document::docx::SheetWriter writer;
    std::string out;
    writer.begin(out, document::Head{});
    document::Section section;
    section.kind = document::Section::Kind::solutions;
    writer.begin_section(out, section);
    document::Task task;
    document::StepList steps;
    document::Step& step = steps.add(document::math(document::math("x = 1 \u21D2 x = 3 \u21D2"))
                                         .text("Hochpunkt x")
                                         .math(document::math("= 3")));
    step.points = document::text("1 P.");
    task.solution.push_back(std::move(steps).block());
    writer.task(out, section, task);
    writer.end_section(out, section);
    writer.end(out);
    const std::size_t words = out.find("Hochpunkt x</w:t>");
    ASSERT_NE(std::string::npos, words);
    // The text of the runs between the formula and the words' end.
    const std::size_t formula_end = out.rfind("</m:oMath>", words);
    ASSERT_NE(std::string::npos, formula_end);
    std::string between;
    for (std::size_t at = formula_end; (at = out.find("<w:t", at)) < words + 1;) {
        const std::size_t begin = out.find('>', at) + 1;
        between += out.substr(begin, out.find("</w:t>", begin) - begin);
        at = begin;
    }
    EXPECT_EQ(" Hochpunkt x", between);
    // An object of Office Math for each step of a chain, none for each sign.
    std::size_t objects = 0;
    for (std::size_t at = 0; (at = out.find("<m:oMath>", at)) != std::string::npos; ++at) {
        ++objects;
    }
    EXPECT_EQ(3U, objects);
    // Before the tab to the points, a blank of its own.
    const std::size_t tab = out.find("<w:tab/>", words);
    ASSERT_NE(std::string::npos, tab);
    const std::size_t run_before = out.rfind("<w:r>", out.rfind("<w:r>", tab) - 1);
    EXPECT_NE(std::string::npos, out.substr(run_before, tab - run_before).find("> </w:t>"))
        << out.substr(words, tab - words + 10);
}

// An entry written in place, after its header, is the same archive as the
// entry given whole.
TEST(Container, ZipEntryWrittenInPlaceEqualsTheWholeEntry) {
    std::string in_place;
    document::ZipWriter zip;
    zip.add(in_place, "a.txt", "hallo");
    const std::size_t entry = zip.open(in_place, "b/c.xml");
    in_place += "<x>";
    in_place += "ü</x>";
    zip.close(in_place, entry);
    zip.add(in_place, "d", "");
    zip.finish(in_place);
    EXPECT_EQ(document::zip_archive({{"a.txt", "hallo"}, {"b/c.xml", "<x>ü</x>"}, {"d", ""}}),
              in_place);
}

std::uint64_t little_endian_64(const std::string& bytes, std::size_t at) {
    return little_endian(bytes, at, 4) | (std::uint64_t{little_endian(bytes, at + 4, 4)} << 32U);
}

// More entries than the classic end record counts: Zip64's end record holds
// the count, and the classic one says so; a reader finds the last entry.
TEST(Container, ZipOfMoreThan65535EntriesIsZip64) {
    std::vector<document::ZipEntry> entries;
    for (int i = 0; i < 70'000; ++i) {
        entries.push_back({"p" + std::to_string(i), std::to_string(i)});
    }
    const std::string zip = document::zip_archive(entries);
    const std::size_t end = zip.size() - 22;
    ASSERT_EQ(0x06054B50U, little_endian(zip, end, 4));
    EXPECT_EQ(0xFFFFU, little_endian(zip, end + 8, 2));
    EXPECT_EQ(0xFFFFU, little_endian(zip, end + 10, 2));
    const std::size_t locator = end - 20;
    ASSERT_EQ(0x07064B50U, little_endian(zip, locator, 4));
    const std::uint64_t record = little_endian_64(zip, locator + 8);
    ASSERT_EQ(0x06064B50U, little_endian(zip, record, 4));
    EXPECT_EQ(70'000U, little_endian_64(zip, record + 24));
    EXPECT_EQ(70'000U, little_endian_64(zip, record + 32));
    const std::uint64_t directory = little_endian_64(zip, record + 48);
    EXPECT_EQ(record - directory, little_endian_64(zip, record + 40));
    EXPECT_EQ(0x02014B50U, little_endian(zip, directory, 4));
    // A few entries still give the classic end record alone.
    const std::string small = document::zip_archive({{"a", "b"}});
    EXPECT_EQ(std::string::npos, small.find("PK\x06\x06"));
}

}  // namespace
