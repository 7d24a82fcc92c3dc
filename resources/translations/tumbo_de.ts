<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ApplicationTitle</name>
    <message>
        <source>Tumbo, A Dice Game of Skill and Luck</source>
        <translation>Tumbo, Würfeln mit Geschick und Glück</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Seat %1, %2</source>
        <translation>Sitz %1, %2</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Sitz %1, Name</translation>
    </message>
    <message>
        <source>Seat %1 average</source>
        <translation>Sitz %1, Schnitt</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Spieler am Zug</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1, to be rolled again</source>
        <translation>%1, wird neu geworfen</translation>
    </message>
    <message>
        <source>%1, to roll again</source>
        <translation>%1, neu zu werfen</translation>
    </message>
    <message>
        <source>Double: pending, the next entry counts twice</source>
        <translation>Doppel: scharf, der nächste Eintrag zählt doppelt</translation>
    </message>
    <message>
        <source>Double: off</source>
        <translation>Doppel: aus</translation>
    </message>
    <message>
        <source>Dumpers left: %1</source>
        <translation>Verbleibende Abwürfe: %1</translation>
    </message>
    <message>
        <source>Roll Dice: no rolls left, enter the dice on the board</source>
        <translation>Würfeln: keine Würfe mehr, tragen Sie die Würfel auf der Tafel ein</translation>
    </message>
    <message>
        <source>%1, %2: %3. Grand Total: %4.</source>
        <translation>%1, %2: %3. Gesamt: %4.</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 ist schon belegt.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>Dumpers left: %1.</source>
        <translation>Verbleibende Abwürfe: %1.</translation>
    </message>
    <message>
        <source>Die %1 will be rolled again.</source>
        <translation>Würfel %1 wird neu geworfen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Roll %1 of 3: %2.</source>
        <translation>Wurf %1 von 3: %2.</translation>
    </message>
    <message>
        <source>No rolls left.</source>
        <translation>Keine Würfe mehr.</translation>
    </message>
    <message>
        <source>Game Over! %1.</source>
        <translation>Spielende! %1.</translation>
    </message>
    <message>
        <source>Winner: %1 with %2</source>
        <translation>Sieger: %1 mit %2</translation>
    </message>
    <message>
        <source>Tied for the win: %1 with %2</source>
        <translation>Gemeinsam vorn: %1 mit %2</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Tumbo</source>
        <translation>Tumbo</translation>
    </message>
    <message>
        <source>Dumper</source>
        <translation>Abwurf</translation>
    </message>
    <message>
        <source>%1, doubled</source>
        <translation>%1, verdoppelt</translation>
    </message>
    <message>
        <source>Enter the dice now</source>
        <translation>Jetzt die Würfel eintragen</translation>
    </message>
    <message>
        <source>Roll all dice again</source>
        <translation>Alle Würfel neu werfen</translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation>Würfel %1 neu werfen</translation>
    </message>
    <message>
        <source>Roll dice %1 and %2 again</source>
        <translation>Würfel %1 und %2 neu werfen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>After the first roll</source>
        <translation>Nach dem ersten Wurf</translation>
    </message>
    <message>
        <source>After the second roll</source>
        <translation>Nach dem zweiten Wurf</translation>
    </message>
    <message>
        <source>After the last roll</source>
        <translation>Nach dem letzten Wurf</translation>
    </message>
    <message>
        <source>best</source>
        <translation>am besten</translation>
    </message>
    <message>
        <source>%1 below the best</source>
        <translation>%1 unter dem besten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tumbo, A Dice Game of Skill and Luck, for one to six players.
Plays in the working directory unless told another folder.</source>
        <translation>Tumbo, Würfeln mit Geschick und Glück, für einen bis sechs Spieler.
Spielt im Arbeitsordner, wenn kein anderer Ordner angegeben ist.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Play in DIR, made when missing: the roster, the players&apos; histories and pictures live there. Last, with no DIR: in the user&apos;s data folder, as the menu entry starts it.</source>
        <translation>In ORDNER spielen, der bei Bedarf angelegt wird: Dort liegen die Spielerliste sowie die Verläufe und Bilder der Spieler. Als Letztes und ohne ORDNER: im Datenordner des Benutzers, wie der Menüeintrag es startet.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir braucht einen Ordner.</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot play in %1: %2</source>
        <translation>In %1 kann nicht gespielt werden: %2</translation>
    </message>
    <message>
        <source>--data-dir needs a folder, not the option &apos;%1&apos;; a folder of that name is --data-dir=%1 or --data-dir ./%1.</source>
        <translation>--data-dir braucht einen Ordner, nicht die Option „%1“; ein Ordner dieses Namens ist --data-dir=%1 oder --data-dir ./%1.</translation>
    </message>
    <message>
        <source>--data-dir without a folder needs the home folder, but HOME is not set; give the folder to play in.</source>
        <translation>--data-dir ohne Ordner braucht den persönlichen Ordner, aber HOME ist nicht gesetzt; bitte den Ordner zum Spielen angeben.</translation>
    </message>
    <message>
        <source>--data-dir without a folder needs the home folder, but HOME is not an absolute path: %1; give the folder to play in.</source>
        <translation>--data-dir ohne Ordner braucht den persönlichen Ordner, aber HOME ist kein absoluter Pfad: %1; bitte den Ordner zum Spielen angeben.</translation>
    </message>
</context>
<context>
    <name>ComputerPlayerTexts</name>
    <message>
        <source>beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>good</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>best</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>computer player, %1</source>
        <translation>Computerspieler, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>To play the game, pick some players: 
Players|Pick for Play</source>
        <translation>Wählen Sie Spieler, um zu spielen: 
