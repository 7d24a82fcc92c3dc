// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionFit.h"
#include "Fonts.h"
#include "Labels.h"
#include "Spoken.h"
#include "TForm4.h"
#include "WindowColors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tumbo {

namespace {

const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);

QFont fieldFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 15);
}

} // namespace

void TForm4::buildControls()
{

    QLabel* title = placeLabel(this, "Label1", tr("Tumbo - Personal Stat Board for"),
                               {59, 7, 338, 33}, designFont(QStringLiteral("NewZurica"), 25));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, Blue);
    m_lblPlayer = placeLabel(this, "lblPlayer", QString(), {280, 46, 145, 28},
                             designFont(QStringLiteral("BankGothic Md BT"), 27));
    m_lblPlayer->setAlignment(Qt::AlignCenter);
    setTextColor(m_lblPlayer, Yellow);
    m_lblPlayer->setAccessibleName(spokenPlayer(QString()));

    const Qt::Alignment againstField = Qt::AlignRight | Qt::AlignVCenter;
    const struct
    {
        QLabel* TForm4::*member;
        const char* name;
        const char* caption;
        QRect geometry;
        Qt::Alignment alignment;
    } captions[] = {
        {&TForm4::m_label12,
         "Label12",
         QT_TR_NOOP("This game score"),
         {82, 72, 101, 16},
         againstField},
        {nullptr,
         "Label2",
         QT_TR_NOOP("Average before this game"),
         {28, 98, 155, 16},
         againstField},
        {&TForm4::m_label3, "Label3", QT_TR_NOOP("Average NOW"), {95, 124, 88, 16}, againstField},
        {nullptr,
         "Label4",
         QT_TR_NOOP("Score needed in next game"),
         {19, 150, 164, 16},
         againstField},
        {nullptr,
         "Label5",
         QT_TR_NOOP("Average over last ten games"),
         {11, 176, 172, 16},
         againstField},
        {&TForm4::m_label8,
         "Label8",
         QT_TR_NOOP("This game ranks #"),
         {47, 228, 110, 16},
         againstField},
        {&TForm4::m_label7, "Label7", QT_TR_NOOP("of"), {230, 228, 11, 16}, againstField},
        {&TForm4::m_label9,
         "Label9",
         QT_TR_NOOP("games played"),
         {314, 228, 87, 16},
         Qt::AlignLeft | Qt::AlignVCenter},
        {nullptr, "Label10", QT_TR_NOOP("High game"), {123, 267, 66, 16}, againstField},
        {nullptr, "Label11", QT_TR_NOOP("Low game"), {127, 293, 62, 16}, againstField},
    };
    QList<QLabel*> placedCaptions;
    for (const auto& c : captions) {
        QLabel* made = placeLabel(this, c.name, tr(c.caption), c.geometry, fieldFont());
        made->setAlignment(c.alignment);
        if (c.member != nullptr)
            this->*c.member = made;
        placedCaptions << made;
    }
    // Its grammatical number follows the count beside it.
    m_label9->setText(gamesPlayedCaption(0));

    const struct
    {
        QLineEdit* TForm4::*member;
        const char* name;
        const char* spoken;
        QRect geometry;
    } fields[] = {
        {&TForm4::m_edThisGame, "edThisGame", QT_TR_NOOP("This game score"), {189, 72, 67, 24}},
        {&TForm4::m_edAvgBGm,
         "edAvgBGm",
         QT_TR_NOOP("Average before this game"),
         {189, 98, 67, 24}},
        {&TForm4::m_edAvgAfGm, "edAvgAfGm", QT_TR_NOOP("Average now"), {189, 124, 67, 24}},
        {&TForm4::m_edScoreNeeded,
         "edScoreNeeded",
         QT_TR_NOOP("Score needed in next game"),
         {189, 150, 67, 24}},
        {&TForm4::m_edAvgOverLastTen,
         "edAvgOverLastTen",
         QT_TR_NOOP("Average over last ten games"),
         {189, 176, 67, 24}},
        {&TForm4::m_edTGRank, "edTGRank", QT_TR_NOOP("This game ranks"), {163, 228, 59, 24}},
        {&TForm4::m_edGmsPld, "edGmsPld", QT_TR_NOOP("Games played"), {247, 228, 59, 24}},
        {&TForm4::m_edHighGm, "edHighGm", QT_TR_NOOP("High game"), {195, 267, 59, 24}},
        {&TForm4::m_edHighDt, "edHighDt", QT_TR_NOOP("Date of the high game"), {260, 267, 85, 24}},
        {&TForm4::m_edLowGm, "edLowGm", QT_TR_NOOP("Low game"), {195, 293, 59, 24}},
        {&TForm4::m_edLowDt, "edLowDt", QT_TR_NOOP("Date of the low game"), {260, 293, 85, 24}},
    };
    for (const auto& f : fields) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(f.name));
        field->setGeometry(f.geometry);
        field->setFont(fieldFont());
        field->setReadOnly(true);
        Spoken::followValue(field, tr(f.spoken));
        this->*f.member = field;
    }

    m_imPlayer = new QLabel(this);
    m_imPlayer->setObjectName(QStringLiteral("imPlayer"));
    m_imPlayer->setGeometry(QRect(QPoint(279, 76), PictureFrame));
    m_imPlayer->setScaledContents(true);
    m_imPlayer->setAccessibleName(tr("Player picture"));

    m_button1 = new QPushButton(tr("&OK"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(130, 332, 144, 33);
    m_button1->setFont(designFont(QStringLiteral("MS Sans Serif"), 16));
    setTextColor(m_button1, Red);
    m_button1->setAccessibleName(tr("OK"));
    m_button1->setDefault(true);
    connect(m_button1, &QPushButton::clicked, this, &TForm4::Button1Click);

    // The stand-in faces and the translations run wider than the captions were drawn for.
    fitCaptions(placedCaptions);
}

} // namespace tumbo
