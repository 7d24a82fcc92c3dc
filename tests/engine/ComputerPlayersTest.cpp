// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPlayers.h"
#include "PlayedBy.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tumbo::test {
namespace {

struct NameCase
{
    const char* name;
    const char* playerName;
    std::optional<ComputerStrength> seatedAs; // what a seat of that name holds
    bool refusedForAPerson;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComputerNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ComputerNames, tellTheComputersAndKeepTheirNamesFromPeople)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(c.seatedAs, computerStrengthOf(c.playerName));
    EXPECT_EQ(c.seatedAs, playedByName(c.playerName).computerStrength());
    EXPECT_EQ(c.refusedForAPerson, isComputerPlayerName(c.playerName));
}

const NameCase nameCases[] = {
    {"the_beginner", "Cubby", ComputerStrength::Beginner, true},
    {"the_good_player", "Rollo", ComputerStrength::Good, true},
    {"the_best", "Maven", ComputerStrength::Best, true},
    {"another_letter_case_is_refused_but_seats_a_person", "mAVEN", std::nullopt, true},
    {"a_longer_name_is_a_person", "Mavens", std::nullopt, false},
    {"a_shorter_name_is_a_person", "Mave", std::nullopt, false},
    {"a_trailing_space_is_a_person", "Maven ", std::nullopt, false},
    {"an_accent_is_another_name", "Rollô", std::nullopt, false},
    {"an_ordinary_name", "Ann", std::nullopt, false},
};
INSTANTIATE_TEST_SUITE_P(Names, ComputerNames, ::testing::ValuesIn(nameCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SeatsPlayedBy : public GameFixture
{
protected:
    std::vector<PlayedBy> playedBy()
    {
        std::vector<PlayedBy> seats;
        for (int seat = 1; seat <= MaxSeats; ++seat)
            seats.push_back(state().SeatPlayedBy[seat]);
        return seats;
    }
};

TEST_F(SeatsPlayedBy, areDecidedWhenTheSeatsAreTakenAndKeptBesideTheNames)
{
    const PlayedBy person = PlayedBy::person();
    start({"Ann", "Rollo", "", "Maven", "mAVEN"});
    EXPECT_EQ(
        (std::vector<PlayedBy>{person, PlayedBy::computer(ComputerStrength::Good),
                               PlayedBy::computer(ComputerStrength::Best), person, person, person}),
        playedBy());

    game.take(Move::newGame(true));
    game.take(Move::players({"Cubby"}));
    EXPECT_EQ((std::vector<PlayedBy>{PlayedBy::computer(ComputerStrength::Beginner), person, person,
                                     person, person, person}),
              playedBy())
        << "a seat given up is nobody's";
}

} // namespace
} // namespace tumbo::test
