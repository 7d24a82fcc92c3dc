// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a player's wave file: what the reader accepts lies inside the bytes in whole
// frames, and the plain copy made for Qt reads back as the same sound.
#include "FuzzCheck.h"

#include "WavInfo.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

using tumbo::fuzz::require;

// Feeds one input to readPcmWav and wavDurationMs, which must agree on whether it is a sound.
// Rejected input ends the run there. Accepted input has its offsets and sizes checked, then goes
// through plainWav and back into readPcmWav. The range checks come first because the memcmp at the
// end reads the input at the offset and length they have confirmed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<tumbo::PcmWav> wav = tumbo::readPcmWav(bytes);
    require(wav.has_value() == tumbo::wavDurationMs(bytes).has_value(),
            "a length exactly for what is read as a sound");
    if (!wav)
        return 0;
    // Comes before the remainder below, which would be undefined for a frame size of 0.
    require(wav->frameSize() > 0, "frames have a size");
    require(wav->dataSize > 0 && wav->dataSize % wav->frameSize() == 0,
            "the samples are whole frames, at least one");
    // A RIFF file opens with 12 bytes, the RIFF tag, a length and the WAVE tag, so no samples can
    // start sooner.
    require(wav->dataOffset >= 12 && wav->dataOffset + wav->dataSize <= bytes.size(),
            "the samples lie inside the file");
    require(tumbo::durationMs(*wav) >= 1, "a sound lasts");

    const QByteArray plain = tumbo::plainWav(bytes, *wav);
    const std::optional<tumbo::PcmWav> again = tumbo::readPcmWav(plain);
    require(again.has_value(), "the plain copy reads back");
    // 12 bytes of RIFF opening, 24 of a 16-byte fmt chunk with its header and 8 of data chunk
    // header make 44.
    require(again->channels == wav->channels && again->sampleRate == wav->sampleRate &&
                again->bitsPerSample == wav->bitsPerSample && again->dataSize == wav->dataSize &&
                again->dataOffset == 44,
            "the plain copy has the same format behind the plain header");
    require(std::memcmp(plain.constData() + 44, bytes.constData() + wav->dataOffset,
                        static_cast<std::size_t>(wav->dataSize)) == 0,
            "the plain copy has the same samples");
    return 0;
}
