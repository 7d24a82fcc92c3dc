// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace tumbo {

// The program's title: the title of its plain message boxes. It is not set as
// Qt's application display name, which some platforms append to every caption.
inline constexpr char ApplicationTitle[] =
    QT_TRANSLATE_NOOP("ApplicationTitle", "Tumbo, A Dice Game of Skill and Luck");

} // namespace tumbo
