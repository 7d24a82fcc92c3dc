// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JpegDecoder.h"

#include <QString>

namespace tumbo {

// Decodes an embedded picture, e.g. "die5g" or "DIE5G": letter case does not matter. frame: as
// for decodeJpeg, the size it is shown at.
JpegResult LoadJpegResource(const QString& name, QSize frame = {});

} // namespace tumbo
