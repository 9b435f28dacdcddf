// SPDX-License-Identifier: GPL-3.0-or-later
#include "version/buildinf.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

namespace vellisk {

namespace {

// A program only ever reads its own file, so only ELF files of the class and
// byte order this program was built for are taken.
#if __SIZEOF_POINTER__ == 8
using Ehdr = Elf64_Ehdr;
using Shdr = Elf64_Shdr;
constexpr unsigned char native_class = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Shdr = Elf32_Shdr;
constexpr unsigned char native_class = ELFCLASS32;
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char native_data = ELFDATA2LSB;
#else
constexpr unsigned char native_data = ELFDATA2MSB;
#endif

// Every read is checked against the file's size first, so offsets and sizes
// taken from a corrupt file can neither read past its end nor ask for more
// memory than the file holds.
class ElfFile {
public:
    explicit ElfFile(const std::filesystem::path& path) : in_(path, std::ios::binary)
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (!error && in_)
            size_ = size;
    }

    std::optional<std::vector<char>> read(std::uint64_t offset, std::uint64_t length)
    {
        if (offset > size_ || length > size_ - offset)
            return std::nullopt;
        std::vector<char> bytes(length);
        in_.seekg(std::streamoff(offset));
        if (!in_.read(bytes.data(), std::streamsize(length)))
            return std::nullopt;
        return bytes;
    }

    template <class T>
    std::optional<T> read_struct(std::uint64_t offset)
    {
        const auto bytes = read(offset, sizeof(T));
        if (!bytes)
            return std::nullopt;
        T value;
        std::memcpy(&value, bytes->data(), sizeof(T));
        return value;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

std::uint64_t aligned(std::uint64_t n, std::uint64_t alignment) { return (n + alignment - 1) / alignment * alignment; }

std::uint32_t word_at(const std::vector<char>& bytes, std::uint64_t offset)
{
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// Walks the notes of one SHT_NOTE section for ours.
std::optional<FileVersion> find_in_notes(const std::vector<char>& notes, std::uint64_t alignment)
{
    constexpr std::uint64_t header_size = 3 * sizeof(std::uint32_t);
    std::uint64_t at = 0;
    while (notes.size() - at >= header_size) {
        const std::uint64_t namesz = word_at(notes, at);
        const std::uint64_t descsz = word_at(notes, at + 4);
        const std::uint32_t type = word_at(notes, at + 8);
        const std::uint64_t name_at = at + header_size;
        const std::uint64_t desc_at = aligned(name_at + namesz, alignment);
        // 32-bit sizes added to in-bounds offsets cannot overflow 64 bits.
        if (desc_at > notes.size() || descsz > notes.size() - desc_at)
            return std::nullopt;

        const std::string_view name(notes.data() + name_at, namesz);
        const bool ours = type == version_note::type
                          && name == std::string_view(version_note::owner, sizeof version_note::owner);
        if (ours) {
            version_note::FixedFileInfo fixed;
            if (descsz < sizeof fixed)
                return std::nullopt;
            std::memcpy(&fixed, notes.data() + desc_at, sizeof fixed);
            if (fixed.signature != version_note::signature)
                return std::nullopt;
            return version_note::version_of(fixed);
        }
        at = aligned(desc_at + descsz, alignment);
        if (at > notes.size())
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<FileVersion> read_file_version(const std::filesystem::path& program_file)
{
    ElfFile file(program_file);
    const auto header = file.read_struct<Ehdr>(0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != native_class
        || header->e_ident[EI_DATA] != native_data || header->e_shentsize != sizeof(Shdr))
        return std::nullopt;

    // A count of 0 with more than 0xFF00 sections lives in the first section
    // header; no program of ours comes near that, so such a file has no block.
    const auto table = file.read(header->e_shoff, std::uint64_t(header->e_shnum) * sizeof(Shdr));
    if (!table)
        return std::nullopt;

    for (std::uint64_t i = 0; i < header->e_shnum; ++i) {
        Shdr section;
        std::memcpy(&section, table->data() + i * sizeof(Shdr), sizeof section);
        if (section.sh_type != SHT_NOTE)
            continue;
        const auto notes = file.read(section.sh_offset, section.sh_size);
        if (!notes)
            return std::nullopt;
        if (auto version = find_in_notes(*notes, section.sh_addralign == 8 ? 8 : 4))
            return version;
    }
    return std::nullopt;
}

std::string version_text(const FileVersion& version)
{
    // Plain decimal digits, as the window's format_text writes "%d": its
    // number text stays out of the command line, which loads none of the window.
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "."
           + std::to_string(version.release) + ", Build " + std::to_string(version.build);
}

std::optional<std::string> version_text(const std::filesystem::path& program_file)
{
    const auto version = read_file_version(program_file);
    if (!version)
        return std::nullopt;
    return version_text(*version);
}

} // namespace vellisk
