// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavInfo.h"

#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

namespace tumbo {
namespace {

// Builds wave files byte by byte and checks that the reader finds the format, samples and duration
// in good ones and refuses damaged or unsupported ones. Small helpers nest: numbers go into chunk
// bodies, bodies into chunks, and chunks into a RIFF file. The rows of accepted layouts feed three
// tests: reading the file, rewriting it as a plain wave file, and loading that rewritten file in
// Qt. A separate test cuts one file at each possible length to find where it becomes readable.
QByteArray u16(quint16 value)
{
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The size field counts the body alone, not the pad byte that keeps the next chunk on an even
// offset. A body of "abc" gives size 3 but 12 bytes in all: 4 for the id, 4 for the size, 3 for
// the body and 1 pad.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes = QByteArray(id, 4) + u32(static_cast<quint32>(body.size())) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

// A data chunk whose size field says `declared` whatever it holds.
QByteArray dataChunk(const QByteArray& samples, quint32 declared)
{
    return QByteArray("data") + u32(declared) + samples;
}

// States the true size and pads odd data, unlike the overload above, which writes any size it is
// given and adds no padding.
QByteArray dataChunk(const QByteArray& samples)
{
    return chunk("data", samples);
}

// Gives the 16 bytes of a plain format chunk. A negative blockAlign means the matching frame size:
// 2 channels of 16 bits give 4 bytes, and at 8000 Hz a byte rate of 32000. Rows that need a
// contradictory or otherwise uncomputable frame size pass their own.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int blockAlign = -1)
{
    const quint16 align = blockAlign < 0 ? static_cast<quint16>(channels * (bits / 8))
                                         : static_cast<quint16>(blockAlign);
    return u16(tag) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
}

QByteArray pcmFmt(quint16 channels, quint32 rate, quint16 bits)
{
    return chunk("fmt ", fmtBody(1, channels, rate, bits));
}

// The 22 announced after the plain fields is the size of the rest: 2 bytes of valid bits, 4 of
// channel mask, 2 of subformat and 14 of GUID tail. The body is thus 40 bytes. The mask stays 3
// whatever the channel count.
QByteArray extensibleFmt(quint16 channels, quint32 rate, quint16 bits, quint16 subformat)
{
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    const QByteArray guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return chunk("fmt ", fmtBody(0xFFFE, channels, rate, bits) + u16(22) + u16(bits) + u32(3) +
                             u16(subformat) + guidTail);
}

// The size leaves out the first 8 bytes of the file, so it is the chunks plus the 4 bytes of
// "WAVE".
QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + u32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

// Never silence, so a copy that shifts or drops bytes shows.
QByteArray samples(qsizetype bytes)
{
    QByteArray out(bytes, Qt::Uninitialized);
    // Values run from 1 to 251 and then repeat. As 251 is odd and prime, a shift by one whole
    // frame changes the bytes too.
    for (qsizetype i = 0; i < bytes; ++i)
        out[i] = static_cast<char>(1 + i % 251);
    return out;
}

QByteArray garbage(qsizetype bytes)
{
    QByteArray out(bytes, Qt::Uninitialized);
    // The fixed seed makes each run produce the same bytes, so a failure can be repeated. The
    // unsigned state wraps on overflow, and its top byte is the one used.
    quint32 state = 12345;
    for (qsizetype i = 0; i < bytes; ++i) {
        state = state * 1103515245 + 12345;
        out[i] = static_cast<char>(state >> 24);
    }
    return out;
}

const QByteArray tenthOfSecond = samples(1600); // 8 kHz, mono, 16-bit

} // namespace

class WavInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLayout_data();
    void readsLayout();
    void refuses_data();
    void refuses();
    void needsEveryByteUpToTheEndOfTheData();
    // Borrowing the rows means a layout added to readsLayout_data is also tested as a plain copy
    // and as a file for Qt.
    void plainCopyKeepsTheSound_data() { readsLayout_data(); }
    void plainCopyKeepsTheSound();
    void plainCopyLoadsInQt_data() { readsLayout_data(); }
    void plainCopyLoadsInQt();
};

void WavInfoTest::readsLayout_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("bits");
    // Holds only whole frames, so it can be shorter than the data chunk in the file.
    QTest::addColumn<QByteArray>("expectedSamples");
    QTest::addColumn<qint64>("duration");

