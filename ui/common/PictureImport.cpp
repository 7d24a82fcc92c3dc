// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureImport.h"

#include "FileReplacement.h"
#include "JpegDecoder.h"
#include "PlayerFiles.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

namespace tumbo {

namespace {

constexpr int SavedQuality = 90;

bool isJpeg(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xD8\xFF");
}

// As Qt applies a camera's orientation: mirrored first, then turned a quarter clockwise.
QImage upright(const QImage& image, QImageIOHandler::Transformations orientation)
{
    QImage turned = image.mirrored(orientation.testFlag(QImageIOHandler::TransformationMirror),
                                   orientation.testFlag(QImageIOHandler::TransformationFlip));
    if (orientation.testFlag(QImageIOHandler::TransformationRotate90))
        turned = turned.transformed(QTransform().rotate(90));
    return turned;
}

QImage covering(const QImage& picture, QSize frame)
{
    const QImage scaled =
        picture.scaled(frame, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage framed(frame, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(
        QPoint((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2),
        scaled);
    return framed;
}

} // namespace

PictureImport::Framed PictureImport::frame(const QString& sourcePath, QSize frame)
{
    const auto refused = [&sourcePath](const QString& reason) {
        return Framed{{}, {}, tr("The picture \"%1\" cannot be used: %2").arg(sourcePath, reason)};
    };
    QByteArray bytes;
    const std::string unread =
        readPictureFile(sourcePath, bytes, picture_import_limits::MaxFileBytes);
    if (!unread.empty())
        return refused(QString::fromStdString(unread));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage picture;
    if (isJpeg(bytes)) {
        JpegResult decoded = decodeJpeg(bytes, frame);
        if (!decoded.ok())
            return refused(QString::fromStdString(decoded.error));
        // Only the header is read for the orientation; the picture itself is ours to decode.
        picture = upright(decoded.image, reader.transformation());
    } else {
        reader.setAutoTransform(true);
        picture = reader.read();
        if (picture.isNull())
            return refused(reader.errorString());
    }
    Framed framed{covering(picture, frame), {}, {}};
    QBuffer out(&framed.jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(SavedQuality);
    if (!writer.write(framed.image))
        return refused(writer.errorString());
    return framed;
}

Status PictureImport::save(const std::string& playerName, const QByteArray& jpeg)
{
    const Status usable = checkPlayerFileName(playerName);
    if (!usable.ok())
        return usable;
    return replaceRegularFileWhole(
        pictureFileName(playerName),
        std::string_view(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
}

void PictureImport::removeLeftovers()
{
    removeReplacementLeftoversIn(".", [](std::string_view fileName) {
        const std::string_view suffix = ".jpg";
        if (!fileName.ends_with(suffix))
            return false;
        const std::string player(fileName.substr(0, fileName.size() - suffix.size()));
        return checkPlayerFileName(player).ok();
    });
}

} // namespace tumbo
