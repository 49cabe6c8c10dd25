// ImageHeader.cpp: the PNG header chunk and the JPEG frame marker, read without decoding anything.
#include "backends/ImageHeader.h"

#include <cstring>

namespace desktop {

namespace {

unsigned Big16(const unsigned char* p) { return unsigned(p[0]) << 8 | p[1]; }
unsigned long Big32(const unsigned char* p) {
    return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}

std::optional<ImageHeader> ReadPng(const unsigned char* bytes, std::size_t size) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, then the IHDR chunk: length, type, width, height.
    if (size < 24 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const unsigned long width = Big32(bytes + 16), height = Big32(bytes + 20);
    if (width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
    return ImageHeader{ImageKind::Png, int(width), int(height)};
}

// Frame markers give the size: SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameMarker(unsigned char m) { return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc; }

std::optional<ImageHeader> ReadJpeg(const unsigned char* bytes, std::size_t size) {
    if (size < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xff) return std::nullopt;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xff) {  // fill bytes before a marker
            ++at;
            continue;
        }
        // Markers without a length: TEM and the restart markers; the image data begins at SOS.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;
        const unsigned length = Big16(bytes + at + 2);
        if (length < 2) return std::nullopt;
        if (IsFrameMarker(marker)) {
            if (at + 9 > size || length < 7) return std::nullopt;
            return ImageHeader{ImageKind::Jpeg, int(Big16(bytes + at + 7)), int(Big16(bytes + at + 5))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(const unsigned char* bytes, std::size_t size) {
    if (!bytes) return std::nullopt;
    if (auto png = ReadPng(bytes, size)) return png;
    return ReadJpeg(bytes, size);
}

}  // namespace desktop