Spieler|Zum Spielen wählen</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write to &quot;%1&quot;: %2</source>
        <translation>In „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link, and the game writes no file through a link</source>
        <translation>„%1“ kann nicht geschrieben werden: Es ist eine symbolische Verknüpfung, und das Spiel schreibt keine Datei über eine Verknüpfung</translation>
    </message>
    <message>
        <source>Cannot write to &quot;%1&quot;: it is a symbolic link, and the game writes no file through a link</source>
        <translation>In „%1“ kann nicht geschrieben werden: Es ist eine symbolische Verknüpfung, und das Spiel schreibt keine Datei über eine Verknüpfung</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; cannot be used as a file name.</source>
        <translation>Der Spielername „%1“ taugt nicht als Dateiname.</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; cannot be used as a file name: it holds a path separator.</source>
        <translation>Der Spielername „%1“ taugt nicht als Dateiname: Er enthält ein Pfad-Trennzeichen.</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; cannot be used as a file name: it holds a control character.</source>
        <translation>Der Spielername „%1“ taugt nicht als Dateiname: Er enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot;: it is not a regular file</source>
        <translation>„%1“ ist nicht verwendbar: Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is larger than such a file can be</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei ist größer, als eine solche Datei sein kann</translation>
    </message>
    <message>
        <source>Cannot take back the score just written to &quot;%1&quot;: %2</source>
        <translation>Die eben in „%1“ geschriebene Punktzahl kann nicht zurückgenommen werden: %2</translation>
    </message>
    <message>
        <source>Cannot take back the score just written to &quot;%1&quot;: the file has changed since</source>
        <translation>Die eben in „%1“ geschriebene Punktzahl kann nicht zurückgenommen werden: Die Datei hat sich seither geändert</translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>There are no games on file for which to provide statistics. Check back after you complete a game.</source>
        <translation>Es sind noch keine Spiele gespeichert, aus denen sich eine Statistik ergäbe. Schauen Sie wieder vorbei, wenn Sie ein Spiel beendet haben.</translation>
    </message>
