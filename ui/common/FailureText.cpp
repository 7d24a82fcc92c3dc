// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureText.h"

namespace tumbo {

QString FailureText::of(const Failure& failure)
{
    const QString subject = QString::fromStdString(failure.subject);
    const QString systemText = QString::fromStdString(failure.systemText);
    switch (failure.kind) {
    case FailureKind::CannotRead:
        return tr("Cannot read \"%1\": %2").arg(subject, systemText);
    case FailureKind::CannotOpen:
        return tr("Cannot open \"%1\": %2").arg(subject, systemText);
    case FailureKind::CannotWrite:
        return tr("Cannot write \"%1\": %2").arg(subject, systemText);
    case FailureKind::CannotWriteTo:
        return tr("Cannot write to \"%1\": %2").arg(subject, systemText);
    case FailureKind::CannotWriteLink:
        return tr("Cannot write \"%1\": it is a symbolic link, and the game writes no file "
                  "through a link")
            .arg(subject);
    case FailureKind::CannotWriteToLink:
        return tr("Cannot write to \"%1\": it is a symbolic link, and the game writes no file "
                  "through a link")
            .arg(subject);
    case FailureKind::NotARegularFile:
        return tr("Cannot use \"%1\": it is not a regular file").arg(subject);
    case FailureKind::TooLarge:
        return tr("Cannot read \"%1\": it is larger than such a file can be").arg(subject);
    case FailureKind::NameNotAFileName:
        return tr("The player name \"%1\" cannot be used as a file name.").arg(subject);
    case FailureKind::NameHoldsPathSeparator:
        return tr("The player name \"%1\" cannot be used as a file name: it holds a path "
                  "separator.")
            .arg(subject);
    case FailureKind::NameHoldsControlCharacter:
        return tr("The player name \"%1\" cannot be used as a file name: it holds a control "
                  "character.")
            .arg(subject);
    case FailureKind::CannotTakeBackFrom:
        return tr("Cannot take back the score just written to \"%1\": %2").arg(subject, systemText);
    case FailureKind::TakeBackChangedFile:
        return tr("Cannot take back the score just written to \"%1\": the file has changed since")
            .arg(subject);
    }
    return systemText;
}

} // namespace tumbo
