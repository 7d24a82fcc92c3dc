// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "ApplicationTitle.h"
#include "FailureText.h"
#include "KeptGameTexts.h"
#include "KeptHistory.h"
#include "MessageBoxes.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace tumbo {

void Program::keepGames()
{
    m_keeper.onFailure([this](const Failure& failure) {
        if (m_keepingFailureTold)
            return;
        m_keepingFailureTold = true;
        showMessageBox(&m_form1, QMessageBox::Warning, "KeepingBox",
                       KeptGameTexts::cannotKeep(FailureText::of(failure)));
    });
    // A game given up as the window closes goes; one kept for later stays.
    QObject::connect(&m_form1, &TForm1::closing, &m_form1, [this] {
        if (!m_form1.keptForLater())
            m_keeper.forget();
    });
    // The desktop session ends: the game stays for the next start, and nothing is asked, so
    // that the logout is never held up.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &m_form1,
                     [this](QSessionManager&) {
                         [[maybe_unused]] const Status kept = m_keeper.keepNow();
                         m_form1.keepForLater();
                     });
}

std::uint64_t Program::rulesFingerprint()
{
    if (!m_rulesModel)
        m_rulesModel = std::make_unique<strategy::Model>();
    return m_rulesModel->rulesFingerprint();
}

QString Program::keepForLater()
{
    const Status kept = m_keeper.keepNow();
    return kept.ok() ? QString() : FailureText::of(kept.error());
}

bool Program::goOnWithKeptGame()
{
    // A second copy in the folder plays on its own: the first one's game is not its to offer.
    if (!m_keptFile.own()) {
        m_keeper.setKeeping(false);
        showMessageBox(&m_form1, QMessageBox::Information, "KeptElsewhereBox",
                       KeptGameTexts::keptElsewhere());
        return false;
    }
    const FoundKeptGame found = findKeptGame(m_keptFile, rulesFingerprint());
    if (found.trouble != FoundKeptGame::Trouble::None) {
        tellUnkeptGame(found);
        return false;
    }
    if (!found.game)
        return false;
    // What a move under way at the end put into the histories comes off: the game goes on from
    // before it, and whatever is now chosen puts it on file once.
    const Status histories = takeBackUnderWay(*found.game);
    if (!histories.ok())
        showMessageBox(&m_form1, QMessageBox::Warning, "KeepingBox",
                       KeptGameTexts::cannotKeep(FailureText::of(histories.error())));
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("ApplicationTitle", ApplicationTitle),
                    KeptGameTexts::question(*found.game, found.turn),
                    QMessageBox::Yes | QMessageBox::No, &m_form1);
    box.setObjectName(QStringLiteral("KeptGameQuestion"));
    // Going on loses nothing; No gives the game up.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Yes);
    const bool goOn = box.exec() == QMessageBox::Yes;
    if (!goOn)
        showMessageBox(&m_form1, QMessageBox::Information, "KeptGameEndsBox",
                       KeptGameTexts::givenUp(*found.game));
    rebuildKeptGame(*found.game);
    if (goOn)
        return true;
    // As Game, New with Yes to giving up: each seat's game goes on file once, and the same
    // players begin anew.
    m_game.take(Move::newGame(true));
    followPlay();
    return false;
}

// The moves taken again on the board, the review following each: it covers the whole game.
void Program::rebuildKeptGame(const KeptGame& kept)
{
    m_keeper.setKeeping(false);
    m_dice.setReplaying(true);
    const std::optional<RebuildStop> stop =
        rebuildKept(m_game, m_dice.recorded(), kept, [this](std::size_t) { followPlay(); });
    m_dice.setReplaying(false);
    m_keeper.setKeeping(true);
    followPlay();
    if (stop)
        return;
    const Status keeping = m_keeper.resume(kept);
    if (!keeping.ok())
        showMessageBox(&m_form1, QMessageBox::Warning, "KeepingBox",
                       KeptGameTexts::cannotKeep(FailureText::of(keeping.error())));
    m_columnEnd.handOverIfDue();
}

void Program::tellUnkeptGame(const FoundKeptGame& found)
{
    QString movedTo;
    QString notMoved;
    const Result<std::string> aside = m_keptFile.moveAside();
    if (aside.ok())
        movedTo = QString::fromStdString(aside.value());
    else
        notMoved = FailureText::of(aside.error());
    showMessageBox(&m_form1, QMessageBox::Warning, "KeptGameTroubleBox",
                   KeptGameTexts::trouble(found, movedTo, notMoved));
}

} // namespace tumbo