</context>
<context>
    <name>HowToPlayTexts</name>
    <message>
        <source>How to Play Tumbo</source>
        <translation>Tumbo-Spielanleitung</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Tumbo is a dice game for 1 to %1 players at one computer. Each player has a seat and a column of the score board, and the seats take turns in seat order.</source>
        <translation>Tumbo ist ein Würfelspiel für 1 bis %1 Spieler an einem Computer. Jeder Spieler hat einen Sitz und eine Spalte der Tafel, und die Sitze kommen der Reihe nach an den Zug.</translation>
    </message>
    <message>
        <source>A turn begins with a roll of all %1 dice; each die shows its number in green or pink. Pick the dice you want to roll again, by clicking them or pressing their numbers, and press Roll Dice: a turn has at most %2 rolls. Then enter the dice in a free row of your column: click the row, or move to it with the arrow keys and press Space. Any row takes any dice: where they do not fit, they score 0.</source>
        <translation>Ein Zug beginnt mit einem Wurf aller %1 Würfel; jeder Würfel zeigt seine Zahl in Grün oder Rosa. Wählen Sie die Würfel, die Sie neu werfen wollen, per Klick oder mit ihrer Zahl, und drücken Sie Würfeln: ein Zug hat höchstens %2 Würfe. Dann tragen Sie die Würfel in eine freie Zeile Ihrer Spalte ein: klicken Sie die Zeile an, oder gehen Sie mit den Pfeiltasten dorthin und drücken Sie die Leertaste. Jede Zeile nimmt jeden Wurf: wo die Würfel nicht passen, zählen sie 0.</translation>
    </message>
    <message>
        <source>The rows</source>
        <translation>Die Zeilen</translation>
    </message>
    <message>
        <source>Every row but the Dumper takes one entry a game. The dice count sorted from high to low, and in Flush and Straight their colours count too.</source>
        <translation>Jede Zeile außer dem Abwurf nimmt einen Eintrag pro Spiel. Die Würfel zählen von hoch nach niedrig sortiert, und bei Flush und Straße zählen auch ihre Farben.</translation>
    </message>
    <message>
        <source>The Tumbo bonus</source>
        <translation>Der Tumbo-Bonus</translation>
    </message>
    <message>
        <source>Every further five of a kind, entered in another row where it scores, adds %1 points to your Tumbo row, or %2 with the doubler. A five of a kind entered elsewhere while your Tumbo row is still free earns the bonus too, and fills the Tumbo row. Once the Tumbo row holds 0, there is no bonus.</source>
        <translation>Jeder weitere Fünferpasch, der in einer anderen Zeile Punkte bringt, gibt Ihrer Tumbo-Zeile %1 Punkte dazu, mit dem Doppel %2. Ein Fünferpasch, der anderswo eingetragen wird, solange Ihre Tumbo-Zeile noch frei ist, bringt den Bonus ebenfalls und füllt die Tumbo-Zeile. Steht in der Tumbo-Zeile 0, gibt es keinen Bonus.</translation>
    </message>
    <message>
        <source>The Dumper</source>
        <translation>Der Abwurf</translation>
    </message>
    <message>
        <source>The Dumper row takes any roll at the sum of its dice, and every seat must use it exactly %1 times a game. The row shows the total of its entries, and the play area how many dumpers you have left. It is the place for a roll that fits nowhere else, or for a high sum when the rows it fits are taken.</source>
        <translation>Die Abwurf-Zeile nimmt jeden Wurf zur Summe seiner Würfel, und jeder Sitz muss sie genau %1-mal pro Spiel nutzen. Die Zeile zeigt die Summe ihrer Einträge, das Spielfeld die Zahl Ihrer verbleibenden Abwürfe. Sie ist der Platz für einen Wurf, der nirgends sonst passt, oder für eine hohe Summe, wenn seine Zeilen schon belegt sind.</translation>
    </message>
    <message>
        <source>The doubler</source>
        <translation>Das Doppel</translation>
    </message>
    <message>
        <source>Once a game each seat may double an entry. Press Double, or D, before you enter the dice: the button reads Pending, your next entry counts twice, and a Tumbo bonus it earns is %1 instead of %2. Press it again to take it back. A doubled entry of 0 spends the doubler for nothing.</source>
        <translation>Einmal pro Spiel darf jeder Sitz einen Eintrag verdoppeln. Drücken Sie Doppel oder D, bevor Sie die Würfel eintragen: der Knopf zeigt Scharf, Ihr nächster Eintrag zählt doppelt, und ein Tumbo-Bonus, den er bringt, ist %1 statt %2. Nochmals drücken nimmt es zurück. Ein verdoppelter Eintrag von 0 verbraucht das Doppel umsonst.</translation>
    </message>
    <message>
        <source>The upper bonus and the par bonus</source>
        <translation>Der obere Bonus und der Par-Bonus</translation>
    </message>
    <message>
        <source>When Ones to Sixes add up to %1 or more, the Bonus row gets %2 points.</source>
        <translation>Ergeben Einser bis Sechser zusammen %1 oder mehr, bekommt die Bonus-Zeile %2 Punkte.</translation>
    </message>
    <message>
        <source>When each of them also holds at least three dice of its number, that is at least %1, %2, %3, %4, %5 and %6 points, the Bonus row gets %7 more, %8 in all. A doubled entry counts at its doubled value.</source>
        <translation>Hält jede von ihnen zudem mindestens drei Würfel ihrer Zahl, also mindestens %1, %2, %3, %4, %5 und %6 Punkte, bekommt die Bonus-Zeile %7 mehr, %8 insgesamt. Ein verdoppelter Eintrag zählt mit seinem doppelten Wert.</translation>
    </message>
    <message>
        <source>The length of a game</source>
        <translation>Die Länge eines Spiels</translation>
    </message>
    <message>
        <source>Each turn fills one row or uses one dumper. A seat&apos;s column is complete when its %1 rows are filled and its %2 dumpers used: %3 turns for every seat. The game is over when every column is complete.</source>
        <translation>Jeder Zug füllt eine Zeile oder nutzt einen Abwurf. Die Spalte eines Sitzes ist voll, wenn ihre %1 Zeilen gefüllt und ihre %2 Abwürfe genutzt sind: %3 Züge für jeden Sitz. Das Spiel ist aus, wenn jede Spalte voll ist.</translation>
    </message>
    <message>
        <source>When a bonus fills your free Tumbo row, your column needs one turn less and is complete after %1 turns; your seat then plays no more while the others finish their columns.</source>
        <translation>Füllt ein Bonus Ihre freie Tumbo-Zeile, braucht Ihre Spalte einen Zug weniger und ist nach %1 Zügen voll; Ihr Sitz spielt dann nicht mehr, während die anderen ihre Spalten füllen.</translation>
    </message>
    <message>
        <source>Who wins</source>
        <translation>Wer gewinnt</translation>
    </message>
    <message>
        <source>A seat&apos;s score is its Grand Total: its Upper Total, its Lower Total (the rows below the Upper Total, with every Tumbo bonus) and its Bonus row added up. When the game is over, the highest Grand Total wins, and equal highest totals share the win. Every game goes into its players&apos; histories, which the stat board shows.</source>
        <translation>Das Ergebnis eines Sitzes ist sein Gesamt: seine Summe oben, seine Summe unten (die Zeilen unter der Summe oben, mit jedem Tumbo-Bonus) und seine Bonus-Zeile zusammen. Ist das Spiel aus, gewinnt das höchste Gesamt, und gleich hohe teilen sich den Sieg. Jedes Spiel kommt in die Verläufe seiner Spieler, die die Statistik zeigt.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The whole game plays from the keyboard.</source>
        <translation>Das ganze Spiel lässt sich mit der Tastatur spielen.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>It takes</source>
        <translation>Sie nimmt</translation>
    </message>
    <message>
        <source>It scores</source>
        <translation>Sie zählt</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Zum Beispiel</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>3 of A Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of A Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Tumbo</source>
        <translation>Tumbo</translation>
    </message>
    <message>
        <source>Dumper</source>
        <translation>Abwurf</translation>
    </message>
    <message>
        <source>Any dice</source>
        <translation>Jeden Wurf</translation>
    </message>
    <message>
        <source>%1 for each die showing %1</source>
        <translation>%1 für jede %1</translation>
    </message>
    <message>
        <source>Three dice of one number</source>
        <translation>Drei Würfel einer Zahl</translation>
    </message>
    <message>
        <source>The sum of all %1 dice</source>
        <translation>Die Summe aller %1 Würfel</translation>
    </message>
    <message>
        <source>Four dice of one number</source>
        <translation>Vier Würfel einer Zahl</translation>
    </message>
    <message>
        <source>Three dice of one number and two of another, or five of a kind</source>
        <translation>Drei Würfel einer Zahl und zwei einer anderen, oder einen Fünferpasch</translation>
    </message>
    <message>
        <source>The sum of all %1 dice and half of it again, halves dropped</source>
        <translation>Die Summe aller %1 Würfel und ihre Hälfte dazu, ohne halbe Punkte</translation>
    </message>
    <message>
        <source>All %1 dice in one colour</source>
        <translation>Alle %1 Würfel in einer Farbe</translation>
    </message>
    <message>
        <source>%1; %2 when they also make a run</source>
        <translation>%1; %2, wenn sie auch eine Folge bilden</translation>
    </message>
    <message>
        <source>%1 numbers in a run</source>
        <translation>%1 Zahlen in einer Folge</translation>
    </message>
    <message>
        <source>%1; %2 when all %3 dice have one colour</source>
        <translation>%1; %2, wenn alle %3 Würfel eine Farbe haben</translation>
    </message>
    <message>
        <source>All %1 dice of one number</source>
        <translation>Alle %1 Würfel einer Zahl</translation>
    </message>
    <message>
        <source>Any dice, %1 times a game</source>
        <translation>Jeden Wurf, %1-mal pro Spiel</translation>
    </message>
    <message>
        <source>The sum of all %1 dice, added to the row&apos;s total</source>
        <translation>Die Summe aller %1 Würfel, zur Summe der Zeile addiert</translation>
    </message>
    <message>
        <source>%1, mixed colours</source>
        <translation>%1, gemischte Farben</translation>
    </message>
    <message>
        <source>%1, all green</source>
        <translation>%1, alle grün</translation>
    </message>
    <message>
        <source>%1, all pink</source>
        <translation>%1, alle rosa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was sie tut</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Picks that die to roll again</source>
        <translation>Wählt diesen Würfel zum neuen Wurf</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Pfeiltasten, Pos1, Ende</translation>
    </message>
    <message>
        <source>Move the cursor over the cells of your column that you may still enter</source>
        <translation>Bewegen den Cursor über die Felder Ihrer Spalte, die Sie noch füllen dürfen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enters the dice in the cell under the cursor</source>
        <translation>Trägt die Würfel in das Feld unter dem Cursor ein</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Arms the doubler, or takes it back</source>
        <translation>Macht das Doppel scharf oder nimmt es zurück</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>Opens a menu, or presses a dialog&apos;s button</source>
        <translation>Öffnet ein Menü oder drückt einen Knopf eines Dialogs</translation>
    </message>
    <message>
        <source>Alt+1 to Alt+%1</source>
        <translation>Alt+1 bis Alt+%1</translation>
    </message>
    <message>
        <source>Go to the boxes of Pick Players</source>
        <translation>Gehen zu den Feldern von Spieler wählen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the controls of a window</source>
        <translation>Wechseln zwischen den Elementen eines Fensters</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Closes a dialog, or answers No</source>
        <translation>Schließt einen Dialog oder antwortet Nein</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Strg+K</translation>
    </message>
    <message>
        <source>Opens the coach</source>
        <translation>Öffnet den Trainer</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Opens How to Play</source>
        <translation>Öffnet die Spielanleitung</translation>
    </message>
