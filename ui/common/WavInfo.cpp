// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavInfo.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace tumbo {
namespace {

// Finds the samples in the bytes of a PCM wave file and writes them out again behind a minimal
// header. readPcmWav walks the chunks, has readFormat check the format and returns an offset and a
// size, not a copy of the samples. durationMs and plainWav work from that result, so plainWav must
// get the same bytes that were parsed. The small read helpers check no bounds: their callers make
// sure of the size first.
constexpr quint16 formatPcm = 1;
constexpr quint16 formatExtensible = 0xFFFE;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype plainHeaderSize = 44;

// The GUID of PCM samples in an extensible format chunk, after its two-byte format tag.
constexpr std::array<unsigned char, 14> pcmGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool isPcmExtensible(const QByteArray& bytes, qsizetype fmt, quint32 fmtSize)
{
    // The reads below reach byte 39 of the chunk, the end of the GUID that starts at 24, so the
    // chunk's size is tested before anything is read.
    if (fmtSize < 40 || u16At(bytes, fmt + 16) < 22)
        return false;
    if (u16At(bytes, fmt + 24) != formatPcm)
        return false;
    for (size_t i = 0; i < pcmGuidTail.size(); ++i) {
        if (static_cast<unsigned char>(bytes[fmt + 26 + static_cast<qsizetype>(i)]) !=
            pcmGuidTail[i])
            return false;
    }
    return true;
}

// Fills the format fields from a format chunk; false for what this program does not play.
bool readFormat(const QByteArray& bytes, qsizetype fmt, quint32 fmtSize, PcmWav& wav)
{
    if (fmtSize < 16)
        return false;
    const quint16 tag = u16At(bytes, fmt);
    if (tag != formatPcm && !(tag == formatExtensible && isPcmExtensible(bytes, fmt, fmtSize)))
        return false;
    const quint16 channels = u16At(bytes, fmt + 2);
    const quint32 sampleRate = u32At(bytes, fmt + 4);
    const quint16 blockAlign = u16At(bytes, fmt + 12);
    const quint16 bits = u16At(bytes, fmt + 14);
    // These limits also protect later arithmetic: durationMs divides by the rate, and the largest
    // byte rate in plainWav, 384000 * 32 = 12288000, fits 32 bits.
    if (channels < 1 || channels > 8 || sampleRate < 1000 || sampleRate > 384000)
        return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // A frame size other than the one the other fields imply leaves no way to find frames.
    if (blockAlign != channels * (bits / 8))
        return false;
    // Written only after every check has passed, so a refused chunk leaves wav as it was.
    wav.channels = channels;
    wav.sampleRate = static_cast<int>(sampleRate);
    wav.bitsPerSample = bits;
    return true;
}

} // namespace

std::optional<PcmWav> readPcmWav(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    // The RIFF size field is often wrong in files that play fine, so the chunks are walked to
    // the end of the bytes instead.
    PcmWav wav;
    bool haveFormat = false;
    qsizetype at = 12;
    // An odd last chunk without its padding byte puts the position one past the end; the signed
    // difference is then negative and the loop ends.
    while (bytes.size() - at >= chunkHeaderSize) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32At(bytes, at + 4);
        const qsizetype body = at + chunkHeaderSize;
        if (static_cast<qint64>(size) > bytes.size() - body)
            return std::nullopt;
        if (id == "fmt ") {
            if (!readFormat(bytes, body, size, wav))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            wav.dataOffset = body;
            // With 4-byte frames, 1003 bytes become 1000. The format was accepted before this, so
            // the frame size is at least 1 and the division is defined.
            wav.dataSize = size - size % static_cast<quint32>(wav.frameSize());
            if (wav.dataSize == 0)
                return std::nullopt;
            return wav;
        }
        // Chunks start at even offsets: a body at 20 with 5 bytes is followed by one padding byte,
        // and the next chunk starts at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

qint64 durationMs(const PcmWav& wav)
{
    const qint64 frames = wav.dataSize / wav.frameSize();
    // Adding the rate less one rounds up: one frame at 44100 gives 45099 / 44100 = 1 ms, not 0.
    return (frames * 1000 + wav.sampleRate - 1) / wav.sampleRate;
}

std::optional<qint64> wavDurationMs(const QByteArray& bytes)
{
    const std::optional<PcmWav> wav = readPcmWav(bytes);
    if (!wav)
        return std::nullopt;
    return durationMs(*wav);
}

QByteArray plainWav(const QByteArray& bytes, const PcmWav& wav)
{
    // The header starts uninitialized, so the writes below must cover all 44 bytes without a gap.
    QByteArray out(plainHeaderSize, Qt::Uninitialized);
    char* h = out.data();
    const auto frameSize = static_cast<quint16>(wav.frameSize());
    const auto dataSize = static_cast<quint32>(wav.dataSize);
    const auto sampleRate = static_cast<quint32>(wav.sampleRate);
    memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    qToLittleEndian<quint32>(36 + dataSize, h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    // An extensible source gets the plain tag too, as readFormat accepts it only with PCM samples.
    qToLittleEndian<quint16>(formatPcm, h + 20);
    qToLittleEndian<quint16>(static_cast<quint16>(wav.channels), h + 22);
    qToLittleEndian<quint32>(sampleRate, h + 24);
    qToLittleEndian<quint32>(sampleRate * frameSize, h + 28);
    qToLittleEndian<quint16>(frameSize, h + 32);
    qToLittleEndian<quint16>(static_cast<quint16>(wav.bitsPerSample), h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(dataSize, h + 40);
    out.append(bytes.constData() + wav.dataOffset, wav.dataSize);
    return out;
}

} // namespace tumbo
