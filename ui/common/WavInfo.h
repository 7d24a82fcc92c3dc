// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

namespace tumbo {

// Where the samples of an uncompressed integer PCM wave file lie, and how they are laid out.
struct PcmWav
{
    int channels = 0;
    int sampleRate = 0;    // frames per second
    int bitsPerSample = 0; // 8, 16, 24 or 32
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0; // whole frames only: an incomplete last frame is left out

    int frameSize() const { return channels * (bitsPerSample / 8); }
};

// Anything but a complete PCM wave file is nullopt: compressed or floating-point samples, no
// samples at all, or sample data the header promises but the file does not hold.
std::optional<PcmWav> readPcmWav(const QByteArray& bytes);

// Rounded up, so a wait that trusts it never cuts the sound short.
qint64 durationMs(const PcmWav& wav);

std::optional<qint64> wavDurationMs(const QByteArray& bytes);

// The same sound behind the plain 44-byte header: one format chunk, one data chunk, nothing
// else. Qt's decoder stalls for good on some layouts the format allows (an incomplete last frame,
// an empty data chunk) or rejects them (a chunk before the format); it handles this one.
QByteArray plainWav(const QByteArray& bytes, const PcmWav& wav);

} // namespace tumbo