    const QByteArray fifth = samples(3200);
    QTest::newRow("mono 16-bit at 8 kHz lasts 0.2 s")
        << riff(pcmFmt(1, 8000, 16) + dataChunk(fifth)) << 1 << 8000 << 16 << fifth << qint64(200);
    QTest::newRow("stereo 8-bit at 22.05 kHz")
        << riff(pcmFmt(2, 22050, 8) + dataChunk(samples(8820))) << 2 << 22050 << 8 << samples(8820)
        << qint64(200);
    QTest::newRow("24-bit at 44.1 kHz") << riff(pcmFmt(1, 44100, 24) + dataChunk(samples(3 * 4410)))
                                        << 1 << 44100 << 24 << samples(3 * 4410) << qint64(100);
    QTest::newRow("32-bit stereo at 48 kHz")
        << riff(pcmFmt(2, 48000, 32) + dataChunk(samples(8 * 4800))) << 2 << 48000 << 32
        << samples(8 * 4800) << qint64(100);
    QTest::newRow("a chunk before the format chunk is skipped")
        << riff(chunk("JUNK", garbage(28)) + pcmFmt(1, 8000, 16) + dataChunk(tenthOfSecond)) << 1
        << 8000 << 16 << tenthOfSecond << qint64(100);
    // This LIST body is 8 + 4 + 5 = 17 bytes, so a pad byte has to be skipped here as well.
    QTest::newRow("a LIST chunk between format and data is skipped")
        << riff(pcmFmt(1, 8000, 16) + chunk("LIST", "INFOISFT" + u32(5) + QByteArray("tool\0", 5)) +
                dataChunk(tenthOfSecond))
        << 1 << 8000 << 16 << tenthOfSecond << qint64(100);
    // A reader that went on by the size 3 alone would take the pad byte as the first letter of the
    // next id and miss the data chunk.
    QTest::newRow("the pad byte after an odd-sized chunk is skipped")
        << riff(pcmFmt(1, 8000, 16) + chunk("odd ", "abc") + dataChunk(tenthOfSecond)) << 1 << 8000
        << 16 << tenthOfSecond << qint64(100);
    QTest::newRow("an 18-byte format chunk")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16) + u16(0)) + dataChunk(tenthOfSecond)) << 1
        << 8000 << 16 << tenthOfSecond << qint64(100);
    QTest::newRow("extensible format with PCM samples")
        << riff(extensibleFmt(2, 8000, 16, 1) + dataChunk(samples(3200))) << 2 << 8000 << 16
        << samples(3200) << qint64(100);
    // A frame is 4 bytes, so 403 bytes hold 100 frames and 3 bytes over. 100 frames at 8000 Hz
    // last 12.5 ms, expected as 13.
    QTest::newRow("an incomplete last frame is left out")
        << riff(pcmFmt(2, 8000, 16) + dataChunk(samples(4 * 100 + 3))) << 2 << 8000 << 16
        << samples(400) << qint64(13);
    // One frame at 44100 Hz lasts about 0.02 ms; rounding to the nearest would give 0.
    QTest::newRow("a single frame still lasts a millisecond")
        << riff(pcmFmt(1, 44100, 16) + dataChunk(samples(2))) << 1 << 44100 << 16 << samples(2)
        << qint64(1);
    QTest::newRow("a wrong RIFF size is ignored")
        << QByteArray("RIFF" + u32(0) + "WAVE" + pcmFmt(1, 8000, 16) + dataChunk(tenthOfSecond))
        << 1 << 8000 << 16 << tenthOfSecond << qint64(100);
    // The last chunk takes 48 bytes, so dropping 20 cuts only into it and leaves the samples
    // whole.
    QTest::newRow("chunks after the data, even cut short, are ignored")
        << riff(pcmFmt(1, 8000, 16) + dataChunk(tenthOfSecond) + chunk("LIST", garbage(40)))
               .chopped(20)
        << 1 << 8000 << 16 << tenthOfSecond << qint64(100);
}

