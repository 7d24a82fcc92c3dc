#include "Game.h"
#include "GameView.h"
#include "TextCut.h"

namespace tumbo {

const char* const Game::AbandonQuestion =
    "You can quit the game now, but your CURRENT scores "
    "will count against your statistics! "
    "Do you STILL wish to end the game now? ";

void Game::ActivateSeat(int seat)
{
    for (int s = 1; s <= MaxSeats; ++s)
        setSeatMarked(s, false);
    for (int s = 1; s <= MaxSeats; ++s)
        setSeatCells(s, false);
    m_playArea.dumpersLeftVisible = false;
    m_view.setDumpersLeftVisible(false);
    m_playArea.currentPlayerText = m_state.PlayerName[seat];
    m_view.setCurrentPlayerText(m_playArea.currentPlayerText);
    setDoubler("Double", !m_state.DoublerUsed[seat]);
    m_state.DoublerPending = false;
    if (m_state.DumpersLeft[seat] != 0) {
        m_playArea.dumpersLeftText = std::to_string(m_state.DumpersLeft[seat]) + " dumpers left";
        m_view.setDumpersLeftText(m_playArea.dumpersLeftText);
        m_playArea.dumpersLeftVisible = true;
        m_view.setDumpersLeftVisible(true);
    }
    setSeatMarked(seat, true);
    setSeatCells(seat, true);
    m_view.showPlayerPicture();
}

bool Game::SeatPlayers(const std::vector<std::string>& names)
{
    std::vector<std::string> seated;
    for (std::size_t box = 0; box < names.size() && box < MaxSeats; ++box) {
        if (!names[box].empty())
            seated.push_back(cutToCharacters(names[box], PlayerNameLength));
    }
    std::vector<std::string> averages;
    for (std::size_t i = 0; i < seated.size(); ++i) {
        const Result<std::string> average = averageTextOf(seated[i]);
        if (!average.ok()) {
            m_view.showError(average.error());
            return false;
        }
        averages.push_back(average.value());
    }

    m_state.SeatCount = static_cast<std::uint8_t>(seated.size());
    for (int seat = 1; seat <= MaxSeats; ++seat)
        m_state.PlayerName[seat] = seat <= m_state.SeatCount ? seated[seat - 1] : std::string();
    if (m_state.SeatCount == 0)
        return false;

    m_playArea.newGameEnabled = true;
    m_view.setNewGameEnabled(true);
    setRollDice(m_playArea.rollDiceCaption, true);
    for (int seat = 1; seat <= m_state.SeatCount; ++seat) {
        const std::string header = cutToCharacters(m_state.PlayerName[seat], NameHeaderLength);
        m_board.setNameHeader(seat, header);
        m_view.setNameHeader(seat, header);
        setAverageHeader(seat, averages[seat - 1]);
    }
    m_state.CurrentSeat = 1;
    setSeatMarked(1, true);
    return true;
}

Result<std::vector<std::string>> Game::averagesOfSeats() const
{
    std::vector<std::string> averages;
    for (int seat = 1; seat <= m_state.SeatCount; ++seat) {
        const Result<std::string> average = SeatAverageText(seat);
        if (!average.ok())
            return Status::failure(average.error());
        averages.push_back(average.value());
    }
    return averages;
}

void Game::NewGame()
{
    if (m_state.SeatCount == 0)
        return;
    // Read every average first: a history that cannot be read stops the new
    // game before anything of the old one is cleared.
    const Result<std::vector<std::string>> averages = averagesOfSeats();
    if (!averages.ok()) {
        m_view.showError(averages.error());
        return;
    }
    m_state.RollCount = 0;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        m_state.YouMissSounded[seat] = false;
        m_state.ParBonusSounded[seat] = false;
        m_state.DoublerUsed[seat] = false;
        m_state.DumpersLeft[seat] = DumpersPerGame;
    }
    m_playArea.doublerCaption = "Double";
    m_view.setDoublerCaption("Double");
    setUpBoardWith(averages.value());
    m_state.RollFlags.fill(1);
    m_state.CurrentSeat = 1;
    ActivateSeat(1);
    RollDice();
}

