// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "PlayArea.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tumbo {

// What the board says to screen readers, each control's name with what it shows and the news of
// each event, and the line that names the winners: the main window's words.
class BoardSpeech
{
    Q_DECLARE_TR_FUNCTIONS(BoardSpeech)

public:
    // seat is 1..MaxSeats; die is 1..DieCount; picture names such as "die5g".
    static QString cellLabel(int seat, BoardRow row);
    static QString nameHeader(int seat, const QString& name);
    static QString averageHeader(int seat, const QString& average);
    static QString currentPlayer(const QString& name);
    // picked: to be rolled by the next roll; advised: outlined as the dice to roll again.
    static QString die(int die, const QString& pictureName, bool picked, bool advised);
    static QString doubler(DoublerState state);
    static QString dumpersLeft(int count);
    // Empty where the caption says it all.
    static QString rollDice(RollDiceState state);

    // The news of an event, a sentence each.
    static QString entered(const QString& player, BoardRow row, const QString& value,
                           const QString& grandTotal);
    static QString refused(BoardRow row);
    static QString turnBegins(const QString& player);
    static QString dumpersLeftToPlay(int count);
    static QString picked(int die);
    // rollNumber is 1..3; the pictures of dice 1..DieCount.
    static QString roll(int rollNumber, const QStringList& pictureNames);
    static QString gameOver(const QString& winnerLine);

    // One name, or several that tie; total is their Grand total.
    static QString winnerLine(const QStringList& names, int total);

private:
    struct Face
    {
        QString value; // "six"
        QString colour;
    };
    // Empty words for a name that is none.
    static Face faceOf(const QString& pictureName);
};

} // namespace tumbo
