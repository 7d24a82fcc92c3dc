// SPDX-License-Identifier: GPL-3.0-or-later
#include "MissingPictures.h"

#include "MessageBoxes.h"
#include "PlayerPictures.h"

#include <QCoreApplication>
#include <QStringList>

namespace tumbo {

namespace {

// The context of the message's words.
struct MissingPictures
{
    Q_DECLARE_TR_FUNCTIONS(MissingPictures)
};

} // namespace

void reportMissingPictures(QWidget* parent, const std::vector<std::string>& seated)
{
    QStringList lines{MissingPictures::tr("The following pictures could not be located:")};
    for (const std::string& name : seated) {
        if (!hasPlayerPicture(name))
            lines << QString::fromStdString(name);
    }
    if (lines.size() == 1)
        return;
    lines << MissingPictures::tr("Simply copy a jpeg picture to the current directory, and name it "
                                 "the same as the player, like JANE.jpg.");
    // "The current directory" means little to someone who started the game from a menu.
    lines << MissingPictures::tr("The current directory is %1.").arg(playerPictureFolder());
    lines << MissingPictures::tr(
        "Or make any picture a player's picture: Players, Add to PlayerFile, "
        "Choose Picture...");
    showMessageBox(parent, QMessageBox::NoIcon, "MissingPicturesBox",
                   lines.join(QLatin1Char('\n')));
}

} // namespace tumbo
