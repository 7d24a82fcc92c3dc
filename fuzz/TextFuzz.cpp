// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a line of an old or new file: the validity check agrees with a decoder written
// from the definition of UTF-8, the legacy decoder agrees with the C library's Windows-1252,
// and character cuts take whole characters.
#include "FuzzCheck.h"

#include "TextCut.h"
#include "TextEncoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using tumbo::fuzz::require;

namespace {

// The code points of a text, or none when it is no well-formed UTF-8: the shortest form
// only, no surrogates, nothing past U+10FFFF.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> codePoints;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        while (length < 8 && (lead & (0x80 >> length)) != 0)
            ++length;
        if (length == 0) {
            codePoints.push_back(lead);
            ++i;
            continue;
        }
        if (length == 1 || length > 4 || text.size() - i < static_cast<std::size_t>(length))
            return std::nullopt;
        char32_t codePoint = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        static constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < Shortest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return std::nullopt;
        codePoints.push_back(codePoint);
        i += static_cast<std::size_t>(length);
    }
    return codePoints;
}

// Each byte of Windows-1252 as the C library decodes it; the five bytes it leaves undefined
// are the C1 controls of the same value.
const std::array<char32_t, 256>& windows1252()
{
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> codePoints{};
        const iconv_t converter = iconv_open("UTF-32LE", "WINDOWS-1252");
        require(converter != reinterpret_cast<iconv_t>(-1), "the C library knows Windows-1252");
        for (unsigned byte = 0; byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            unsigned char out[4] = {};
            char* inPointer = &in;
            auto* outPointer = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof out;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == 0)
                codePoints[byte] = out[0] | out[1] << 8 | out[2] << 16;
            else
                codePoints[byte] = byte;
        }
        iconv_close(converter);
        return codePoints;
    }();
    return table;
}

// Where each character starts: every byte that is no continuation byte, and the first byte
// whatever it is, so a stray continuation byte joins the character before it.
std::vector<std::size_t> characterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !tumbo::fuzz::isContinuationByte(text[i]))
            starts.push_back(i);
    return starts;
}

void checkDecoding(std::string_view line)
{
    const std::optional<std::vector<char32_t>> codePoints = decodeUtf8(line);
    require(tumbo::isValidUtf8(line) == codePoints.has_value(),
            "the validity check agrees with a decoder");

    const std::string text = tumbo::legacyLineToUtf8(line);
    const std::optional<std::vector<char32_t>> decoded = decodeUtf8(text);
    require(decoded.has_value(), "a decoded line is valid UTF-8");
    if (codePoints) {
        require(text == line, "a valid UTF-8 line stays as it is");
        return;
    }
    require(decoded->size() == line.size(), "a legacy line gives one character per byte");
    for (std::size_t i = 0; i < line.size(); ++i)
        require((*decoded)[i] == windows1252()[static_cast<unsigned char>(line[i])],
                "a legacy byte decodes as Windows-1252");
}

void checkCuts(std::string_view text, std::size_t first, std::size_t count)
{
    const std::vector<std::size_t> starts = characterStarts(text);
    const auto boundary = [&](std::size_t index) {
        return index < starts.size() ? starts[index] : text.size();
    };
    const std::size_t begin = boundary(first);
    const std::size_t end = boundary(first + count);
    const std::string_view part = tumbo::charactersAt(text, first, count);
    require(part == text.substr(begin, end - begin), "a part is whole characters in place");
    require(part.empty() || part.data() == text.data() + begin, "a part points into its text");

    const std::string whole(text);
    const std::string cut = tumbo::cutToCharacters(whole, count);
    require(cut == text.substr(0, boundary(count)), "a cut keeps the first characters whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t first = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    const std::string line = input.ConsumeRemainingBytesAsString();

    checkDecoding(line);
    checkCuts(line, first, count);
    checkCuts(tumbo::legacyLineToUtf8(line), first, count);
    return 0;
}
