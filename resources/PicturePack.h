// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The pictures are embedded as one pack of raw pixels, so that loading one costs a
// lookup and no decoding. The generator writes the pack; the picture store reads it.
//
// Layout, in the byte order of the machine that builds the program:
//   header, then `count` entries, then the pixel rows of every picture, each picture
//   starting at an offset (from the start of the pack) that is a multiple of 16.
namespace stepres::pack {

constexpr char Magic[8] = {'S', 'T', 'P', 'P', 'I', 'C', 'S', '1'};
constexpr int NameSize = 24; // a name is NUL-padded; at most NameSize - 1 characters
constexpr std::uint32_t Alignment = 16;

struct Header {
    char magic[8];
    std::uint32_t count;
    std::uint32_t reserved;
};

struct Entry {
    char name[NameSize];
    std::int32_t width;
    std::int32_t height;
    std::int32_t bytesPerLine;
    std::int32_t format; // a QImage::Format
    std::uint32_t offset;
    std::uint32_t size;
};

static_assert(sizeof(Header) == 16, "packed header");
static_assert(sizeof(Entry) == 48, "packed entry");

} // namespace stepres::pack
