// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// The version block of the program file. Linux has no version resources, so
// the block is an ELF note in a section of its own, which `readelf -n` lists:
//
//   namesz, descsz, type    three 32-bit words, in the file's byte order
//   "Vellisk\0"             the owner, 8 bytes, already 4-aligned
//   FixedFileInfo           13 words, the same fields as Windows' VS_FIXEDFILEINFO
//   string table            NUL-terminated texts: the language and code page key
//                           ("0C0904E4"), then name/value pairs, then an empty
//                           text; NUL-padded to a multiple of 4
//
// The writer (a source generated per program from this header) and the reader
// (buildinf.cpp) both use these definitions, so they cannot drift apart.
#define VELLISK_VERSION_NOTE_SECTION ".note.vellisk.version"

namespace vellisk::version_note {

inline constexpr char owner[8] = "Vellisk";
inline constexpr std::uint32_t type = 1;
inline constexpr std::uint32_t signature = 0xFEEF04BD;
inline constexpr std::uint32_t struc_version = 0x00010000;
inline constexpr std::uint32_t file_flags_mask = 0x3F;
inline constexpr std::uint32_t os_unknown = 0;
inline constexpr std::uint32_t file_type_application = 1;

struct Version {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;

    friend bool operator==(const Version&, const Version&) = default;
};

struct FixedFileInfo {
    std::uint32_t signature;
    std::uint32_t struc_version;
    std::uint32_t file_version_ms;   // major << 16 | minor
    std::uint32_t file_version_ls;   // release << 16 | build
    std::uint32_t product_version_ms;
    std::uint32_t product_version_ls;
    std::uint32_t file_flags_mask;
    std::uint32_t file_flags;
    std::uint32_t file_os;
    std::uint32_t file_type;
    std::uint32_t file_subtype;
    std::uint32_t file_date_ms;
    std::uint32_t file_date_ls;
};
static_assert(sizeof(FixedFileInfo) == 52);

struct Header {
    std::uint32_t namesz;
    std::uint32_t descsz;
    std::uint32_t type;
    char name[sizeof owner];
};
static_assert(sizeof(Header) == 20);

constexpr std::size_t padded(std::size_t n) { return (n + 3) / 4 * 4; }

template <std::size_t StringBytes>
struct Note {
    Header header;
    FixedFileInfo fixed;
    char strings[StringBytes];
};

constexpr std::uint32_t most_significant(Version v) { return std::uint32_t(v.major) << 16 | v.minor; }
constexpr std::uint32_t least_significant(Version v) { return std::uint32_t(v.release) << 16 | v.build; }

constexpr Version version_of(const FixedFileInfo& fixed)
{
    return {std::uint16_t(fixed.file_version_ms >> 16), std::uint16_t(fixed.file_version_ms),
            std::uint16_t(fixed.file_version_ls >> 16), std::uint16_t(fixed.file_version_ls)};
}

// `strings` is the whole string table as one literal, including its final
// empty text: "0C0904E4\0FileVersion\0" "1.0.0.0" "\0...\0".
template <std::size_t N>
constexpr Note<padded(N)> make_note(Version file, Version product, const char (&strings)[N])
{
    Note<padded(N)> note{};
    note.header.namesz = sizeof owner;
    note.header.descsz = std::uint32_t(sizeof(FixedFileInfo) + padded(N));
    note.header.type = type;
    for (std::size_t i = 0; i < sizeof owner; ++i)
        note.header.name[i] = owner[i];
    note.fixed = {
        .signature = signature,
        .struc_version = struc_version,
        .file_version_ms = most_significant(file),
        .file_version_ls = least_significant(file),
        .product_version_ms = most_significant(product),
        .product_version_ls = least_significant(product),
        .file_flags_mask = file_flags_mask,
        .file_flags = 0,
        .file_os = os_unknown,
        .file_type = file_type_application,
        .file_subtype = 0,
        .file_date_ms = 0,
        .file_date_ls = 0,
    };
    for (std::size_t i = 0; i < N; ++i)
        note.strings[i] = strings[i];
    return note;
}

} // namespace vellisk::version_note