void Game::SetUpBoard()
{
    const Result<std::vector<std::string>> averages = averagesOfSeats();
    if (!averages.ok()) {
        m_view.showError(averages.error());
        return;
    }
    setUpBoardWith(averages.value());
}

void Game::setUpBoardWith(const std::vector<std::string>& averages)
{
    ClearBoard();
    for (int seat = 1; seat <= m_state.SeatCount; ++seat)
        m_state.RowScores[seat].fill(0);
    for (int seat = m_state.SeatCount + 1; seat <= MaxSeats; ++seat) {
        if (seat >= 2)
            setColumnVisible(seat, false);
    }
    setAverageHeader(1, averages.at(0));
    for (int seat = 2; seat <= m_state.SeatCount; ++seat) {
        setColumnVisible(seat, true);
        setAverageHeader(seat, averages.at(static_cast<std::size_t>(seat - 1)));
    }
}

bool Game::columnComplete(int seat) const
{
    for (BoardRow row : CategoryRows) {
        if (ReadCellText(seat, row).empty())
            return false;
    }
    return m_state.DumpersLeft[seat] == 0;
}

int Game::nextSeatToPlay(int after) const
{
    for (int step = 1; step <= m_state.SeatCount; ++step) {
        const int seat = (after - 1 + step) % m_state.SeatCount + 1;
        if (!columnComplete(seat))
            return seat;
    }
    return 0;
}

void Game::NextTurn()
{
    const int seat = m_state.CurrentSeat;
    m_state.GameIdle = columnComplete(seat);
    if (m_state.GameIdle) {
        const Status recorded = AppendHistoryRecord(m_state.RowScores[seat][BoardRow::Grand]);
        if (!recorded.ok()) {
            m_view.showError(recorded.error());
            return;
        }
        if (!m_state.DoublerUsed[seat])
            play(sound::NeverDoubled);
        m_view.showStatBoard();
    }
    // A seat whose column is complete plays no more, even when a bonus
    // filled its Tumbo cell early; the game ends when every column is.
    const int next = nextSeatToPlay(seat);
    if (next == 0) {
        gameOver();
        return;
    }
    m_state.GameIdle = false;
    m_state.CurrentSeat = static_cast<std::uint8_t>(next);
    ActivateSeat(next);
    ResetRollFlags();
    RollDice();
}

void Game::gameOver()
{
    setRollDice("Game Over!", false);
    m_playArea.doublerVisible = false;
    m_view.setDoublerVisible(false);
    m_playArea.newGameEnabled = true;
    m_view.setNewGameEnabled(true);
    m_playArea.pickForPlayEnabled = true;
    m_view.setPickForPlayEnabled(true);
}

bool Game::ConfirmAbandon()
{
    if (!m_view.askYesNo("Confirm", AbandonQuestion))
        return false;
    const std::uint8_t playing = m_state.CurrentSeat;
    for (int seat = 1; seat <= m_state.SeatCount; ++seat) {
        m_state.CurrentSeat = static_cast<std::uint8_t>(seat);
        // A completed column was recorded when it completed.
        if (columnComplete(seat))
            continue;
        const Status recorded = AppendHistoryRecord(m_state.RowScores[seat][BoardRow::Grand]);
        if (!recorded.ok()) {
            m_view.showError(recorded.error());
            m_state.CurrentSeat = playing;
            return false;
        }
    }
    return true;
}

void Game::New1Click()
{
    if (m_state.GameIdle || ConfirmAbandon())
        NewGame();
}

} // namespace tumbo

namespace tumbo {

void Game::StartUp()
{
    ClearBoard();
    setRollDice("Roll Dice", false);
    m_playArea.newGameEnabled = false;
    m_view.setNewGameEnabled(false);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        m_state.YouMissSounded[seat] = false;
        m_state.DoublerUsed[seat] = false;
        m_state.ParBonusSounded[seat] = false;
    }
    m_state.GameIdle = true;
}

} // namespace tumbo
