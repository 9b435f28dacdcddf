// SPDX-License-Identifier: GPL-3.0-or-later
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "version/buildinf.h"

namespace vellisk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

Bytes read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators pass each byte on raw; istream_iterator would skip whitespace bytes
    // and shift every offset.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A scratch file per test, removed afterwards.
class ScratchFile {
public:
    // The process id keeps test programs running side by side apart, and the counter keeps files
    // of one process apart, as when two live in the same test.
    explicit ScratchFile(const Bytes& bytes)
        : path_(fs::temp_directory_path()
                / ("vellisk_buildinf_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++)))
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a reader opens the path.
        std::ofstream(path_, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    ~ScratchFile() { fs::remove(path_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const fs::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

TEST(ReadFileVersion, ReadsTheFixedFileVersionOfAProgramFile)
{
    // 300 does not fit in one byte, so a build number read from the low byte alone would show as
    // 44.
    const struct {
        const char* program;
        FileVersion version;
        const char* text;
    } cases[] = {
        {VERSIONED_FIXTURE, {1, 10, 0, 300}, "1.10.0, Build 300"},
        {VELLISK_PROGRAM, {1, 8, 1, 94}, "1.8.1, Build 94"},
        {WINDOW_PROGRAM, {1, 8, 1, 94}, "1.8.1, Build 94"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_file_version(c.program), c.version) << c.program;
        EXPECT_EQ(version_text(fs::path(c.program)), c.text) << c.program;
    }
}

TEST(ReadFileVersion, EachPartIsPlainDecimalOverTheWholeSixteenBits)
{
    EXPECT_EQ(version_text(FileVersion{0, 0, 0, 0}), "0.0.0, Build 0");
    EXPECT_EQ(version_text(FileVersion{65535, 32768, 7, 65535}), "65535.32768.7, Build 65535");
}

// The block as `readelf -n` and other tools see it, written out by hand.
TEST(ReadFileVersion, ProgramCarriesTheWholeVersionBlock)
{
    std::string expected;
    // Appends a word lowest byte first, whatever the host's order: 0x0001005E becomes 5E 00 01 00.
    const auto word = [&](std::uint32_t w) {
        for (int i = 0; i < 4; ++i)
            expected += char(w >> (8 * i) & 0xFF);
    };
    // The literal is broken before each version because \01 and \03 would be read as single octal
    // escapes, swallowing the digit.
    const char strings[] = "0C0904E4\0FileVersion\0" "1.8.1.94\0ProductVersion\0" "3.0.0.0\0ProductName\0Vellisk\0";
    // sizeof counts the NULs inside and the closing one, 74 bytes here, rounded up to a multiple
    // of four: 76.
    const std::size_t strings_size = (sizeof strings + 3) / 4 * 4;
    word(8);                      // owner size
    word(52 + strings_size);      // descriptor size
    word(1);                      // type
    // The explicit length keeps the NUL, and makes the name the 8 bytes announced above, which
    // need no padding.
    expected += std::string("Vellisk\0", 8);
    // Each version takes two words with two parts in each, the earlier part in the high half:
    // 0x00010008 is 1 and 8, 0x0001005E is 1 and 94.
    for (std::uint32_t w : {0xFEEF04BDu, 0x00010000u,
                            0x00010008u, 0x0001005Eu, // file version 1.8.1.94
                            0x00010008u, 0x0001005Eu, // product version 1.8.1.94
                            0x3Fu, 0u, 0u,
                            1u,                       // an application
                            0u, 0u, 0u})
        word(w);
    expected += std::string(strings, sizeof strings);
    expected.resize(20 + 52 + strings_size, '\0');

    const Bytes program = read_all(VELLISK_PROGRAM);
    EXPECT_NE(std::string_view(program.data(), program.size()).find(expected), std::string_view::npos);
}

TEST(ReadFileVersion, NothingWithoutAReadableBlock)
{
    const ScratchFile empty(Bytes{});
    const ScratchFile text(Bytes{'h', 'e', 'l', 'l', 'o', '\n'});
    for (const fs::path& path : {fs::path(UNVERSIONED_FIXTURE), fs::path("/nonexistent/vellisk"),
                                 fs::temp_directory_path(), empty.path(), text.path()}) {
        EXPECT_EQ(read_file_version(path), std::nullopt) << path;
        EXPECT_EQ(version_text(path), std::nullopt) << path;
    }
}

// Where the parts of the versioned fixture lie, found with the system's own ELF types.
struct Layout {
    Bytes bytes;
    Elf64_Ehdr header;
    std::size_t note_section_header; // file offset of the block's section header
    std::size_t note;                // file offset of the block's note
};

// Assumes an intact 64-bit ELF file in the host's byte order, and checks no offset. If no section
// has the name, note stays 0, so the tests assert on it before they use the offsets.
Layout fixture_layout()
{
    Layout l{read_all(VERSIONED_FIXTURE), {}, 0, 0};
    std::memcpy(&l.header, l.bytes.data(), sizeof l.header);
    const auto section = [&](std::size_t i) {
        Elf64_Shdr s;
        std::memcpy(&s, l.bytes.data() + l.header.e_shoff + i * sizeof s, sizeof s);
        return s;
    };
    // sh_name is an offset into this section's strings, so it has to be found before sections can
    // be told apart by name.
    const Elf64_Shdr names = section(l.header.e_shstrndx);
    for (std::size_t i = 0; i < l.header.e_shnum; ++i) {
        const Elf64_Shdr s = section(i);
        if (std::strcmp(l.bytes.data() + names.sh_offset + s.sh_name, ".note.vellisk.version") == 0) {
            l.note_section_header = l.header.e_shoff + i * sizeof s;
            l.note = s.sh_offset;
        }
    }
    return l;
}

// The type of value sets how many bytes change, so call sites cast to the field's exact ELF type;
// an Elf64_Half overwrites two bytes. The range is not checked.
template <class T>
void poke(Bytes& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST(ReadFileVersion, NothingFromATruncatedFile)
{
    const Layout l = fixture_layout();
    ASSERT_NE(l.note, 0u);
    ASSERT_EQ(read_file_version(VERSIONED_FIXTURE), (FileVersion{1, 10, 0, 300}));
    // The cuts fall inside the magic, inside the ELF header, one byte short of that header's end,
    // 10 bytes into the note's descriptor (12 bytes of sizes and type and 8 of name come first),
    // inside the section table, and at the last byte.
    for (std::size_t length : {std::size_t(3), std::size_t(20), sizeof(Elf64_Ehdr) - 1, l.note + 30,
                               std::size_t(l.header.e_shoff) + 100, l.bytes.size() - 1}) {
        const ScratchFile cut(Bytes(l.bytes.begin(), l.bytes.begin() + std::ptrdiff_t(length)));
        EXPECT_EQ(read_file_version(cut.path()), std::nullopt) << "cut at " << length;
    }
}

TEST(ReadFileVersion, NothingFromACorruptFile)
{
    const Layout l = fixture_layout();
    ASSERT_NE(l.note, 0u);
    const struct {
        const char* what;
        void (*corrupt)(Bytes&, const Layout&);
    } cases[] = {
        {"magic", [](Bytes& b, const Layout&) { b[1] = 'X'; }},
        {"32-bit class", [](Bytes& b, const Layout&) { b[EI_CLASS] = ELFCLASS32; }},
        {"byte order", [](Bytes& b, const Layout&) { b[EI_DATA] = ELFDATA2MSB; }},
        {"section table far away",
         [](Bytes& b, const Layout&) { poke(b, offsetof(Elf64_Ehdr, e_shoff), Elf64_Off(0xFFFFFFFFFFFFFF00)); }},
        {"section table past the end",
         [](Bytes& b, const Layout&) { poke(b, offsetof(Elf64_Ehdr, e_shoff), Elf64_Off(b.size() - 10)); }},
        {"too many sections", [](Bytes& b, const Layout&) { poke(b, offsetof(Elf64_Ehdr, e_shnum), Elf64_Half(0xFFFF)); }},
        {"section header size",
         [](Bytes& b, const Layout&) { poke(b, offsetof(Elf64_Ehdr, e_shentsize), Elf64_Half(32)); }},
        {"note far away",
         [](Bytes& b, const Layout& l) {
             // This near the top of the range, adding a size of 16 or more wraps to a small
             // number, so a bounds check on the sum would pass.
             poke(b, l.note_section_header + offsetof(Elf64_Shdr, sh_offset), Elf64_Off(0xFFFFFFFFFFFFFFF0));
         }},
        {"note longer than the file",
         [](Bytes& b, const Layout& l) {
             poke(b, l.note_section_header + offsetof(Elf64_Shdr, sh_size), Elf64_Xword(b.size()));
         }},
        {"note of absurd size",
         [](Bytes& b, const Layout& l) {
             poke(b, l.note_section_header + offsetof(Elf64_Shdr, sh_size), Elf64_Xword(0x7FFFFFFFFFFFFFF0));
         }},
        {"note no longer a note",
         [](Bytes& b, const Layout& l) {
             // Name and contents stay intact, so only the section type can make the reader turn it
             // down.
             poke(b, l.note_section_header + offsetof(Elf64_Shdr, sh_type), Elf64_Word(SHT_PROGBITS));
         }},
        {"owner size", [](Bytes& b, const Layout& l) { poke(b, l.note, std::uint32_t(0xFFFFFFFF)); }},
        {"descriptor size", [](Bytes& b, const Layout& l) { poke(b, l.note + 4, std::uint32_t(0xFFFFFFF0)); }},
        {"descriptor too short", [](Bytes& b, const Layout& l) { poke(b, l.note + 4, std::uint32_t(8)); }},
        {"signature", [](Bytes& b, const Layout& l) { poke(b, l.note + 20, std::uint32_t(0x12345678)); }},
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps one corruption from hiding another.
        Bytes bytes = l.bytes;
        c.corrupt(bytes, l);
        const ScratchFile file(bytes);
        EXPECT_EQ(read_file_version(file.path()), std::nullopt) << c.what;
    }
}

} // namespace
} // namespace vellisk
