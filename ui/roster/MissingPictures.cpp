#include "MissingPictures.h"

#include "MessageBoxes.h"
#include "PlayerFiles.h"

#include <QStringList>

#include <filesystem>
#include <system_error>

namespace tumbo {

namespace {

bool pictureExists(const std::string& playerName)
{
    std::error_code ignored;
    return std::filesystem::exists(pictureFileName(playerName), ignored);
}

} // namespace

void reportMissingPictures(QWidget* parent, const std::vector<std::string>& seated)
{
    QStringList lines{QStringLiteral("The following pictures could not be located:")};
    for (const std::string& name : seated) {
        if (!pictureExists(name))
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
