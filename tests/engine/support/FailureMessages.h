// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include <ostream>
#include <string>

namespace tumbo {

// A failure in the words the window shows it in, so tests read as the player does.
inline std::string messageOf(const Failure& failure)
{
    const std::string quoted = "\"" + failure.subject + "\"";
    const std::string because = quoted + ": " + failure.systemText;
    const std::string name = "The player name " + quoted + " cannot be used as a file name";
    const std::string link = quoted + ": it is a symbolic link, and the game writes no file "
                                      "through a link";
    switch (failure.kind) {
    case FailureKind::CannotRead:
        return "Cannot read " + because;
    case FailureKind::CannotOpen:
        return "Cannot open " + because;
    case FailureKind::CannotWrite:
        return "Cannot write " + because;
    case FailureKind::CannotWriteTo:
        return "Cannot write to " + because;
    case FailureKind::CannotWriteLink:
        return "Cannot write " + link;
    case FailureKind::CannotWriteToLink:
        return "Cannot write to " + link;
    case FailureKind::NotARegularFile:
        return "Cannot use " + quoted + ": it is not a regular file";
    case FailureKind::TooLarge:
        return "Cannot read " + quoted + ": it is larger than such a file can be";
    case FailureKind::NameNotAFileName:
        return name + ".";
    case FailureKind::NameHoldsPathSeparator:
        return name + ": it holds a path separator.";
    case FailureKind::NameHoldsControlCharacter:
        return name + ": it holds a control character.";
    case FailureKind::CannotTakeBackFrom:
        return "Cannot take back the score just written to " + because;
    case FailureKind::TakeBackChangedFile:
        return "Cannot take back the score just written to " + quoted +
               ": the file has changed since";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, const Failure& failure)
{
    return os << messageOf(failure);
}

} // namespace tumbo
