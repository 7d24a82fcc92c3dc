// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SilentView.h"

namespace tumbo::bench {

// A window that shows nothing and answers Yes: only the game's own work is measured.
class NullView : public SilentView
{
public:
    NullView() : SilentView(true) {}
};

} // namespace tumbo::bench
