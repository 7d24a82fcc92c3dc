// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace tumbo {

// The embedded die pictures, decoded once each and cut to their rounded faces, so that the
// window's colour, whatever it is, shows around them.
class DieFaces
{
public:
    // name such as "die5g"; a null pixmap when there is no such picture. The pixmap is
    // die_face::ShownSize logical pixels wide, its picture twice as many.
    QPixmap face(const QString& name);

    // The picture with everything outside its rounded face transparent.
    static QImage cutToFace(const QImage& picture);

private:
    QHash<QString, QPixmap> m_decoded;
};

} // namespace tumbo