void WavInfoTest::readsLayout()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expectedSamples);
    QFETCH(qint64, duration);

    const std::optional<PcmWav> wav = readPcmWav(file);
    QVERIFY(wav);
    QTEST(wav->channels, "channels");
    QTEST(wav->sampleRate, "sampleRate");
    QTEST(wav->bitsPerSample, "bits");
    // Slicing the file by the reported offset and size checks both at once against the samples.
    QCOMPARE(file.mid(wav->dataOffset, wav->dataSize), expectedSamples);
    QCOMPARE(durationMs(*wav), duration);
    QCOMPARE(wavDurationMs(file), std::optional<qint64>(duration));
}

void WavInfoTest::refuses_data()
{
    QTest::addColumn<QByteArray>("file");

    // The cuts below follow this layout: the RIFF header ends at byte 12, the format chunk at 36
    // and the data header at 44, with 1600 bytes of samples behind it.
    const QByteArray good = riff(pcmFmt(1, 8000, 16) + dataChunk(tenthOfSecond));
    QTest::newRow("nothing at all") << QByteArray();
    QTest::newRow("just the word RIFF") << QByteArray("RIFF");
    QTest::newRow("random bytes") << garbage(4096);
    QTest::newRow("random bytes behind a RIFF WAVE header")
        << QByteArray("RIFF" + u32(4100) + "WAVE" + garbage(4096));
    QTest::newRow("big-endian RIFX") << QByteArray("RIFX" + good.mid(4));
    QTest::newRow("RIFF but not WAVE") << QByteArray(good.left(8) + "AVI " + good.mid(12));
    QTest::newRow("cut inside the format chunk") << good.left(30);
    QTest::newRow("cut just before the data chunk") << good.left(36);
    QTest::newRow("cut inside the data chunk header") << good.left(40);
    QTest::newRow("data cut short of its declared size") << good.chopped(1);
    QTest::newRow("data size of 4 GiB on a short file")
        << riff(pcmFmt(1, 8000, 16) + dataChunk(tenthOfSecond, 0xFFFFFFFF));
    // Added in 32 bits, this size would step back by 16 bytes instead of far past the end of the
    // file.
    QTest::newRow("a chunk before the data claiming 4 GiB")
        << riff(pcmFmt(1, 8000, 16) + "LIST" + u32(0xFFFFFFF0) + dataChunk(tenthOfSecond));
    QTest::newRow("empty data") << riff(pcmFmt(1, 8000, 16) + dataChunk({}));
    // A stereo 16-bit frame needs 4 bytes. The pad byte makes 4 in the file, but the chunk
    // declares 3.
    QTest::newRow("less than one frame of data") << riff(pcmFmt(2, 8000, 16) + dataChunk("abc"));
    QTest::newRow("data before the format") << riff(dataChunk(tenthOfSecond) + pcmFmt(1, 8000, 16));
    QTest::newRow("no data chunk") << riff(pcmFmt(1, 8000, 16));
    // The missing 2 bytes are the bits per sample.
    QTest::newRow("a format chunk of 14 bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16).left(14)) + dataChunk(tenthOfSecond));
    QTest::newRow("floating-point samples")
        << riff(chunk("fmt ", fmtBody(3, 1, 8000, 32)) + dataChunk(tenthOfSecond));
    // 4 bits divided by 8 gives 0 in whole numbers, so the block size is passed explicitly.
    QTest::newRow("ADPCM") << riff(chunk("fmt ", fmtBody(2, 1, 8000, 4, 256)) +
                                   dataChunk(tenthOfSecond));
    QTest::newRow("extensible format with float samples")
        << riff(extensibleFmt(1, 8000, 32, 3) + dataChunk(tenthOfSecond));
    // The tag refers to a subformat that these 16 bytes have no room for.
    QTest::newRow("extensible format cut to the plain 16 bytes")
        << riff(chunk("fmt ", fmtBody(0xFFFE, 1, 8000, 16)) + dataChunk(tenthOfSecond));
    // The explicit 2 keeps the frame size from being 0 along with the channel count.
    QTest::newRow("no channels") << riff(chunk("fmt ", fmtBody(1, 0, 8000, 16, 2)) +
                                         dataChunk(tenthOfSecond));
    QTest::newRow("sample rate 0") << riff(pcmFmt(1, 0, 16) + dataChunk(tenthOfSecond));
    QTest::newRow("12-bit samples") << riff(pcmFmt(1, 8000, 12) + dataChunk(tenthOfSecond));
    QTest::newRow("a frame size other than channels times sample size")
        << riff(chunk("fmt ", fmtBody(1, 2, 8000, 16, 2)) + dataChunk(tenthOfSecond));
}

void WavInfoTest::refuses()
{
    QFETCH(QByteArray, file);

    QVERIFY(!readPcmWav(file));
    QVERIFY(!wavDurationMs(file));
}

// The samples end at byte 74 and the trailing chunk at 92. Lengths 0 to 73 must be refused and 74
// to 92 accepted, wherever the cut falls in that last chunk.
void WavInfoTest::needsEveryByteUpToTheEndOfTheData()
{
    const QByteArray head =
        riff(chunk("JUNK", "ab") + pcmFmt(1, 8000, 16) + dataChunk(samples(20)));
    const QByteArray file = head + chunk("LIST", garbage(10));
    for (qsizetype length = 0; length <= file.size(); ++length) {
        const bool complete = length >= head.size();
        QVERIFY2(readPcmWav(file.left(length)).has_value() == complete,
                 qPrintable(QString("first %1 of %2 bytes").arg(length).arg(file.size())));
    }
}

void WavInfoTest::plainCopyKeepsTheSound()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expectedSamples);
    QFETCH(qint64, duration);

    const std::optional<PcmWav> wav = readPcmWav(file);
    QVERIFY(wav);
    const QByteArray plain = plainWav(file, *wav);
    // The plain copy drops extra chunks and format extensions, leaving a 44-byte header and the
    // whole frames.
    QCOMPARE(plain.size(), 44 + expectedSamples.size());
    QCOMPARE(plain.left(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(plain.constData() + 4), quint32(plain.size() - 8));
    // Reading the copy back checks its header fields with the same reader that took the original.
    const std::optional<PcmWav> copy = readPcmWav(plain);
    QVERIFY(copy);
    QTEST(copy->channels, "channels");
    QTEST(copy->sampleRate, "sampleRate");
    QTEST(copy->bitsPerSample, "bits");
    QCOMPARE(copy->dataOffset, qsizetype(44));
    QCOMPARE(plain.mid(44), expectedSamples);
    QCOMPARE(durationMs(*copy), duration);
}

// Qt's decoder stalls for good on an incomplete last frame, and a stalled load makes every later
// QSoundEffect destructor wait forever: each layout this reader accepts must load once made
// plain.
void WavInfoTest::plainCopyLoadsInQt()
{
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::optional<PcmWav> wav = readPcmWav(file);
    QVERIFY(wav);
    QFile out(dir.filePath("plain.wav"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(plainWav(file, *wav));
    // Closing writes out buffered bytes, so Qt finds the complete file when it opens it by name.
    out.close();

    QSoundEffect sound;
    sound.setSource(QUrl::fromLocalFile(out.fileName()));
    // Generous: only a stalled load takes this long.
    QTRY_VERIFY_WITH_TIMEOUT(sound.status() != QSoundEffect::Loading, 10000);
    // A load that fails also leaves the Loading state, so the end of the wait alone does not prove
    // success.
    QCOMPARE(sound.status(), QSoundEffect::Ready);
}

} // namespace tumbo

QTEST_GUILESS_MAIN(tumbo::WavInfoTest)
#include "WavInfoTest.moc"
