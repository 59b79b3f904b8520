#include "engine/core/Printable.hpp"

#include <cstdio>

namespace engine {

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The second byte's range depends on the first (no overlong forms, no surrogates, nothing
// above U+10FFFF); the later bytes are plain continuation bytes.
bool SecondByteFits(unsigned char first, unsigned char second) {
    if (first == 0xE0) return InRange(second, 0xA0, 0xBF);
    if (first == 0xED) return InRange(second, 0x80, 0x9F);
    if (first == 0xF0) return InRange(second, 0x90, 0xBF);
    if (first == 0xF4) return InRange(second, 0x80, 0x8F);
    return InRange(second, 0x80, 0xBF);
}

// Returns 0 for bytes that cannot start a sequence: continuation bytes 0x80 to 0xBF, 0xC0 and
// 0xC1, which would only begin overlong forms, and 0xF5 upwards.
std::size_t SequenceLength(unsigned char first) {
    if (first < 0x80) return 1;
    if (InRange(first, 0xC2, 0xDF)) return 2;
    if (InRange(first, 0xE0, 0xEF)) return 3;
    if (InRange(first, 0xF0, 0xF4)) return 4;
    return 0;
}

}  // namespace

// `at` must lie inside the text, because the first byte is read before the length is compared with
// the text's size.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t length = SequenceLength(byte(0));
    if (length == 0 || at + length > text.size()) return 0;
    // E0 80 80 fails here, as E0 needs a second byte of at least A0.
    if (length > 1 && !SecondByteFits(byte(0), byte(1))) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!InRange(byte(i), 0x80, 0xBF)) return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::size_t ReplaceInvalidUtf8(std::string& text) {
    std::string repaired;
    std::size_t replaced = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, at);
        if (length == 0) {
            if (replaced == 0) repaired.assign(text, 0, at);
            repaired += kUtf8Replacement;
            ++replaced;
            ++at;
        } else {
            if (replaced > 0) repaired.append(text, at, length);
            at += length;
        }
    }
    if (replaced > 0) text = std::move(repaired);
    return replaced;
}

std::string Printable(std::string_view text, std::size_t maxLength) {
    std::string shown;
    std::size_t at = 0;
    // The length, in bytes, is tested before each piece, so the result can pass maxLength: 59
    // bytes plus an escape make 63, and the dots may follow.
    while (at < text.size() && shown.size() < maxLength) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8SequenceAt(text, at);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
            // Only one byte is skipped, so a valid character right after a broken one is still
            // shown.
            ++at;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    if (at < text.size()) shown += "...";
    return shown;
}

}  // namespace engine
