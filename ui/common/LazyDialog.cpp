// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyDialog.h"

namespace tumbo {

void LazyDialog::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void LazyDialog::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    buildControls();
}

} // namespace tumbo
