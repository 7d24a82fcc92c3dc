// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LazyDialog.h"
#include "VInfoF.h"

#include <QColor>

#include <string>

class QLabel;

namespace tumbo {

// The About box: the program's name, picture, version and support contacts. It is created once
// and shown without blocking the score board.
class TAboutBox : public LazyDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    static QColor designColor();

    // Sets the version line and shows the box; when it is already open, brings it to the front.
    void AboutClick(const VersionInfo& info);
    void OKButtonClick();

    // Empty when the picture was decoded; otherwise why ProgramIcon stays blank.
    const std::string& pictureError() const { return m_pictureError; }

protected:
    void buildControls() override;

private:
    void buildPanel();
    void showPicture(QLabel* programIcon);

    QLabel* m_version = nullptr;
    QLabel* m_programIcon = nullptr;
    std::string m_pictureError;
};

} // namespace tumbo
