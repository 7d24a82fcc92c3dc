// SPDX-License-Identifier: GPL-3.0-or-later
#include "DieFaces.h"

#include "DieFaceShape.h"
#include "JpegResource.h"

#include <QPainter>
#include <QPainterPath>

namespace tumbo {

QPixmap DieFaces::face(const QString& name)
{
    const QString key = name.toUpper();
    auto found = m_decoded.find(key);
    if (found == m_decoded.end()) {
        const JpegResult decoded = LoadJpegResource(name);
        QPixmap pixmap;
        if (decoded.ok()) {
            pixmap = QPixmap::fromImage(cutToFace(decoded.image));
            pixmap.setDevicePixelRatio(static_cast<qreal>(decoded.image.width()) /
                                       die_face::ShownSize);
        }
        found = m_decoded.insert(key, pixmap);
    }
    return *found;
}

QImage DieFaces::cutToFace(const QImage& picture)
{
    // The shape scales with the picture, should one come at another size.
    const qreal scale = static_cast<qreal>(picture.width()) / die_face::PictureSize;
    const qreal margin = die_face::Margin * scale;
    const qreal radius = die_face::CornerRadius * scale;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(picture.rect()).adjusted(margin, margin, -margin, -margin),
                           radius, radius);

    QImage mask(picture.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline, Qt::black);
    }
    QImage face = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&face);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    return face;
}

} // namespace tumbo
