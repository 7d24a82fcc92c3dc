// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardSpeech.h"

#include "RowTexts.h"
#include "Spoken.h"

namespace tumbo {

// Puts the state of the board into translated words: short names for controls, and full sentences
// for events such as a roll or an entry. Each function works from its arguments alone, so the
// caller decides when a text is due. Dice arrive as picture names, which faceOf splits into value
// and colour for both die and roll. Row captions come from RowTexts, and names that pair a label
// with a value from Spoken.
QString BoardSpeech::cellLabel(int seat, BoardRow row)
{
    return tr("Seat %1, %2").arg(seat).arg(RowTexts::caption(row));
}

QString BoardSpeech::nameHeader(int seat, const QString& name)
{
    return Spoken::nameWithValue(tr("Seat %1 name").arg(seat), name);
}

QString BoardSpeech::averageHeader(int seat, const QString& average)
{
    return Spoken::nameWithValue(tr("Seat %1 average").arg(seat), average);
}

QString BoardSpeech::currentPlayer(const QString& name)
{
    return Spoken::nameWithValue(tr("Current player"), name);
}

BoardSpeech::Face BoardSpeech::faceOf(const QString& pictureName)
{
    // The macro only marks the words for translation; tr looks them up on each call, so a static
    // table does not fix the language.
    static const char* const values[] = {
        QT_TRANSLATE_NOOP("BoardSpeech", "one"),   QT_TRANSLATE_NOOP("BoardSpeech", "two"),
        QT_TRANSLATE_NOOP("BoardSpeech", "three"), QT_TRANSLATE_NOOP("BoardSpeech", "four"),
        QT_TRANSLATE_NOOP("BoardSpeech", "five"),  QT_TRANSLATE_NOOP("BoardSpeech", "six"),
    };
    // A picture name is "die", a digit and a colour letter: "die3g" gives three and green. Other
    // shapes give an empty face.
    if (pictureName.size() != 5 || !pictureName.startsWith(QLatin1String("die")))
        return {};
    // A character that is no digit gives -1, so the range check catches it too, before the value
    // serves as an index.
    const int value = pictureName.at(3).digitValue();
    if (value < 1 || value > 6)
        return {};
    return {tr(values[value - 1]), pictureName.at(4) == u'g' ? tr("green") : tr("pink")};
}

QString BoardSpeech::die(int die, const QString& pictureName, bool picked, bool advised)
{
    const Face face = faceOf(pictureName);
    QString name = tr("Die %1").arg(die);
    // Without a readable face the name stays at the die's number.
    if (!face.value.isEmpty())
        name = tr("%1: %2, %3").arg(name, face.value, face.colour);
    // Picked is tested first, so a die both picked and advised is described by the player's
    // choice.
    if (picked)
        return tr("%1, to be rolled again").arg(name);
    if (advised)
        return tr("%1, to roll again").arg(name);
    return name;
}

QString BoardSpeech::doubler(DoublerState state)
{
    return state == DoublerState::Pending ? tr("Double: pending, the next entry counts twice")
                                          : tr("Double: off");
}

QString BoardSpeech::dumpersLeft(int count)
{
    return tr("Dumpers left: %1").arg(count);
}

QString BoardSpeech::rollDice(RollDiceState state)
{
    // "<-- Board" read out is no help.
    return state == RollDiceState::ToBoard
               ? tr("Roll Dice: no rolls left, enter the dice on the board")
               : QString();
}

QString BoardSpeech::entered(const QString& player, BoardRow row, const QString& value,
                             const QString& grandTotal)
{
    // One call fills all four places together, so a player's name that contains "%3" is not itself
    // filled in.
    return tr("%1, %2: %3. Grand Total: %4.")
        .arg(player, RowTexts::caption(row), value, grandTotal);
}

QString BoardSpeech::refused(BoardRow row)
{
    return tr("%1 is already used.").arg(RowTexts::caption(row));
}

QString BoardSpeech::turnBegins(const QString& player)
{
    return tr("%1 to play.").arg(player);
}

QString BoardSpeech::dumpersLeftToPlay(int count)
{
    return tr("Dumpers left: %1.").arg(count);
}

QString BoardSpeech::picked(int die)
{
    return tr("Die %1 will be rolled again.").arg(die);
}

QString BoardSpeech::roll(int rollNumber, const QStringList& pictureNames)
{
    QStringList faces;
    for (const QString& name : pictureNames) {
        const Face face = faceOf(name);
        faces << tr("%1 %2").arg(face.value, face.colour);
    }
    // For roll 2 with "die1g" and "die4p" this reads "Roll 2 of 3: one green, four pink."
    QString sentence =
        tr("Roll %1 of 3: %2.").arg(rollNumber).arg(faces.join(QStringLiteral(", ")));
    if (rollNumber == 3)
        sentence += QLatin1Char(' ') + tr("No rolls left.");
    return sentence;
}

QString BoardSpeech::gameOver(const QString& winnerLine)
{
    // The full stop is added here, since winnerLine() returns its text without one.
    return tr("Game Over! %1.").arg(winnerLine);
}

QString BoardSpeech::winnerLine(const QStringList& names, int total)
{
    if (names.size() == 1)
        return tr("Winner: %1 with %2").arg(names.front()).arg(total);
    return tr("Tied for the win: %1 with %2").arg(names.join(QStringLiteral(", "))).arg(total);
}

} // namespace tumbo
