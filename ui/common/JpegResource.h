// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JpegDecoder.h"

#include <QString>

namespace tumbo {

// Decodes an embedded picture, e.g. "die5g" or "DIE5G": letter case does not matter.
JpegResult LoadJpegResource(const QString& name);

} // namespace tumbo