</context>
<context>
    <name>KeptGameTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Go on with the game of %1 (turn %2)?</source>
        <translation>Das Spiel von %1 fortsetzen (Zug %2)?</translation>
    </message>
    <message>
        <source>The game of %1 ends here, as Game, New would end it: each player&apos;s score so far goes into their history.</source>
        <translation>Das Spiel von %1 endet hier, wie Spiel, Neu es beenden würde: Der bisherige Punktestand jedes Spielers geht in seine Geschichte ein.</translation>
    </message>
    <message>
        <source>The game kept for later cannot be used: %1.</source>
        <translation>Das für später aufgehobene Spiel ist nicht brauchbar: %1.</translation>
    </message>
    <message>
        <source>The game kept for later is damaged at line %1.</source>
        <translation>Das für später aufgehobene Spiel ist in Zeile %1 beschädigt.</translation>
    </message>
    <message>
        <source>The game kept for later was cut short.</source>
        <translation>Das für später aufgehobene Spiel ist unvollständig.</translation>
    </message>
    <message>
        <source>The game kept for later was kept by another version of Tumbo.</source>
        <translation>Das für später aufgehobene Spiel stammt von einer anderen Version von Tumbo.</translation>
    </message>
    <message>
        <source>The game kept for later was played under other rules.</source>
        <translation>Das für später aufgehobene Spiel wurde nach anderen Regeln gespielt.</translation>
    </message>
    <message>
        <source>The rules refuse move %1 of the game kept for later.</source>
        <translation>Die Regeln lassen Zug %1 des für später aufgehobenen Spiels nicht zu.</translation>
    </message>
    <message>
        <source>It is set aside as %1, and a new game begins.</source>
        <translation>Es wird als %1 beiseitegelegt, und ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>It could not be set aside (%1), and a new game begins.</source>
        <translation>Es ließ sich nicht beiseitelegen (%1), und ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Another Tumbo is playing in this folder and keeps its own game for later. The games of this Tumbo are not kept.</source>
        <translation>In diesem Ordner spielt bereits ein anderes Tumbo und hebt sein Spiel für später auf. Die Spiele dieses Tumbo werden nicht aufgehoben.</translation>
    </message>
    <message>
        <source>This game cannot be kept for later: %1.</source>
        <translation>Dieses Spiel kann nicht für später aufgehoben werden: %1.</translation>
    </message>
</context>
<context>
    <name>LazyHistoryChart</name>
    <message>
        <source>The score chart cannot be shown: %1, the part of the game that draws it, is missing or damaged.</source>
        <translation>Der Punkteverlauf kann nicht gezeigt werden: %1, der Teil des Spiels, der ihn zeichnet, fehlt oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>MissingPictures</name>
    <message>
        <source>The following pictures could not be located:</source>
        <translation>Die folgenden Bilder wurden nicht gefunden:</translation>
    </message>
    <message>
        <source>Simply copy a jpeg picture to the current directory, and name it the same as the player, like JANE.jpg.</source>
        <translation>Kopieren Sie einfach ein JPEG-Bild in den aktuellen Ordner und benennen Sie es wie den Spieler, etwa JANE.jpg.</translation>
    </message>
    <message>
        <source>The current directory is %1.</source>
        <translation>Der aktuelle Ordner ist %1.</translation>
    </message>
    <message>
        <source>Or make any picture a player&apos;s picture: Players, Add to PlayerFile, Choose Picture...</source>
        <translation>Oder machen Sie ein beliebiges Bild zum Spielerbild: Spieler, Spieler hinzufügen, Bild wählen...</translation>
    </message>
