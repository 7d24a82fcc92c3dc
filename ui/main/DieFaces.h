#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

namespace tumbo {

// The embedded die pictures, decoded once each.
class DieFaces
{
public:
    // name such as "die5g"; a null pixmap when there is no such picture
    QPixmap face(const QString& name);

private:
    QHash<QString, QPixmap> m_decoded;
};

} // namespace tumbo
