// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryRules.h"
#include "DiceRandom.h"
#include "Game.h"
#include "GameView.h"

namespace tumbo {

namespace {

std::string diePictureName(int value, int colour)
{
    return "die" + std::to_string(value) + (colour == Green ? "g" : "p");
}

} // namespace

void Game::ResetRollFlags()
{
    m_state.RollFlags.fill(1);
    m_state.RollCount = 0;
}

void Game::RollOneDie(int die)
{
    m_playArea.pickForPlayEnabled = false;
    m_view.setPickForPlayEnabled(false);
    if (m_replay == nullptr)
        m_sounds.PlaySoundEffect(sound::RollDice, SoundMode::Async);
    m_state.Dice[die] = static_cast<std::uint8_t>(m_random.draw(6));
    m_state.DiceColors[die] = static_cast<std::uint8_t>(m_random.draw(2));
    if (m_outcome != nullptr && !m_outcome->rolls.empty())
        m_outcome->rolls.back().dice.push_back({die, m_state.Dice[die], m_state.DiceColors[die]});
    for (int n = 1; n <= DieCount; ++n) {
        m_playArea.dieVisible[n] = true;
        m_view.setDieVisible(n, true);
    }
    m_playArea.diePicture[die] = diePictureName(m_state.Dice[die], m_state.DiceColors[die]);
    m_view.setDiePicture(die, m_playArea.diePicture[die]);
}

void Game::RollDice()
{
    m_state.GameIdle = false;
    setRollDice(RollDiceState::Ready, true);
    bool anyPicked = false;
    for (std::uint8_t flag : m_state.RollFlags)
        anyPicked = anyPicked || flag != 0;
    if (anyPicked)
        ++m_state.RollCount;
    if (m_outcome != nullptr) {
        m_outcome->rolls.push_back({m_state.CurrentSeat, {}});
        m_outcome->rolls.back().dice.reserve(DieCount);
    }
    for (int n = 1; n <= DieCount; ++n) {
        if (m_state.RollFlags[n] != 0) {
            RollOneDie(n);
            m_state.RollFlags[n] = 0;
        }
    }
    if (m_state.RollCount == RollsPerTurn) {
        setRollDice(RollDiceState::ToBoard, false);
        ResetRollFlags();
    }
    m_playArea.keyPreview = true;
    m_view.setKeyPreview(true);
    m_view.focusFocusHolder();
}

void Game::btnRollDiceClick()
{
    take(Move::roll());
}

void Game::ImageClick(int die)
{
    take(Move::pick(die));
}

void Game::FormKeyPress(char key)
{
    if (!m_playArea.keyPreview)
        return;
    switch (key) {
    case '1':
        return Image1Click();
    case '2':
        return Image2Click();
    case '3':
        return Image3Click();
    case '4':
        return Image4Click();
    case '5':
        return Image5Click();
    default:
        return;
    }
}

void Game::SortDice()
{
    sortDiceDescending(m_state.Dice);
}

} // namespace tumbo
