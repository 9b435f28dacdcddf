// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "version/version_note.h"

// The version of a program file, read from the version block it carries.
namespace vellisk {

using FileVersion = version_note::Version;

// The fixed file version (major, minor, release, build) of the version block in
// `program_file`. Nothing when the file cannot be read, is not an ELF file of
// this machine's kind, has no block, or any part of it is out of bounds.
std::optional<FileVersion> read_file_version(const std::filesystem::path& program_file);

// "major.minor.release, Build build", e.g. "1.8.1, Build 94".
std::string version_text(const FileVersion& version);

// The version text of `program_file`; nothing when its block cannot be read.
std::optional<std::string> version_text(const std::filesystem::path& program_file);

} // namespace vellisk
