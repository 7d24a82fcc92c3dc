// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"

namespace tumbo::test {

class FixedClock : public Clock
{
public:
    LocalDateTime time{2026, 3, 7, 9, 5};
    DateTimeSeparators regional{'/', ':'};

    LocalDateTime now() const override { return time; }
    DateTimeSeparators separators() const override { return regional; }
};

} // namespace tumbo::test
