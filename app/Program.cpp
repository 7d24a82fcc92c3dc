#include "Program.h"

#include "DialogCommands.h"
#include "RosterFile.h"

namespace tumbo {

Program::Program(SoundPlayer& player, DiceRandom& random, const Clock& clock)
    : m_sounds(player), m_game(m_form1, m_sounds, random, clock)
{
    m_form1.attach(m_game);
    WindowColors& colors = m_form1.windowColors();
    colors.add(&m_form2, TForm2::designColor());
    colors.add(&m_form3, TForm3::designColor());
    colors.add(&m_form4, TForm4::designColor());
    colors.add(&m_aboutBox, TAboutBox::designColor());

    TForm1::Commands commands;
    commands.addPlayers = [this] { AddaPlayer1Click(m_form3, m_game); };
    commands.pickForPlay = [this] { PickforPlay1Click(m_form2, m_form1, m_game); };
    commands.statBoard = [this] { DisplayStatBoardClick(m_form4, m_game); };
    commands.about = [this] { m_aboutBox.AboutClick(m_version); };
    m_form1.setCommands(std::move(commands));
}

void Program::start()
{
    m_form1.show();
    StartUp();
    PickforPlay1Click(m_form2, m_form1, m_game);
}

void Program::StartUp()
{
    m_version = ReadVersionInfo();
    m_form1.setWindowTitle(QString::fromStdString(mainWindowCaption(m_version)));
    m_game.StartUp();
    // A roster that cannot be read counts as empty, so the player can still add names.
    const Result<std::size_t> rosterLines = countRosterLines();
    if (!rosterLines.ok() || rosterLines.value() == 0) {
        m_game.setPickForPlayEnabled(false);
        AddaPlayer1Click(m_form3, m_game);
    }
}

} // namespace tumbo
