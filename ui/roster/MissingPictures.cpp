#include "MissingPictures.h"

#include "MessageBoxes.h"
#include "PlayerPictures.h"

#include <QStringList>

namespace tumbo {

void reportMissingPictures(QWidget* parent, const std::vector<std::string>& seated)
{
    QStringList lines{QStringLiteral("The following pictures could not be located:")};
    for (const std::string& name : seated) {
        if (!hasPlayerPicture(name))
            lines << QString::fromStdString(name);
    }
    if (lines.size() == 1)
        return;
    lines << QStringLiteral("Simply copy a jpeg picture to the current directory, and name") +
                 QStringLiteral(" it the same as the player, like JANE.jpg.");
    showMessageBox(parent, QMessageBox::NoIcon, "MissingPicturesBox",
                   lines.join(QLatin1Char('\n')));
}

} // namespace tumbo
