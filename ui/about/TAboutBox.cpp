// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAboutBox.h"

#include "Fonts.h"
#include "JpegResource.h"
#include "Labels.h"
#include "WindowColors.h"
#include "WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QtGlobal>

namespace tumbo {

namespace {

const QColor Blue(0, 0, 255);
const QString SansSerif = QStringLiteral("MS Sans Serif");

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font)
{
    QLabel* l = placeLabel(parent, name, text, geometry, font);
    l->setAccessibleName(text);
    return l;
}

// Labels drawn to size themselves keep their place and height but grow or shrink to their text.
void fitWidthToText(QLabel* label)
{
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : LazyDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Tumbo"));
    setAccessibleName(tr("About Tumbo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFixedSize(512, 291);
    WindowColors::paint(this, designColor());
    placeOverOwner(this);
}

void TAboutBox::buildControls()
{
    setFont(designFont(SansSerif, 11));
    buildPanel();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setAccessibleName(tr("OK"));
    ok->setGeometry(215, 252, 75, 25);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

QColor TAboutBox::designColor()
{
    return QColor(0, 128, 0);
}

void TAboutBox::buildPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAccessibleName(tr("About Tumbo"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(8, 8, 497, 233);

    auto* programIcon = new QLabel(panel);
    programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    programIcon->setAccessibleName(tr("Tumbo picture: green and pink dice"));
    programIcon->setGeometry(8, 8, 121, 137);
    programIcon->setScaledContents(true);
    m_programIcon = programIcon;

    QLabel* productName =
        label(panel, "ProductName", tr("Tumbo, a Dice Game of Skill and Luck"), {152, 16, 257, 81},
              designFont(QStringLiteral("Comic Sans MS"), 27));
    productName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    productName->setWordWrap(true);
    QPalette blueText = productName->palette();
    blueText.setColor(QPalette::WindowText, Blue);
    productName->setPalette(blueText);

    m_version =
        label(panel, "Version", tr("Version"), {200, 104, 62, 20}, designFont(SansSerif, 16, true));
    fitWidthToText(m_version);

    QLabel* author = label(panel, "Author", tr("by the Tumbo team"), {200, 128, 169, 25},
                           designFont(SansSerif, 16, true));
    author->setWordWrap(true);

    const QFont contactFont = designFont(SansSerif, 16);
    label(panel, "Label1", tr("For technical support:"), {8, 152, 257, 17}, contactFont);
    fitWidthToText(label(panel, "Label2",
                         tr("E-mail: %1").arg(QStringLiteral("help@tumbo.example.org")),
                         {8, 176, 246, 20}, contactFont));
    fitWidthToText(label(panel, "Label3",
                         tr("Web: %1").arg(QStringLiteral("https://tumbo.example.org/help")),
                         {8, 200, 443, 20}, contactFont));
    label(panel, "License", tr("License: GNU GPL 3 or later"), {264, 200, 225, 20}, contactFont)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TAboutBox::showPicture(QLabel* programIcon)
{
    if (!programIcon->pixmap().isNull())
        return;
    const JpegResult picture = LoadJpegResource(QStringLiteral("about"));
    if (!picture.ok()) {
        // The picture is built into the program, so only a broken build gets here; the box
        // still works without it.
        m_pictureError = picture.error;
        qWarning("About box picture: %s", m_pictureError.c_str());
        return;
    }
    programIcon->setPixmap(QPixmap::fromImage(picture.image));
}

void TAboutBox::AboutClick(const VersionInfo& info)
{
    ensureBuilt();
    const QString line = tr("Version: %1").arg(QString::fromStdString(info.FileVersion));
    m_version->setText(line);
    m_version->setAccessibleName(line);
    fitWidthToText(m_version);
    // Decoded when first wanted, not at the program's start.
    showPicture(m_programIcon);
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void TAboutBox::OKButtonClick()
{
    accept();
}

} // namespace tumbo
