#include "DieFaces.h"

#include "JpegResource.h"

namespace tumbo {

QPixmap DieFaces::face(const QString& name)
{
    const QString key = name.toUpper();
    auto found = m_decoded.find(key);
    if (found == m_decoded.end()) {
        const JpegResult decoded = LoadJpegResource(name);
        found = m_decoded.insert(key, decoded.ok() ? QPixmap::fromImage(decoded.image) : QPixmap());
    }
    return *found;
}

} // namespace tumbo
