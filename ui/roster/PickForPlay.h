#pragma once

namespace tumbo {

class Game;
class TForm1;
class TForm2;

// Players, Pick for Play, and the program's first pick: offers the roster's
// names, lets the user pick, then starts a game or says how to pick later.
void PickforPlay1Click(TForm2& pick, TForm1& form1, Game& game);

} // namespace tumbo
