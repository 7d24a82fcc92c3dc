// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a player's picture: the decoder gives a picture or a reason, never both, and
// never a crash, a hang or a memory blow-up (libFuzzer's time and memory limits catch those).
#include "FuzzCheck.h"

#include "JpegDecoder.h"

#include <QByteArray>
#include <QSize>

#include <cstddef>
#include <cstdint>

using tumbo::fuzz::require;

namespace {

void requireOneOutcome(const tumbo::JpegResult& result)
{
    require(result.ok() == !result.image.isNull(), "a picture exactly when decoding succeeds");
    require(result.ok() == result.error.empty(), "a reason exactly when decoding fails");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose the frame, the rest is the picture.
    const QSize frame(data[0], data[1]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2),
                           static_cast<qsizetype>(size - 2));

    // As the board decodes it, and at the smallest scale, which costs little whatever the size.
    const tumbo::JpegResult framed = tumbo::decodeJpeg(bytes, frame);
    requireOneOutcome(framed);
    const tumbo::JpegResult smallest = tumbo::decodeJpeg(bytes, QSize(1, 1));
    requireOneOutcome(smallest);
    require(framed.ok() == smallest.ok(), "the frame does not decide whether a picture decodes");
    if (framed.ok())
        require(smallest.image.width() <= framed.image.width() &&
                    smallest.image.height() <= framed.image.height() &&
                    framed.image.width() <= 8 * smallest.image.width() &&
                    framed.image.height() <= 8 * smallest.image.height(),
                "scales run from an eighth to the whole picture");
    return 0;
}
