/*
 * Turns stored text into UTF-8, from plain UTF-16LE or from the compressed form. DecodeText splits
 * the bytes into code units and puts them into a Utf16ToUtf8, which holds back a high surrogate
 * until the next unit shows whether it has a partner. Its destructor deals with one left over at
 * the end.
 */
#include "jet/TextDecoding.h"

namespace jet {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: its top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Turns a stream of UTF-16 code units into UTF-8, pairing surrogates.
class Utf16ToUtf8 {
public:
    explicit Utf16ToUtf8(std::string& out) : out_(out) {}
    // Writes to the string once more, so the string must outlive this object.
    ~Utf16ToUtf8() { flush(); }
    Utf16ToUtf8(const Utf16ToUtf8&) = delete;
    Utf16ToUtf8& operator=(const Utf16ToUtf8&) = delete;

    void put(char16_t unit) {
        // The short way is open only with no surrogate pending; otherwise U+FFFD has to be written
        // before this character.
        if (unit < 0x80 && pendingHigh_ == 0) {
            out_.push_back(static_cast<char>(unit));
            return;
        }
        if (unit >= 0xD800 && unit < 0xDC00) {
            // A second high surrogate in a row leaves the first without a partner.
            flush();
            pendingHigh_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000) {
            if (pendingHigh_ != 0) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                appendUtf8(out_, 0x10000 + ((static_cast<char32_t>(pendingHigh_) - 0xD800) << 10) +
                                     (unit - 0xDC00));
                pendingHigh_ = 0;
            } else {
                appendUtf8(out_, 0xFFFD);
            }
            return;
        }
        flush();
        appendUtf8(out_, unit);
    }

    void flush() {
        if (pendingHigh_ != 0)
            appendUtf8(out_, 0xFFFD);
        pendingHigh_ = 0;
    }

private:
    std::string& out_;
    char16_t pendingHigh_ = 0;
};

} // namespace

void DecodeText(Bytes stored, std::string& out) {
    out.clear();
    Utf16ToUtf8 sink(out);
    if (stored.size() >= 2 && stored[0] == 0xFF && stored[1] == 0xFE) {
        // Compressed: one byte per character until a 0x00 switches to two, and back.
        bool compressed = true;
        std::size_t i = 2;
        while (i < stored.size()) {
            // A zero in the low byte's place switches in two-byte mode too. After FF FE, the bytes
            // 41 00 AC 20 00 42 give "A", U+20AC and "B".
            if (stored[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                sink.put(stored[i]);
                ++i;
            } else if (i + 1 < stored.size()) {
                sink.put(static_cast<char16_t>(stored[i] | (stored[i + 1] << 8)));
                i += 2;
            } else {
                break; // an odd byte at the end holds no character
            }
        }
        return;
    }
    // An odd last byte is left out here as well.
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2)
        sink.put(static_cast<char16_t>(stored[i] | (stored[i + 1] << 8)));
}

} // namespace jet