</context>
<context>
    <name>OnlineTexts</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connecting as %1...</source>
        <translation>Verbinde als %1 …</translation>
    </message>
    <message>
        <source>Connected as %1</source>
        <translation>Verbunden als %1</translation>
    </message>
    <message>
        <source>The connection dropped; connecting again...</source>
        <translation>Die Verbindung ist abgerissen; verbinde erneut …</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Verbindung gescheitert</translation>
    </message>
    <message>
        <source>Could not connect: %1</source>
        <translation>Verbindung gescheitert: %1</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>Seat %1: %2, played here</source>
        <translation>Sitz %1: %2, spielt hier</translation>
    </message>
    <message>
        <source>Seat %1: %2, played at %3</source>
        <translation>Sitz %1: %2, spielt bei %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 invites you to a game</source>
        <translation>%1 lädt Sie zu einem Spiel ein</translation>
    </message>
    <message>
        <source>%1. %2%3, %4</source>
        <translation>%1. %2%3, %4</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2</source>
        <translation>Das Bild „%1“ kann nicht verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>RowTexts</name>
    <message>
        <source>You CAN&apos;T go here</source>
        <translation>Hier geht es NICHT</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>EINSER</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>ZWEIER</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>DREIER</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>VIERER</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>FÜNFER</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SECHSER</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <source>3 of A Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of A Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Tumbo</source>
        <translation>Tumbo</translation>
    </message>
    <message>
        <source>TUMBO</source>
        <translation>TUMBO</translation>
    </message>
    <message>
        <source>Dumper</source>
        <translation>Abwurf</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Summe unten</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Tumbo</source>
        <translation>Tumbo</translation>
    </message>
    <message>
        <source>Dice Game</source>
        <translation>Würfelspiel</translation>
    </message>
    <message>
        <source>A dice game of skill and luck for one to six players</source>
        <translation>Ein Würfelspiel mit Geschick und Glück für einen bis sechs Spieler</translation>
    </message>
    <message>
        <source>dice;score;board;party;</source>
        <translation>Würfel;Würfelspiel;Punkte;Spielbrett;Party;</translation>
    </message>
    <message>
        <source>A dice game of skill and luck</source>
        <translation>Ein Würfelspiel mit Geschick und Glück</translation>
    </message>
    <message>
        <source>Tumbo is a dice game for one to six players at one computer. Each turn rolls five green or pink dice up to three times, and the roll goes into one free row of the player&apos;s column on the score board: ones to sixes, three and four of a kind, full house, flush, straight, Tumbo, or the dumper row, which takes any roll three times a game.</source>
        <translation>Tumbo ist ein Würfelspiel für einen bis sechs Spieler an einem Computer. In jedem Zug werden fünf grüne oder rosa Würfel bis zu dreimal gewürfelt, und der Wurf kommt in eine freie Zeile der Spalte des Spielers auf dem Spielbrett: Einser bis Sechser, Dreier- und Viererpasch, Full House, Flush, Straße, Tumbo oder die Abwurf-Zeile, die dreimal im Spiel jeden Wurf nimmt.</translation>
    </message>
    <message>
        <source>A coach beside the board shows the best play from every position and reviews each game</source>
        <translation>Ein Trainer neben dem Spielbrett zeigt in jeder Lage den besten Zug und bespricht jedes Spiel</translation>
    </message>
    <message>
        <source>Computer players of three strengths, from a beginner to the best play there is, fill empty seats</source>
        <translation>Computerspieler in drei Stärken, vom Anfänger bis zum bestmöglichen Spiel, besetzen freie Plätze</translation>
    </message>
    <message>
        <source>The whole game plays from the keyboard, and a screen reader hears every value it shows</source>
        <translation>Das ganze Spiel geht mit der Tastatur, und ein Bildschirmleser hört jeden Wert, den es zeigt</translation>
    </message>
    <message>
        <source>A roster of players, every player&apos;s history of games, a stat board and a chart of the scores</source>
        <translation>Eine Spielerliste, die Spielgeschichte jedes Spielers, eine Statistiktafel und ein Diagramm der Punkte</translation>
    </message>
    <message>
        <source>The windows speak English and German</source>
        <translation>Die Fenster sprechen Englisch und Deutsch</translation>
    </message>
    <message>
        <source>The score board in play</source>
        <translation>Das Spielbrett im Spiel</translation>
    </message>
    <message>
        <source>The coach beside the board</source>
        <translation>Der Trainer neben dem Spielbrett</translation>
    </message>
    <message>
        <source>A player&apos;s stat board</source>
        <translation>Die Statistiktafel eines Spielers</translation>
    </message>
    <message>
        <source>The chart of a player&apos;s scores</source>
        <translation>Das Diagramm der Punkte eines Spielers</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The score board for one to six players, with a coach that shows the best play, three computer players, play by keyboard and screen reader, the stat board and the chart of every player&apos;s scores, in English and German.</source>
        <translation>Das Spielbrett für einen bis sechs Spieler, mit einem Trainer, der den besten Zug zeigt, drei Computerspielern, Spiel mit Tastatur und Bildschirmleser, der Statistiktafel und dem Diagramm der Punkte jedes Spielers, auf Englisch und Deutsch.</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>%1, Vers. %2.%3</source>
        <translation>%1, Version %2.%3</translation>
    </message>
</context>
<context>
    <name>XmppAddress</name>
    <message>
        <source>Type an address such as ann@example.org.</source>
        <translation>Geben Sie eine Adresse wie ann@example.org ein.</translation>
    </message>
    <message>
        <source>An address has no spaces.</source>
        <translation>Eine Adresse enthält keine Leerzeichen.</translation>
    </message>
    <message>
        <source>Type the address without the &quot;/&quot; and what follows it.</source>
        <translation>Geben Sie die Adresse ohne „/“ und das Folgende ein.</translation>
    </message>
    <message>
        <source>An address is a name, an &quot;@&quot; and a server, such as ann@example.org.</source>
        <translation>Eine Adresse besteht aus einem Namen, einem „@“ und einem Server, etwa ann@example.org.</translation>
    </message>
    <message>
        <source>An address has only one &quot;@&quot;.</source>
        <translation>Eine Adresse hat nur ein „@“.</translation>
    </message>
    <message>
        <source>The name before the &quot;@&quot; is missing.</source>
        <translation>Der Name vor dem „@“ fehlt.</translation>
    </message>
    <message>
        <source>The name before the &quot;@&quot; is too long.</source>
        <translation>Der Name vor dem „@“ ist zu lang.</translation>
    </message>
    <message>
        <source>The name before the &quot;@&quot; may not hold &quot; &amp; &apos; : &lt; or &gt;.</source>
        <translation>Der Name vor dem „@“ darf kein &quot; &amp; &apos; : &lt; oder &gt; enthalten.</translation>
    </message>
    <message>
        <source>The server after the &quot;@&quot; is missing.</source>
        <translation>Der Server nach dem „@“ fehlt.</translation>
    </message>
    <message>
        <source>The server after the &quot;@&quot; is too long.</source>
        <translation>Der Server nach dem „@“ ist zu lang.</translation>
    </message>
    <message>
        <source>The server after the &quot;@&quot; is written with letters, digits, hyphens and dots, such as example.org.</source>
        <translation>Der Server nach dem „@“ besteht aus Buchstaben, Ziffern, Bindestrichen und Punkten, etwa example.org.</translation>
    </message>
