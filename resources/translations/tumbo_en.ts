<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>tumbo::CoachWindow</name>
    <message numerus="yes">
        <source>%1, %Ln points now, expected final %2, %3</source>
        <translation>
            <numerusform>%1, %Ln point now, expected final %2, %3</numerusform>
            <numerusform>%1, %Ln points now, expected final %2, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over the game: %1 points in %2 of %Ln choices</source>
        <translation>
            <numerusform>Lost over the game: %1 points in %2 of %Ln choice</numerusform>
            <numerusform>Lost over the game: %1 points in %2 of %Ln choices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tumbo::ScoreHistoryWindow</name>
    <message numerus="yes">
        <source>Score history of %1: %n games, high game %2, low game %3, average %4</source>
        <translation>
            <numerusform>Score history of %1: %n game, high game %2, low game %3, average %4</numerusform>
            <numerusform>Score history of %1: %n games, high game %2, low game %3, average %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tumbo::TForm1</name>
    <message numerus="yes">
        <source>%n dumpers left</source>
        <translation>
            <numerusform>%n dumper left</numerusform>
            <numerusform>%n dumpers left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tumbo::TForm4</name>
    <message numerus="yes">
        <source>games played</source>
        <translation>
            <numerusform>game played</numerusform>
            <numerusform>games played</numerusform>
        </translation>
    </message>
</context>
</TS>
