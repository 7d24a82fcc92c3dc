// SPDX-License-Identifier: GPL-3.0-or-later
// Wave files for the tests and benchmarks of the sound player.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace tumbo::test {

// 8 kHz mono 16-bit: a quiet square wave, so a developer with speakers hears it, gently.
inline QByteArray pcmWav(qint64 ms)
{
    const qsizetype frames = 8000 * ms / 1000;
    QByteArray bytes(44 + 2 * frames, Qt::Uninitialized);
    char* h = bytes.data();
    memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size() - 8), h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(1, h + 22);
    qToLittleEndian<quint32>(8000, h + 24);
    qToLittleEndian<quint32>(16000, h + 28);
    qToLittleEndian<quint16>(2, h + 32);
    qToLittleEndian<quint16>(16, h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(static_cast<quint32>(2 * frames), h + 40);
    for (qsizetype i = 0; i < frames; ++i)
        qToLittleEndian<qint16>((i / 10) % 2 ? 1500 : -1500, h + 44 + 2 * i);
    return bytes;
}

} // namespace tumbo::test