</context>
<context>
    <name>XmppStatus</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>Connected as %1</source>
        <translation>Verbunden als %1</translation>
    </message>
    <message>
        <source>Connected again as %1</source>
        <translation>Wieder verbunden als %1</translation>
    </message>
    <message>
        <source>Connection lost: trying again</source>
        <translation>Verbindung verloren: neuer Versuch</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>The server cannot be reached</source>
        <translation>Der Server ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>tumbo::CoachWindow</name>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Working out the best play: %1 percent</source>
        <translation>Das beste Spiel wird berechnet: %1 Prozent</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Points now</source>
        <translation>Punkte jetzt</translation>
    </message>
    <message>
        <source>Expected final</source>
        <translation>Erwartet am Ende</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Choice made</source>
        <translation>Getroffene Wahl</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Beste Wahl</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>Costly choices</source>
        <translation>Teure Entscheidungen</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartete Endpunktzahl</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>noch unbekannt</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Working out the best play for every position; the board stays in play.</source>
        <translation>Das beste Spiel für jede Stellung wird berechnet; die Tafel bleibt spielbar.</translation>
    </message>
    <message>
        <source>The table could not be kept for the next time: %1</source>
        <translation>Die Tabelle konnte nicht für das nächste Mal gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Sitz</translation>
    </message>
    <message>
        <source>No turn under way</source>
        <translation>Kein Zug im Gange</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Sitz %1: %2</translation>
    </message>
    <message>
        <source>Choices: best is %1</source>
        <translation>Möglichkeiten: am besten %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>The review of %1&apos;s game waits for the table.</source>
        <translation>Der Rückblick auf das Spiel von %1 wartet auf die Tabelle.</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3 lost %4 against %5</source>
        <translation>Zug %1, %2: %3 verlor %4 gegenüber %5</translation>
    </message>
    <message>
        <source>Review of %1&apos;s game</source>
        <translation>Rückblick auf das Spiel von %1</translation>
    </message>
    <message>
        <source>Costly choices: %1</source>
        <translation>Teure Entscheidungen: %1</translation>
    </message>
    <message>
        <source>Expected final score with best play from here:</source>
        <translation>Erwartete Endpunktzahl bei bestem Spiel von hier an:</translation>
    </message>
    <message>
        <source>Against best</source>
        <translation>Abstand zum besten</translation>
    </message>
    <message>
        <source>The advice waits until the game goes on: another window is open.</source>
        <translation>Der Rat wartet, bis das Spiel weitergeht: ein anderes Fenster ist offen.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>Choices: none while the advice waits</source>
        <translation>Möglichkeiten: keine, solange der Rat wartet</translation>
    </message>
    <message>
        <source>%1, expected final %2, %3</source>
        <translation>%1, erwartet am Ende %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln points now, expected final %2, %3</source>
        <translation>
            <numerusform>%1, jetzt %Ln Punkt, erwartet am Ende %2, %3</numerusform>
            <numerusform>%1, jetzt %Ln Punkte, erwartet am Ende %2, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over the game: %1 points in %2 of %Ln choices</source>
        <translation>
            <numerusform>Im ganzen Spiel verloren: %1 Punkte in %2 von %Ln Entscheidung</numerusform>
            <numerusform>Im ganzen Spiel verloren: %1 Punkte in %2 von %Ln Entscheidungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tumbo::ColumnFrame</name>
    <message>
        <source>Seat %1 wins</source>
        <translation>Sitz %1 gewinnt</translation>
    </message>
    <message>
        <source>Seat %1 to play</source>
        <translation>Sitz %1 ist am Zug</translation>
    </message>
</context>
<context>
    <name>tumbo::CredentialStore</name>
    <message>
        <source>No password is kept for this account.</source>
        <translation>Für dieses Konto ist kein Passwort hinterlegt.</translation>
    </message>
    <message>
        <source>The keyring did not allow it: the password is asked at every connection.</source>
        <translation>Der Schlüsselbund hat es nicht erlaubt: Das Passwort wird bei jeder Verbindung erfragt.</translation>
    </message>
    <message>
        <source>No keyring answered: the password is asked at every connection.</source>
        <translation>Kein Schlüsselbund hat geantwortet: Das Passwort wird bei jeder Verbindung erfragt.</translation>
    </message>
