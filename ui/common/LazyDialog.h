// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace tumbo {

// A dialog whose controls are made the first time it is shown, not when the program makes it
// at start: of the dialogs made then, most are never opened in a run.
class LazyDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

protected:
    // Makes the controls; called once, before the first showing or when first needed.
    virtual void buildControls() = 0;
    void ensureBuilt();
    // Whether the controls are made yet.
    bool built() const { return m_built; }

private:
    bool m_built = false;
};

} // namespace tumbo
