// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundEffects.h"

#include <QString>
#include <QStringList>

#include <string>

namespace tumbo::test {

// Keeps every sound asked for, in order; one played without waiting is marked " (async)".
class RecordingPlayer : public SoundPlayer
{
public:
    QStringList played;
    void play(const std::string& name, SoundMode mode) override
    {
        played << QString::fromStdString(name) + (mode == SoundMode::Async ? " (async)" : "");
    }
};

} // namespace tumbo::test