</context>
<context>
    <name>tumbo::DisplayConnection</name>
    <message>
        <source>tumbo: no display to open the game&apos;s window on (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>tumbo: keine Anzeige für das Fenster des Spiels (DISPLAY oder WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>tumbo::HowToPlayWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tumbo::OnlineSession</name>
    <message>
        <source>Connect first: invitations go through your account.</source>
        <translation>Verbinden Sie sich zuerst: Einladungen gehen über Ihr Konto.</translation>
    </message>
    <message>
        <source>The line was not sent: you are in no game&apos;s room.</source>
        <translation>Die Zeile wurde nicht gesendet: Sie sind in keinem Spielraum.</translation>
    </message>
</context>
<context>
    <name>tumbo::OnlineWindow</name>
    <message>
        <source>Play Online</source>
        <translation>Online spielen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>XMPP address</source>
        <translation>XMPP-Adresse</translation>
    </message>
    <message>
        <source>Remem&amp;ber password</source>
        <translation>Passwort &amp;merken</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disc&amp;onnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>&amp;XMPP address:</source>
        <translation>&amp;XMPP-Adresse:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Invite friends</source>
        <translation>Freunde einladen</translation>
    </message>
    <message>
        <source>friend@example.org</source>
        <translation>freund@example.org</translation>
    </message>
    <message>
        <source>Friend&apos;s address</source>
        <translation>Adresse des Freundes</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add friend</source>
        <translation>Freund hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Freund entfernen</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>E&amp;inladen</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>&amp;Friend&apos;s address:</source>
        <translation>Adresse des &amp;Freundes:</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>Acce&amp;pt</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Dec&amp;line</source>
        <translation>A&amp;blehnen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Recei&amp;ved:</source>
        <translation>Erhalte&amp;n:</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Sitze</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move seat up</source>
        <translation>Sitz nach oben</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move seat down</source>
        <translation>Sitz nach unten</translation>
    </message>
    <message>
        <source>Player to bring</source>
        <translation>Mitgebrachter Spieler</translation>
    </message>
    <message>
        <source>Brin&amp;g</source>
        <translation>Mitbrin&amp;gen</translation>
    </message>
    <message>
        <source>Bring player</source>
        <translation>Spieler mitbringen</translation>
    </message>
    <message>
        <source>Wit&amp;hdraw</source>
        <translation>&amp;Zurückziehen</translation>
    </message>
    <message>
        <source>Withdraw seat</source>
        <translation>Sitz zurückziehen</translation>
    </message>
    <message>
        <source>&amp;Ready</source>
        <translation>Be&amp;reit</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Spiel starten</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>S&amp;eats of this game:</source>
        <translation>Sitze dieses Spie&amp;ls:</translation>
    </message>
    <message>
        <source>Pla&amp;yer:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Chat line</source>
        <translation>Chatzeile</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>Sen&amp;den</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cha&amp;t:</source>
        <translation>&amp;Chat:</translation>
    </message>
    <message>
        <source>Type the password of this address.</source>
        <translation>Geben Sie das Passwort dieser Adresse ein.</translation>
    </message>
    <message>
        <source>That is your own address.</source>
        <translation>Das ist Ihre eigene Adresse.</translation>
    </message>
    <message>
        <source>A game has room for %1 friends at most.</source>
        <translation>Ein Spiel hat Platz für höchstens %1 Freunde.</translation>
    </message>
    <message>
        <source>%1 is on the list already.</source>
        <translation>%1 steht schon auf der Liste.</translation>
    </message>
    <message>
        <source>Invitations: none</source>
        <translation>Einladungen: keine</translation>
    </message>
    <message>
        <source>Invitations: %1</source>
        <translation>Einladungen: %1</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Friends to invite: none</source>
        <translation>Einzuladende Freunde: keine</translation>
    </message>
    <message>
        <source>Friends to invite: %1</source>
        <translation>Einzuladende Freunde: %1</translation>
    </message>
    <message>
        <source>Seats: none yet</source>
        <translation>Sitze: noch keine</translation>
    </message>
    <message>
        <source>Seats: %1</source>
        <translation>Sitze: %1</translation>
    </message>
    <message>
        <source>Chat: nothing said yet</source>
        <translation>Chat: noch nichts gesagt</translation>
    </message>
    <message>
        <source>Chat, last line: %1</source>
        <translation>Chat, letzte Zeile: %1</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>eingegeben</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Passwort: %1</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Problem: %1</translation>
    </message>
</context>
<context>
    <name>tumbo::ScoreCellEdit</name>
    <message>
        <source>empty, would score %1</source>
        <translation>leer, brächte %1</translation>
    </message>
</context>
<context>
    <name>tumbo::ScoreHistoryWindow</name>
    <message>
        <source>Tumbo Score History</source>
        <translation>Tumbo-Punkteverlauf</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Score History of %1</source>
        <translation>Punkteverlauf von %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average of the last ten games</source>
        <translation>Schnitt letzte zehn</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Laufender Schnitt</translation>
    </message>
    <message>
        <source>High game</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Low game</source>
        <translation>Schwächstes Spiel</translation>
    </message>
    <message>
        <source>Games, oldest first</source>
        <translation>Spiele, älteste zuerst</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>Die Spiele von %1 werden gelesen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Score history of %1: %n games, high game %2, low game %3, average %4</source>
        <translation>
            <numerusform>Punkteverlauf von %1: %n Spiel, bestes Spiel %2, schwächstes Spiel %3, Schnitt %4</numerusform>
            <numerusform>Punkteverlauf von %1: %n Spiele, bestes Spiel %2, schwächstes Spiel %3, Schnitt %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Read: %1%</source>
        <translation>Gelesen: %1 %</translation>
    </message>
</context>
<context>
    <name>tumbo::TAboutBox</name>
    <message>
        <source>About Tumbo</source>
        <translation>Über Tumbo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tumbo picture: green and pink dice</source>
        <translation>Tumbo-Bild: grüne und rosa Würfel</translation>
    </message>
    <message>
        <source>Tumbo, a Dice Game of Skill and Luck</source>
        <translation>Tumbo, Würfeln mit Geschick und Glück</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>by the Tumbo team</source>
        <translation>vom Tumbo-Team</translation>
    </message>
    <message>
        <source>For technical support:</source>
        <translation>Technische Hilfe:</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Internet: %1</translation>
    </message>
    <message>
        <source>License: GNU GPL 3 or later</source>
        <translation>Lizenz: GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>tumbo::TForm1</name>
    <message>
        <source>&lt;-- Board</source>
        <translation>&lt;-- Tafel</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spielende!</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>You can quit the game now, but your CURRENT scores will count against your statistics! Do you STILL wish to end the game now? </source>
        <translation>Sie können das Spiel jetzt beenden, aber Ihre AKTUELLEN Punkte zählen in Ihrer Statistik! Wollen Sie das Spiel TROTZDEM jetzt beenden? </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Tumbo, A Dice Game of Skill and Luck</source>
        <translation>Tumbo, Würfeln mit Geschick und Glück</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Player Avg</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Sitz %1</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOPPEL</translation>
    </message>
    <message>
        <source>Dumpers left</source>
        <translation>Verbleibende Abwürfe</translation>
    </message>
    <message>
        <source>Player picture</source>
        <translation>Spielerbild</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Spiele&amp;r</translation>
    </message>
    <message>
        <source>&amp;Add to PlayerFile</source>
        <translation>Spieler &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Pick for Play</source>
        <translation>Zum Spielen &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;An</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Set &amp;Colors</source>
        <translation>&amp;Farben wählen</translation>
    </message>
    <message>
        <source>&amp;Restore Colors</source>
        <translation>Farben &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Display Stat Board</source>
        <translation>&amp;Statistik zeigen</translation>
    </message>
    <message>
        <source>Score &amp;History</source>
        <translation>Punkte&amp;verlauf</translation>
    </message>
    <message>
        <source>C&amp;oach</source>
        <translation>&amp;Trainer</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Rückblick</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>Computer-&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Sofort</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Click, or press %1, to roll this die again</source>
        <translation>Klicken oder %1 drücken, um diesen Würfel neu zu werfen</translation>
    </message>
    <message>
        <source>Rolls the dice you picked (Enter)</source>
        <translation>Wirft die gewählten Würfel (Eingabetaste)</translation>
    </message>
    <message>
        <source>Doubles your next entry, once a game (D)</source>
        <translation>Verdoppelt Ihren nächsten Eintrag, einmal pro Spiel (D)</translation>
    </message>
    <message>
        <source>Enter rolls the dice, 1 to 5 pick dice, the arrow keys choose a cell, Space enters the dice there, D doubles</source>
        <translation>Eingabetaste würfelt, 1 bis 5 wählen Würfel, die Pfeiltasten wählen ein Feld, die Leertaste trägt die Würfel dort ein, D verdoppelt</translation>
    </message>
    <message>
        <source>Show Score &amp;Previews</source>
        <translation>&amp;Punktevorschau zeigen</translation>
    </message>
    <message>
        <source>The previews stay %1 for this run, but Tumbo could not remember the choice. %2.</source>
        <translation>Die Vorschau bleibt für diesen Lauf %1, aber Tumbo konnte die Wahl nicht speichern. %2.</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>Spiel&amp;anleitung</translation>
    </message>
    <message>
        <source>The game goes on. The scores written for it a moment ago were taken back: each player&apos;s game goes on file when it ends.</source>
        <translation>Das Spiel geht weiter. Die eben dafür geschriebenen Punktzahlen wurden zurückgenommen: Das Spiel jedes Spielers wird gespeichert, wenn es endet.</translation>
    </message>
    <message>
        <source>The game goes on, and none of its scores went on file.</source>
        <translation>Das Spiel geht weiter, und keine seiner Punktzahlen wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1
That score stays on file as the player&apos;s game.</source>
        <translation>%1
Diese Punktzahl bleibt als Spiel des Spielers gespeichert.</translation>
    </message>
    <message>
        <source>%1&apos;s game waits to go on file: %2
Roll Dice tries again.</source>
        <translation>Das Spiel von %1 wartet darauf, gespeichert zu werden: %2
Würfeln versucht es erneut.</translation>
    </message>
    <message>
        <source>%1&apos;s game waits to go on file.
Roll Dice tries again.</source>
        <translation>Das Spiel von %1 wartet darauf, gespeichert zu werden.
Würfeln versucht es erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%n dumpers left</source>
        <translation>
            <numerusform>noch %n Abwurf</numerusform>
            <numerusform>noch %n Abwürfe</numerusform>
        </translation>
    </message>
    <message>
        <source>Play &amp;Online...</source>
        <translation>&amp;Online spielen …</translation>
    </message>
    <message>
        <source>The game could not be kept for later, so Tumbo stays open. %1.</source>
        <translation>Das Spiel ließ sich nicht für später aufheben, daher bleibt Tumbo offen. %1.</translation>
    </message>
    <message>
        <source>&amp;Keep for Later and Exit</source>
        <translation>Für &amp;später aufheben und beenden</translation>
    </message>
</context>
<context>
    <name>tumbo::TForm2</name>
    <message>
        <source>Get player names</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>&amp;Okay, I&apos;m done. </source>
        <translation>&amp;Okay, fertig. </translation>
    </message>
    <message>
        <source>Okay, I&apos;m done.</source>
        <translation>Okay, fertig.</translation>
    </message>
    <message>
        <source>Get Tumbo Player Names</source>
        <translation>Tumbo-Spieler wählen</translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Spieler &amp;%1</translation>
    </message>
    <message>
        <source>Choose the names of Tumbo players from the combo boxes at the left.</source>
        <translation>Wählen Sie die Namen der Spieler links in den Listen.</translation>
    </message>
    <message>
        <source>To drop a player from this game, hit the DELETE button while the name is highlighted.</source>
        <translation>Ist ein Name markiert, nimmt ENTF den Spieler aus diesem Spiel.</translation>
    </message>
    <message>
        <source>Press the button below when done.</source>
        <translation>Zum Schluss den Knopf unten drücken.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>tumbo::TForm3</name>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add Tumbo Player Names</source>
        <translation>Tumbo-Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Enter the name to add below, and then press the &quot;Add  this player&quot; button. </source>
        <translation>Geben Sie unten den neuen Namen ein und drücken Sie dann „Hinzufügen“. </translation>
    </message>
    <message>
        <source>Player Name File</source>
        <translation>Spielerdatei</translation>
    </message>
    <message>
        <source>Name to add</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>&amp;Add This Player</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add This Player</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>I am &amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>I am Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>&amp;Bild wählen...</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>%1
Please choose another name.</source>
        <translation>%1
Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Choose Picture for %1</source>
        <translation>Bild für %1 wählen</translation>
    </message>
    <message>
        <source>Choose a Picture for %1</source>
        <translation>Ein Bild für %1 wählen</translation>
    </message>
    <message>
        <source>%1&apos;s picture is now %2 in %3.</source>
        <translation>Das Bild von %1 ist jetzt %2 in %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a computer player.
Please choose another name.</source>
        <translation>„%1“ ist der Name eines Computerspielers.
Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>tumbo::TForm4</name>
    <message>
        <source>Tumbo Stat Board</source>
        <translation>Tumbo-Statistik</translation>
    </message>
    <message>
        <source>Tumbo - Personal Stat Board for</source>
        <translation>Tumbo – Statistik für</translation>
    </message>
    <message>
        <source>This game score</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Average before this game</source>
        <translation>Schnitt vor dem Spiel</translation>
    </message>
    <message>
        <source>Average NOW</source>
        <translation>Schnitt NUN</translation>
    </message>
    <message>
        <source>Score needed in next game</source>
        <translation>Nötig im nächsten Spiel</translation>
    </message>
    <message>
        <source>Average over last ten games</source>
        <translation>Schnitt letzte zehn Spiele</translation>
    </message>
    <message>
        <source>This game ranks #</source>
        <translation>Spiel auf Platz</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message numerus="yes">
        <source>games played</source>
        <translation>
            <numerusform>Spiel</numerusform>
            <numerusform>Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>High game</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Low game</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Average now</source>
        <translation>Schnitt jetzt</translation>
    </message>
    <message>
        <source>This game ranks</source>
        <translation>Platz dieses Spiels</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Date of the high game</source>
        <translation>Datum des besten Spiels</translation>
    </message>
    <message>
        <source>Date of the low game</source>
        <translation>Datum des schwächsten Spiels</translation>
    </message>
    <message>
        <source>Player picture</source>
        <translation>Spielerbild</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>tumbo::XmppLink</name>
    <message>
        <source>Only the invited may enter this game&apos;s room.</source>
        <translation>Nur Eingeladene dürfen den Raum dieses Spiels betreten.</translation>
    </message>
    <message>
        <source>The game&apos;s room refused entry: %1</source>
        <translation>Der Raum des Spiels hat den Eintritt verweigert: %1</translation>
    </message>
    <message>
        <source>You are no longer in the game&apos;s room.</source>
        <translation>Sie sind nicht mehr im Raum des Spiels.</translation>
    </message>
    <message>
        <source>The game&apos;s room is gone.</source>
        <translation>Der Raum des Spiels besteht nicht mehr.</translation>
    </message>
    <message>
        <source>The game&apos;s room could not be made ready: %1</source>
        <translation>Der Raum des Spiels konnte nicht eingerichtet werden: %1</translation>
    </message>
</context>
</TS>
