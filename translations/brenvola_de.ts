<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassSettingsDialog</name>
    <message>
        <source>Pupils may &amp;show the answer</source>
        <translation>Schüler dürfen die Lö&amp;sung zeigen</translation>
    </message>
    <message>
        <source>Class Settings</source>
        <translation>Einstellungen der Klasse</translation>
    </message>
    <message>
        <source>Free: each pupil chooses</source>
        <translation>Frei: jeder Schüler wählt</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Ziffern:</translation>
    </message>
    <message>
        <source>&amp;Multipliers:</source>
        <translation>&amp;Multiplikatoren:</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>a day of the chart</comment>
        <translation>d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n exercise(s)</source>
        <translation><numerusform>%1: %n Aufgabe</numerusform><numerusform>%1: %n Aufgaben</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n exercise(s) solved in the last %1 days</source>
        <translation><numerusform>%n Aufgabe in den letzten %1 Tagen gelöst</numerusform><numerusform>%n Aufgaben in den letzten %1 Tagen gelöst</numerusform></translation>
    </message>
    <message>
        <source>No exercises solved in the last %1 days.</source>
        <translation>In den letzten %1 Tagen keine Aufgabe gelöst.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Just write zero!</source>
        <translation>Schreib einfach eine Null hin!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>Schreib einfach die Ziffer %1 hin!</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Addiere %1 zu sich selbst. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Addiere %1 zu sich selbst. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Schreib nur den Zehnerübertrag hin, falls es einen gibt.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Zieh %1 von ZEHN ab. Verdopple die Zahl, die dabei herauskommt. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Zieh zuerst %1 von zehn ab. Verdopple die Zahl, die dabei herauskommt. Weil %1 ungerade ist, addiere FÜNF. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Zieh %1 von neun ab. Verdopple das Ergebnis. Addiere die Hälfte der Ziffer rechts neben der %1. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Zieh zuerst %1 von neun ab. Verdopple das Ergebnis. Weil %1 ungerade ist, addiere FÜNF. Addiere die Hälfte der Ziffer rechts neben der %1. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Sag einfach die HÄLFTE der Ziffer ganz links und lass den Rest weg. Zieh ZWEI ab. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Zieh %1 von zehn ab. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Zieh zuerst %1 von zehn ab. Weil %1 ungerade ist, addiere fünf. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Zieh %1 von neun ab und addiere dann die Hälfte der Ziffer rechts neben der %1. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Zieh zuerst %1 von neun ab. Weil %1 ungerade ist, addiere fünf und dann die Hälfte der Ziffer rechts neben der %1. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Sag einfach die Hälfte der Ziffer ganz links und lass den Rest weg. Zieh eins ab. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Weil %1 gerade ist, schreib eine Null hin.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Weil %1 ungerade ist, schreib eine Fünf hin.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Weil %1 gerade ist, sag null und addiere dann die Hälfte der Ziffer rechts neben der %1. Lass den Rest weg. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Weil %1 ungerade ist, sag fünf und addiere dann die Hälfte der Ziffer rechts neben der %1. Lass den Rest weg. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Sag einfach die Hälfte der Ziffer ganz links. Lass den Rest weg. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Sag die Ziffer. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Sag die Ziffer. Weil %1 ungerade ist, addiere FÜNF. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Sag die Ziffer. Addiere die Hälfte der Ziffer rechts daneben. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Sag die Ziffer. Weil %1 ungerade ist, addiere FÜNF und dann die HÄLFTE der Ziffer rechts neben der %1. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Sag einfach die HÄLFTE der Ziffer ganz links. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Verdopple die Ziffer. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Verdopple die Ziffer. Weil %1 ungerade ist, addiere fünf. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Verdopple die Ziffer. Addiere die Hälfte der Ziffer rechts daneben. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Verdopple die Ziffer. Weil %1 ungerade ist, addiere fünf. Addiere die Hälfte der Ziffer rechts neben der %1. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Sag einfach die Hälfte der Ziffer ganz links. Lass den Rest weg. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Zieh %1 von ZEHN ab. Verdopple das Ergebnis. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Zieh %1 von NEUN ab. Verdopple das Ergebnis. Addiere die Ziffer rechts neben der %1. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Verringere einfach die Ziffer ganz links um ZWEI. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Zieh %1 von ZEHN ab. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Zieh %1 von NEUN ab. Addiere die Ziffer rechts neben der %1. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der Ziffer ganz links vorbei. Sag die Ziffer ganz links. Verringere sie um EINS. Denk an den Zehnerübertrag. Schreib das Ergebnis auf.</translation>
    </message>
</context>
<context>
    <name>Hearing</name>
    <message>
        <source>units</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>ten-thousands</source>
        <translation>Zehntausender</translation>
    </message>
    <message>
        <source>hundred-thousands</source>
        <translation>Hunderttausender</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>Millionen</translation>
    </message>
    <message>
        <source>ten-millions</source>
        <translation>Zehnmillionen</translation>
    </message>
    <message>
        <source>hundred-millions</source>
        <translation>Hundertmillionen</translation>
    </message>
    <message>
        <source>%1 column: multiplicand digit %2.</source>
        <translation>%1spalte: Ziffer %2 des Multiplikanden.</translation>
    </message>
    <message>
        <source>%1 column: multiplicand digit %2, neighbor %3.</source>
        <translation>%1spalte: Ziffer %2 des Multiplikanden, rechts daneben %3.</translation>
    </message>
    <message>
        <source>%1 column, past the multiplicand: neighbor %2.</source>
        <translation>%1spalte, links vom Multiplikanden: rechts daneben %2.</translation>
    </message>
    <message>
        <source>Carried tens: %1.</source>
        <translation>Zehnerübertrag: %1.</translation>
    </message>
    <message>
        <source>No carried tens.</source>
        <translation>Kein Zehnerübertrag.</translation>
    </message>
    <message>
        <source>Ring around the multiplicand's %1 digit</source>
        <translation>Kreis um die %1ziffer des Multiplikanden</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>%1 is not right.</source>
        <translation>%1 ist nicht richtig.</translation>
    </message>
    <message>
        <source>%1 times %2.</source>
        <translation>%1 mal %2.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message numerus="yes">
        <source>%n exercise(s) wait to be sent to the class's server.</source>
        <translation><numerusform>%n Aufgabe wartet darauf, an den Server der Klasse geschickt zu werden.</numerusform><numerusform>%n Aufgaben warten darauf, an den Server der Klasse geschickt zu werden.</numerusform></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane Brenvola Multiplication</source>
        <translation>Corvane-Brenvola-Multiplikation</translation>
    </message>
    <message>
        <source>Sets a new exercise on the work sheet</source>
        <translation>Stellt eine neue Aufgabe auf das Rechenblatt</translation>
    </message>
    <message>
        <source>Leaves the exercise in hand and empties the work sheet</source>
        <translation>Verlässt die Aufgabe und leert das Rechenblatt</translation>
    </message>
    <message>
        <source>Sets more exercises with the rules and columns you get wrong</source>
        <translation>Stellt mehr Aufgaben mit den Regeln und Spalten, bei denen du Fehler machst</translation>
    </message>
    <message>
        <source>Writes this session's exercises to a file you choose</source>
        <translation>Schreibt die Aufgaben seit dem Programmstart in eine Datei, die du wählst</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows the whole product to the right of the product cells</source>
        <translation>Zeigt das ganze Produkt rechts neben den Feldern des Produkts</translation>
    </message>
    <message>
        <source>Shows a sentence on how to get the digit of the current column</source>
        <translation>Zeigt einen Satz dazu, wie du die Ziffer der aktuellen Spalte findest</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Seite „Geschichte“</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Rechenseite</translation>
    </message>
    <message>
        <source>About page</source>
        <translation>Infoseite</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Progress page</source>
        <translation>Fortschrittsseite</translation>
    </message>
    <message>
        <source>A slate with a worked multiplication</source>
        <translation>Eine Schiefertafel mit einer gelösten Malaufgabe</translation>
    </message>
    <message>
        <source>Brenvola Multiplication</source>
        <translation>Brenvola-Multiplikation</translation>
    </message>
    <message>
        <source>The story of the Brenvola system</source>
        <translation>Die Geschichte des Brenvola-Systems</translation>
    </message>
    <message>
        <source>Divider between step guide and rule</source>
        <translation>Trennleiste zwischen Schrittanleitung und Regel</translation>
    </message>
    <message>
        <source>MemoGuideMe</source>
        <translation>MemoGuideMe</translation>
    </message>
    <message>
        <source>Step guide</source>
        <translation>Schrittanleitung</translation>
    </message>
    <message>
        <source>How to get the digit of the current product column</source>
        <translation>Wie du die Ziffer der aktuellen Spalte des Produkts findest</translation>
    </message>
    <message>
        <source>MemoAlgorithm</source>
        <translation>MemoAlgorithm</translation>
    </message>
    <message>
        <source>Rule for the multiplier</source>
        <translation>Regel für den Multiplikator</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Multiplikand</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Ring around the digit of this step</source>
        <translation>Kreis um die Ziffer dieses Schritts</translation>
    </message>
    <message>
        <source>Multiplicand, thousands digit</source>
        <translation>Multiplikand, Tausenderziffer</translation>
    </message>
    <message>
        <source>Multiplicand, hundreds digit</source>
        <translation>Multiplikand, Hunderterziffer</translation>
    </message>
    <message>
        <source>Multiplicand, tens digit</source>
        <translation>Multiplikand, Zehnerziffer</translation>
    </message>
    <message>
        <source>Multiplicand, units digit</source>
        <translation>Multiplikand, Einerziffer</translation>
    </message>
    <message>
        <source>Multiplier digit</source>
        <translation>Ziffer des Multiplikators</translation>
    </message>
    <message>
        <source>showanswer</source>
        <translation>showanswer</translation>
    </message>
    <message>
        <source>Digits written in chalk</source>
        <translation>Mit Kreide geschriebene Ziffern</translation>
    </message>
    <message>
        <source>"%1" is an invalid integer</source>
        <translation>„%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>This product has more digits than the work sheet can hold; please use a one-digit multiplier.</source>
        <translation>Dieses Produkt hat zu viele Ziffern für das Rechenblatt. Nimm bitte einen einstelligen Multiplikator.</translation>
    </message>
    <message>
        <source>The multiplier must be a digit from 0 to 9.</source>
        <translation>Der Multiplikator muss eine Ziffer von 0 bis 9 sein.</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Sehr gut!</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Fortschritt speichern</translation>
    </message>
    <message>
        <source>progress.csv</source>
        <translation>fortschritt.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The progress could not be saved in %1; please choose another place.</source>
        <translation>Der Fortschritt konnte nicht in %1 gespeichert werden; bitte wähle einen anderen Ort.</translation>
    </message>
    <message>
        <source>Tens carried from the units column</source>
        <translation>Zehnerübertrag aus der Einerspalte</translation>
    </message>
    <message>
        <source>Tens carried from the tens column</source>
        <translation>Zehnerübertrag aus der Zehnerspalte</translation>
    </message>
    <message>
        <source>Tens carried from the hundreds column</source>
        <translation>Zehnerübertrag aus der Hunderterspalte</translation>
    </message>
    <message>
        <source>Tens carried from the thousands column</source>
        <translation>Zehnerübertrag aus der Tausenderspalte</translation>
    </message>
    <message>
        <source>Tens carried from the ten-thousands column</source>
        <translation>Zehnerübertrag aus der Zehntausenderspalte</translation>
    </message>
    <message>
        <source>Product, units digit</source>
        <translation>Produkt, Einerziffer</translation>
    </message>
    <message>
        <source>Product, tens digit</source>
        <translation>Produkt, Zehnerziffer</translation>
    </message>
    <message>
        <source>Product, hundreds digit</source>
        <translation>Produkt, Hunderterziffer</translation>
    </message>
    <message>
        <source>Product, thousands digit</source>
        <translation>Produkt, Tausenderziffer</translation>
    </message>
    <message>
        <source>Product, ten-thousands digit</source>
        <translation>Produkt, Zehntausenderziffer</translation>
    </message>
    <message>
        <source>Product, hundred-thousands digit</source>
        <translation>Produkt, Hunderttausenderziffer</translation>
    </message>
    <message>
        <source>Product, millions digit</source>
        <translation>Produkt, Millionenziffer</translation>
    </message>
    <message>
        <source>Product, ten-millions digit</source>
        <translation>Produkt, Zehnmillionenziffer</translation>
    </message>
    <message>
        <source>Product, hundred-millions digit</source>
        <translation>Produkt, Hundertmillionenziffer</translation>
    </message>
    <message>
        <source>Answer: the whole product</source>
        <translation>Lösung: das ganze Produkt</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Geschichte</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>&amp;Rechenseite</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>&amp;New Exercise</source>
        <translation>&amp;Neue Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Clear Sheet</source>
        <translation>Blatt &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>&amp;Ziffern</translation>
    </message>
    <message>
        <source>&amp;1 Digit</source>
        <translation>&amp;1 Ziffer</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 Ziffern</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 Ziffern</translation>
    </message>
    <message>
        <source>&amp;4 Digits</source>
        <translation>&amp;4 Ziffern</translation>
    </message>
    <message>
        <source>&amp;Multipliers</source>
        <translation>&amp;Multiplikatoren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;0, 1 and 2</source>
        <translation>&amp;0, 1 und 2</translation>
    </message>
    <message>
        <source>&amp;5, 6 and 7</source>
        <translation>&amp;5, 6 und 7</translation>
    </message>
    <message>
        <source>&amp;3 and 4</source>
        <translation>&amp;3 und 4</translation>
    </message>
    <message>
        <source>&amp;8 and 9</source>
        <translation>&amp;8 und 9</translation>
    </message>
    <message>
        <source>&amp;What I Get Wrong</source>
        <translation>&amp;Was ich falsch mache</translation>
    </message>
    <message>
        <source>P&amp;rogress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Save Progress...</source>
        <translation>Fortschritt &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;Guide Me</source>
        <translation>&amp;Schrittanleitung</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Bitte gib einen Namen ein.</translation>
    </message>
    <message>
        <source>%1 is a pupil here already; please choose another name.</source>
        <translation>%1 gibt es hier schon; bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>New Pupil</source>
        <translation>Neues Kind</translation>
    </message>
    <message>
        <source>The new pupil's name:</source>
        <translation>Name des neuen Kindes:</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Kind umbenennen</translation>
    </message>
    <message>
        <source>The pupil's new name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Forget %1? Every exercise of %1 is deleted from this computer.</source>
        <translation>%1 vergessen? Alle Aufgaben von %1 werden von diesem Computer gelöscht.</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <source>&amp;New Pupil...</source>
        <translation>&amp;Neues Kind...</translation>
    </message>
    <message>
        <source>&amp;Rename Pupil...</source>
        <translation>Kind &amp;umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Forget This Pupil...</source>
        <translation>Dieses Kind &amp;vergessen...</translation>
    </message>
    <message>
        <source>Deletes every exercise of this pupil from this computer</source>
        <translation>Löscht alle Aufgaben dieses Kindes von diesem Computer</translation>
    </message>
    <message>
        <source>Show Answer is off.</source>
        <translation>Lösung zeigen ist aus.</translation>
    </message>
    <message>
        <source>Show Answer is on: %1.</source>
        <translation>Lösung zeigen ist an: %1.</translation>
    </message>
    <message>
        <source>Show Answer is on.</source>
        <translation>Lösung zeigen ist an.</translation>
    </message>
    <message>
        <source>Your exercises of earlier days cannot be read just now, so nothing was saved; please try again later.</source>
        <translation>Deine Aufgaben der früheren Tage können gerade nicht gelesen werden, deshalb wurde nichts gespeichert; bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>Your exercise from last time: %1 times %2.</source>
        <translation>Deine Aufgabe vom letzten Mal: %1 mal %2.</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>The Story of the Brenvola System.</source>
        <translation>Die Geschichte des Brenvola-Systems.</translation>
    </message>
    <message>
        <source>This is the story of a man called Brenvola, who found
a new way to multiply. With his way you do not need
the times tables at all. You use a few small rules
instead, and you write down the answer one digit at
a time. Brenvola found his rules in a very hard place,
as you will see.</source>
        <translation>Das ist die Geschichte eines Mannes namens Brenvola, der einen neuen Weg zum Multiplizieren gefunden hat. Mit seiner Methode brauchst du das Einmaleins überhaupt nicht. Stattdessen benutzt du ein paar kleine Regeln und schreibst das Ergebnis Ziffer für Ziffer auf. Brenvola hat seine Regeln an einem sehr schweren Ort gefunden, wie du gleich sehen wirst.</translation>
    </message>
    <message>
        <source>Brenvola was born long ago, in a small town far
away. As a boy he loved numbers more than
anything else. He counted the steps to school, the
birds on the roof and the stars in the sky, and he
kept asking himself whether there might be a
quicker way to do sums. When he grew up, numbers
stayed his best friends.</source>
        <translation>Brenvola wurde vor langer Zeit in einer kleinen, weit entfernten Stadt geboren. Schon als Junge liebte er Zahlen mehr als alles andere. Er zählte die Schritte bis zur Schule, die Vögel auf dem Dach und die Sterne am Himmel, und er fragte sich immer wieder, ob es nicht einen schnelleren Weg zum Rechnen geben könnte. Als er erwachsen war, blieben Zahlen seine besten Freunde.</translation>
    </message>
    <message>
        <source>Then dark times came to his country. Brenvola was
taken away from his home and his family and locked
up in a prison, although he had done nothing wrong.
He stayed there for several years. The prison was
cold, the food was poor and the days were long and
sad. Many people lost all hope in such a place.</source>
        <translation>Dann kamen dunkle Zeiten über sein Land. Brenvola wurde von seinem Zuhause und seiner Familie weggeholt und in ein Gefängnis gesperrt, obwohl er nichts Unrechtes getan hatte. Er blieb mehrere Jahre dort. Im Gefängnis war es kalt, das Essen war schlecht, und die Tage waren lang und traurig. An so einem Ort verloren viele Menschen jede Hoffnung.</translation>
    </message>
    <message>
        <source>Brenvola did not give up. To keep his mind busy, he
played with numbers in his head. He had no books
and no pencil, so he kept everything in his memory.
Day after day he looked at what happens when a
number is multiplied by 2, by 3, and so on up to 9,
and slowly he found patterns that nobody had
shown him. Every pattern gave him new hope.</source>
        <translation>Brenvola gab nicht auf. Um seine Gedanken zu beschäftigen, spielte er im Kopf mit Zahlen. Er hatte keine Bücher und keinen Bleistift, also behielt er alles im Gedächtnis. Tag für Tag schaute er, was passiert, wenn man eine Zahl mit 2, mit 3 und so weiter bis 9 malnimmt, und langsam fand er Muster, die ihm niemand gezeigt hatte. Jedes Muster gab ihm neue Hoffnung.</translation>
    </message>
    <message>
        <source>Out of these patterns he made his rules. Each digit
you multiply by has its own short rule, built from a
few mini-rules: take the number, double it, subtract
it from ten or nine, add half of the neighbor, add five
if the number is odd, and carry the tens. With them
you find every digit of the answer without the times
tables, working from right to left.</source>
        <translation>Aus diesen Mustern machte er seine Regeln. Jede Ziffer, mit der du multiplizierst, hat ihre eigene kurze Regel, gebaut aus ein paar Mini-Regeln: Nimm die Ziffer, verdopple sie, zieh sie von zehn oder neun ab, addiere die Hälfte der Ziffer rechts daneben, addiere fünf, wenn die Ziffer ungerade ist, und übertrage die Zehner. Damit findest du jede Ziffer des Ergebnisses ohne das Einmaleins, und zwar von rechts nach links.</translation>
    </message>
    <message>
        <source>At last Brenvola was set free. He was tired and
weak, but he had kept his treasure: the rules in his
head. He wrote them down and showed them to
teachers and children, who were surprised how fast
even young pupils could multiply with them.</source>
        <translation>Endlich wurde Brenvola freigelassen. Er war müde und schwach, aber er hatte seinen Schatz behalten: die Regeln in seinem Kopf. Er schrieb sie auf und zeigte sie Lehrerinnen, Lehrern und Kindern, die staunten, wie schnell sogar junge Schulkinder damit multiplizieren konnten.</translation>
    </message>
    <message>
        <source>Later a mathematical institute was opened where
his method was taught to children and grown-ups.
Pupils who had found arithmetic difficult learned
that they could do it, and do it fast. Many of them
began to enjoy numbers for the first time, and soon
the method was known in many places.</source>
        <translation>Später wurde ein mathematisches Institut eröffnet, in dem Kinder und Erwachsene seine Methode lernten. Schulkinder, denen das Rechnen schwergefallen war, merkten, dass sie es konnten, und zwar schnell. Viele von ihnen hatten zum ersten Mal Freude an Zahlen, und bald kannte man die Methode an vielen Orten.</translation>
    </message>
    <message>
        <source>The story of Brenvola shows that a hard time does
not have to stop you. Patience and the will to keep
trying can turn even a bad situation into something
good. Remember this the next time a problem looks
too hard for you.</source>
        <translation>Die Geschichte von Brenvola zeigt, dass eine schwere Zeit dich nicht aufhalten muss. Geduld und der Wille, es immer wieder zu versuchen, können sogar aus einer schlimmen Lage etwas Gutes machen. Denk daran, wenn dir das nächste Mal eine Aufgabe zu schwer vorkommt.</translation>
    </message>
    <message>
        <source>The story told here comes from a book about the
Brenvola system, written by people who learned the
method and passed it on. You can find books about
the method in your school library or in a public
library. Ask your teacher or the librarian to help you.</source>
        <translation>Die Geschichte, die hier erzählt wird, stammt aus einem Buch über das Brenvola-System. Geschrieben haben es Menschen, die die Methode gelernt und weitergegeben haben. Bücher über die Methode findest du in deiner Schulbücherei oder in einer öffentlichen Bücherei. Bitte deine Lehrerin, deinen Lehrer oder jemanden in der Bücherei, dir zu helfen.</translation>
    </message>
    <message>
        <source>Please note: this program teaches only the basic
multiplication algorithms of the Brenvola system.
The whole system is much larger, and once you know
these rules well, there is a lot more to discover.
Have fun!</source>
        <translation>Bitte beachte: Dieses Programm bringt dir nur die grundlegenden Rechenwege des Brenvola-Systems zum Multiplizieren bei. Das ganze System ist viel größer, und wenn du diese Regeln gut kannst, gibt es noch viel mehr zu entdecken. Viel Spaß!</translation>
    </message>
    <message>
        <source>Brenvola Arithmetic</source>
        <translation>Rechnen nach Brenvola</translation>
    </message>
    <message>
        <source>The Brenvola system is another way to multiply, without the
multiplication tables. The tables are results that you have
memorized. The Brenvola system is a combination of memorized
mini-rules, and the mini-rules give you the results.</source>
        <translation>Das Brenvola-System ist ein anderer Weg zum Multiplizieren, ohne das Einmaleins. Das Einmaleins besteht aus Ergebnissen, die du auswendig gelernt hast. Das Brenvola-System besteht aus auswendig gelernten Mini-Regeln, und die Mini-Regeln liefern dir die Ergebnisse.</translation>
    </message>
    <message>
        <source>Basically the mini-rules are:
Look at the number.
Take the number.
Double the number.
If the number is odd, add five.
Add half of the previous number, always without the fraction.
Add the whole previous number.
Subtract from ten.
Subtract from nine.
Double the result.
Subtract one or two from the last number.
Subtract one or two from half of the last number.
The algorithm of every multiplier combines some of them.</source>
        <translation>Die Mini-Regeln sind im Grunde:
Schau die Ziffer an.
Nimm die Ziffer.
Verdopple die Ziffer.
Wenn die Ziffer ungerade ist, addiere fünf.
Addiere die Hälfte der Ziffer rechts daneben, immer ohne Rest.
Addiere die ganze Ziffer rechts daneben.
Zieh die Ziffer von zehn ab.
Zieh die Ziffer von neun ab.
Verdopple das Ergebnis.
Zieh eins oder zwei von der Ziffer ganz links ab.
Zieh eins oder zwei von der Hälfte der Ziffer ganz links ab.
Der Rechenweg jedes Multiplikators verbindet einige davon.</translation>
    </message>
    <message>
        <source>The rules come in four groups of similar rules:
0, 1 and 2 are the simplest. You already know them.
5, 6 and 7 are the next simplest.
3 and 4 are similar to 8 and 9.
8 and 9 form the last group.
Look for the similarities between the rules of a group;
they make the rules easier to remember.</source>
        <translation>Die Regeln bilden vier Gruppen ähnlicher Regeln:
0, 1 und 2 sind am einfachsten. Du kennst sie schon.
5, 6 und 7 sind danach am einfachsten.
3 und 4 ähneln 8 und 9.
8 und 9 bilden die letzte Gruppe.
Such nach den Gemeinsamkeiten der Regeln einer Gruppe; so kannst du dir die Regeln leichter merken.</translation>
    </message>
    <message>
        <source>How does it work? 
Why do the mini-rules give the right answer? The reasons come
from algebra. When you learn algebra, you will be able to see
why every rule works.</source>
        <translation>Wie funktioniert das? 
Warum liefern die Mini-Regeln das richtige Ergebnis? Die Gründe kommen aus der Algebra. Wenn du Algebra lernst, wirst du sehen, warum jede Regel funktioniert.</translation>
    </message>
    <message>
        <source>The Story Page tells the history of Brenvola, who invented
the method. His history can inspire you to persevere.</source>
        <translation>Auf der Seite „Geschichte“ erfährst du, wie es Brenvola erging, der die Methode erfunden hat. Sein Leben kann dir Mut machen, durchzuhalten.</translation>
    </message>
    <message>
        <source>The Work Page presents a multiplication problem to practice.
Click on Work Page in the menu to open it.</source>
        <translation>Die Rechenseite stellt dir eine Malaufgabe zum Üben.
Klicke im Menü auf „Rechenseite“, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Enter a single digit Multiplier.
We recommend that you start with 5.
The rule for five is an easy one to begin with.
Try this order for ease of learning: 5,6,7,8,9,3,4. 
You already know the rules for 1 and 2.</source>
        <translation>Gib einen einstelligen Multiplikator ein.
Wir empfehlen dir, mit 5 anzufangen.
Die Regel für die Fünf ist leicht und gut für den Anfang.
Am leichtesten lernst du in dieser Reihenfolge: 5,6,7,8,9,3,4. 
Die Regeln für 1 und 2 kennst du schon.</translation>
    </message>
    <message>
        <source>The cursor will be placed in the Product fields. 
Read the rules for your multiplier.
Follow the advice given below the product.
Practice each rule until you know it as well as the times table.</source>
        <translation>Der Cursor springt in die Felder des Produkts. 
Lies die Regel für deinen Multiplikator.
Folge den Tipps unter dem Produkt.
Übe jede Regel, bis du sie so gut kannst wie das Einmaleins.</translation>
    </message>
    <message>
        <source>Incorrect answers are not accepted. If the number you type into the product field does not appear, it is not correct. 
Read the rules and guidelines again.
This is the quick start guide to the program.</source>
        <translation>Falsche Antworten werden nicht angenommen. Wenn die Ziffer, die du in ein Feld des Produkts tippst, nicht erscheint, ist sie nicht richtig. 
Lies die Regeln und die Tipps noch einmal.
Das ist die Kurzanleitung für das Programm.</translation>
    </message>
    <message>
        <source>Help/ Guide Me
The step by step guidance gives you advice on each step.
You will find it in the box just below the product fields.</source>
        <translation>Hilfe/ Schrittanleitung
Die Schrittanleitung gibt dir zu jedem Schritt einen Tipp.
Du findest sie im Kasten direkt unter den Feldern des Produkts.</translation>
    </message>
    <message>
        <source>Help/ Show Answer 
Checking it displays the product to the right of the
product fields.
You may check it while you are working.
Click on it again to uncheck it and remove the answer.</source>
        <translation>Hilfe/ Lösung zeigen 
Wenn du diesen Menüpunkt anhakst, erscheint das Produkt rechts neben den Feldern des Produkts.
Du darfst ihn auch während des Rechnens anhaken.
Klicke noch einmal darauf, um den Haken zu entfernen und die Lösung auszublenden.</translation>
    </message>
    <message>
        <source>Practice/ Clear Sheet
Press Esc on the work page to leave an exercise and start again.</source>
        <translation>Üben/ Blatt leeren
Drück auf der Rechenseite Esc, um eine Aufgabe zu verlassen und neu anzufangen.</translation>
    </message>
    <message>
        <source>Brenvola Multiplication %1</source>
        <translation>Brenvola-Multiplikation %1</translation>
    </message>
    <message>
        <source>Free software (GNU GPL v3+)</source>
        <translation>Freie Software (GNU GPL v3+)</translation>
    </message>
    <message>
        <source>Saves only when you ask</source>
        <translation>Speichert nur auf Wunsch</translation>
    </message>
    <message>
        <source>Found a mistake or a problem?</source>
        <translation>Fehler oder Problem gefunden?</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Multiply without the tables!</source>
        <translation>Multiplizieren ohne Einmaleins!</translation>
    </message>
    <message>
        <source>Free software for every classroom</source>
        <translation>Freie Software für jedes Klassenzimmer</translation>
    </message>
    <message>
        <source>GNU GPL version 3 or later</source>
        <translation>GNU GPL Version 3 oder neuer</translation>
    </message>
    <message>
        <source>Brenvola Multiplication %1 is free software: you may share it and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Brenvola-Multiplikation %1 ist freie Software: Du darfst sie nach der GNU General Public License, Version 3 oder neuer, weitergeben und verändern. Es gibt dafür keine Garantie.</translation>
    </message>
    <message>
        <source>Found a problem? Tell your teacher,</source>
        <translation>Ein Problem? Sag es deiner Lehrerin,</translation>
    </message>
    <message>
        <source>or report it where you got the program.</source>
        <translation>deinem Lehrer oder dort, wo du es her hast.</translation>
    </message>
    <message>
        <source>View/ Zoom In, Zoom Out, Actual Size
Zoom In (Ctrl and +) makes the pages larger, up to three times their size.
Zoom Out (Ctrl and -) makes them smaller again.
Actual Size (Ctrl and 0) brings back the size they were made for.
The work page is never smaller than the zoom you choose. In a larger window it grows further, until it fills the window.
The program remembers the zoom for the next time.</source>
        <translation>Ansicht/ Vergrößern, Verkleinern, Originalgröße
Vergrößern (Strg und +) macht die Seiten größer, bis zur dreifachen Größe.
Verkleinern (Strg und -) macht sie wieder kleiner.
Originalgröße (Strg und 0) bringt sie auf die Größe zurück, für die sie gemacht sind.
Die Rechenseite ist nie kleiner als die gewählte Vergrößerung. In einem größeren Fenster wächst sie weiter, bis sie das Fenster füllt.
Das Programm merkt sich die Vergrößerung für das nächste Mal.</translation>
    </message>
    <message>
        <source>Enter a Multiplicand.
It can have up to four digits. 
We recommend that you start with a simple number,
like 2222 or 3333.</source>
        <translation>Gib einen Multiplikanden ein.
Er kann bis zu vier Ziffern haben. 
Wir empfehlen dir, mit einer einfachen Zahl anzufangen, zum Beispiel 2222 oder 3333.</translation>
    </message>
    <message>
        <source>Which number is which?
The first number of the multiplicand is its units digit, on the right: start there and work from right to left.
The neighbor of a digit is the digit to its right; the first number has none.
The last number, or left-hand number, is the digit furthest to the left.</source>
        <translation>Welche Ziffer ist welche?
Die erste Ziffer des Multiplikanden ist die Einerziffer, ganz rechts: Dort fängst du an und rechnest von rechts nach links.
Der Nachbar einer Ziffer ist die Ziffer rechts daneben; die erste Ziffer hat keinen.
Die letzte Ziffer ist die Ziffer ganz links.</translation>
    </message>
    <message>
        <source>When the product is complete, the tutor says "Very Good!" and empties the sheet, with the cursor in the multiplicand for your next problem.</source>
        <translation>Wenn das Produkt fertig ist, sagt das Programm „Sehr gut!“ und leert das Blatt. Der Cursor steht dann im Multiplikanden, bereit für deine nächste Aufgabe.</translation>
    </message>
    <message>
        <source>To practice one rule on many numbers, enter a new multiplicand and the same multiplier each time, or let the tutor set exercises for a group of rules under Practice/ Multipliers.</source>
        <translation>Um eine Regel an vielen Zahlen zu üben, gib jedes Mal einen neuen Multiplikanden und denselben Multiplikator ein, oder lass dir unter Üben/ Multiplikatoren Aufgaben zu einer Gruppe von Regeln stellen.</translation>
    </message>
    <message>
        <source>The Rule
The whole rule for your multiplier is always shown, below the step guide.</source>
        <translation>Die Regel
Die ganze Regel für deinen Multiplikator steht immer unter der Schrittanleitung.</translation>
    </message>
    <message>
        <source>Help/ Language
Choose the language of the tutor. The exercise in hand stays as it is.</source>
        <translation>Hilfe/ Sprache
Wähle die Sprache des Programms. Die Aufgabe, an der du gerade rechnest, bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Practice/ New Exercise
The tutor sets an exercise for you and puts the cursor in the product.
Choose how many digits the multiplicand has under Practice/ Digits, and which multipliers you practise under Practice/ Multipliers.
When you have solved one, the next one comes at once.</source>
        <translation>Üben/ Neue Aufgabe
Das Programm stellt dir eine Aufgabe und setzt den Cursor ins Produkt.
Wie viele Ziffern der Multiplikand hat, wählst du unter Üben/ Ziffern, und welche Multiplikatoren du übst, unter Üben/ Multiplikatoren.
Hast du eine Aufgabe gelöst, kommt sofort die nächste.</translation>
    </message>
    <message>
        <source>The keyboard
F10 opens the menu bar; the arrow keys move in it, Return chooses and Esc closes it.
TAB moves between the cells of the work page.
Alt with the underlined letter of a menu opens it.</source>
        <translation>Die Tastatur
F10 öffnet die Menüleiste: Mit den Pfeiltasten bewegst du dich darin, die Eingabetaste wählt aus und Esc schließt sie.
Mit der TAB-Taste springst du auf der Rechenseite von Feld zu Feld.
Alt mit dem unterstrichenen Buchstaben eines Menüs öffnet dieses Menü.</translation>
    </message>
    <message>
        <source>This program shows pupils another way to multiply, without the times tables, one digit at a time. Why the method works can be understood through Algebra.</source>
        <translation>Dieses Programm zeigt Kindern einen anderen Weg zum Multiplizieren: ohne Einmaleins, Ziffer für Ziffer. Warum die Methode funktioniert, kann man mit Algebra verstehen.</translation>
    </message>
    <message>
        <source>Works offline; your work stays here</source>
        <translation>Ohne Internet, alles bleibt hier</translation>
    </message>
    <message>
        <source>It needs no network. It keeps your name and your exercises on this computer, so that it knows what you have learned; nothing leaves the computer unless you save your progress.</source>
        <translation>Es braucht kein Internet. Es merkt sich deinen Namen und deine Aufgaben auf diesem Computer, damit es weiß, was du schon gelernt hast. Nichts verlässt den Computer, außer du speicherst deinen Fortschritt.</translation>
    </message>
    <message>
        <source>Practice/ Multipliers/ What I Get Wrong
The tutor remembers from day to day which rules you know well and which you still get wrong, and sets more exercises with the rules you have not learned yet.
A rule you know well comes back now and then, after a day, a few days, then weeks, so that you keep it; an exercise you slipped on comes back a few exercises later with new numbers.</source>
        <translation>Üben/ Multiplikatoren/ Was ich falsch mache
Das Programm merkt sich von Tag zu Tag, welche Regeln du schon gut kannst und bei welchen du dich noch irrst, und stellt mehr Aufgaben mit den Regeln, die du noch nicht gelernt hast.
Eine Regel, die du gut kannst, kommt ab und zu wieder, nach einem Tag, nach ein paar Tagen, dann nach Wochen, damit du sie behältst; eine Aufgabe mit einem Fehler kommt ein paar Aufgaben später mit neuen Zahlen wieder.</translation>
    </message>
    <message>
        <source>Practice/ Progress
Shows how many exercises you solved today and on all days, which rules you have mastered, and how much you practised each day.
Practice/ Save Progress... writes all your exercises to a file for your teacher.
The file has a line for each exercise you solved: your name, when, the numbers, the seconds it took, the wrong tries and their columns, and whether the answer was shown. A spreadsheet opens it.</source>
        <translation>Üben/ Fortschritt
Zeigt, wie viele Aufgaben du heute und an allen Tagen gelöst hast, welche Regeln du schon sicher kannst und wie viel du an jedem Tag geübt hast.
Üben/ Fortschritt speichern... schreibt alle deine Aufgaben in eine Datei für deine Lehrerin oder deinen Lehrer.
Die Datei hat eine Zeile für jede gelöste Aufgabe: dein Name, wann, die Zahlen, die Sekunden, die du gebraucht hast, die Fehlversuche und ihre Spalten und ob die Lösung gezeigt war. Eine Tabellenkalkulation öffnet sie.</translation>
    </message>
    <message>
        <source>Your work is kept for your class</source>
        <translation>Deine Arbeit bleibt für deine Klasse</translation>
    </message>
    <message>
        <source>It keeps your name and your exercises on this computer and on your class's server, so that it knows what you have learned and your teacher sees it.</source>
        <translation>Es merkt sich deinen Namen und deine Aufgaben auf diesem Computer und auf dem Server deiner Klasse, damit es weiß, was du schon gelernt hast, und deine Lehrkraft es sieht.</translation>
    </message>
</context>
<context>
    <name>ProgressFile</name>
    <message>
        <source>time</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>Multiplikand</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>wrong tries</source>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <source>wrong columns</source>
        <translation>Spalten mit Fehlern</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>Lösung gezeigt</translation>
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
        <source>pupil</source>
        <translation>Schüler</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Mittlere Schritte</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <source>One digit</source>
        <translation>Eine Ziffer</translation>
    </message>
    <message>
        <source>The last exercises</source>
        <translation>Die letzten Aufgaben</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Exercises solved: %1</source>
        <translation>Gelöste Aufgaben: %1</translation>
    </message>
    <message>
        <source>Product digits right the first time: %1 of %2</source>
        <translation>Produktziffern beim ersten Versuch richtig: %1 von %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Wrong
tries</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>In
columns</source>
        <translation>Fehler in
Spalte</translation>
    </message>
    <message>
        <source>Answer
shown</source>
        <translation>Lösung
gezeigt</translation>
    </message>
    <message numerus="yes">
        <source>Typical time per exercise: %n second(s)</source>
        <translation><numerusform>Typische Zeit für eine Aufgabe: %n Sekunde</numerusform><numerusform>Typische Zeit für eine Aufgabe: %n Sekunden</numerusform></translation>
    </message>
    <message>
        <source>Typical time per exercise: none yet</source>
        <translation>Typische Zeit für eine Aufgabe: noch keine</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>What you have mastered, by multiplier and step</source>
        <translation>Was du schon kannst, nach Multiplikator und Schritt</translation>
    </message>
    <message>
        <source>× %1</source>
        <translation>× %1</translation>
    </message>
    <message>
        <source>This session: right the first time, by multiplier</source>
        <translation>Seit dem Programmstart: beim ersten Versuch richtig, nach Multiplikator</translation>
    </message>
    <message>
        <source>This session: right the first time, by step</source>
        <translation>Seit dem Programmstart: beim ersten Versuch richtig, nach Schritt</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Seit dem Programmstart</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: never in an exercise</source>
        <translation>%1: kommt in keiner Aufgabe vor</translation>
    </message>
    <message>
        <source>%1: not tried yet</source>
        <translation>%1: noch nicht geübt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2% learned, mastered</source>
        <translation>%1: zu %2 % gelernt, sicher gekonnt</translation>
    </message>
    <message>
        <source>%1: %2% learned</source>
        <translation>%1: zu %2 % gelernt</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>a day in the list</comment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Exercises solved each day, the last %1 days</source>
        <translation>Gelöste Aufgaben an jedem der letzten %1 Tage</translation>
    </message>
    <message>
        <source>First
step</source>
        <translation>Erster
Schritt</translation>
    </message>
    <message>
        <source>Middle
steps</source>
        <translation>Mittlere
Schritte</translation>
    </message>
    <message>
        <source>Last
step</source>
        <translation>Letzter
Schritt</translation>
    </message>
    <message>
        <source>One
digit</source>
        <translation>Eine
Ziffer</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>a day of another year</comment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>RateChart</name>
    <message>
        <source>%1: no digits yet</source>
        <translation>%1: noch keine Ziffern</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right the first time</source>
        <translation>%1: %2 von %3 beim ersten Versuch richtig</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Your exercises cannot be kept on this computer just now; they are kept until the tutor closes.</source>
        <translation>Deine Aufgaben können gerade nicht auf diesem Computer gespeichert werden; sie bleiben erhalten, bis du das Programm schließt.</translation>
    </message>
    <message>
        <source>Your record was written by a newer version of the tutor; it is kept in %1, and a new record begins.</source>
        <translation>Deine Aufzeichnungen stammen von einer neueren Version des Programms; sie bleiben in %1 erhalten, und neue Aufzeichnungen beginnen.</translation>
    </message>
    <message>
        <source>Your record was damaged; it is kept in %1, and a new record begins.</source>
        <translation>Deine Aufzeichnungen waren beschädigt; sie bleiben in %1 erhalten, und neue Aufzeichnungen beginnen.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First step:</source>
        <translation>Erster Schritt:</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Mittlere Schritte:</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Letzter Schritt:</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Mach das auch mit der Ziffer ganz links.</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Regel für die Null:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>Null mal eine Zahl ist immer null!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Regel für die Eins:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>Schreib die Zahl einfach unverändert ab!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Regel für die Zwei:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add "carried tens". Write down the result.</source>
        <translation>Addiere jede Ziffer des Multiplikanden zu sich selbst. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Regel für die Drei:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Zieh die Einerziffer des Multiplikanden (ganz rechts) von ZEHN ab. Verdopple das Ergebnis. Wenn die Ziffer selbst ungerade ist, addiere FÜNF. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add "carried tens". Write down the result.</source>
        <translation>Nimm die HÄLFTE der Ziffer ganz links, ohne Rest, und verringere sie um ZWEI. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Regel für die Vier:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Zieh die Einerziffer des Multiplikanden (ganz rechts) von ZEHN ab. Wenn die Ziffer selbst ungerade ist, addiere FÜNF. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Zieh jede Ziffer von NEUN ab. Addiere die HÄLFTE der Ziffer rechts daneben, ohne Rest. Wenn die Ziffer selbst ungerade ist, addiere FÜNF. Mach das auch mit der Ziffer ganz links. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add "carried tens". Write down the result.</source>
        <translation>Nimm die HÄLFTE der Ziffer ganz links, ohne Rest, und zieh EINS ab. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Regel für die Fünf:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>SCHAU dir nur die Ziffer an: Ist sie ungerade oder gerade?</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Wenn die Ziffer gerade ist, sag NULL; wenn sie ungerade ist, sag FÜNF.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Addiere die HÄLFTE der Ziffer rechts daneben, ohne Rest. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Interestingly, there will never be "carried tens" in this rule.</source>
        <translation>Spannend: Bei dieser Regel gibt es nie einen „Zehnerübertrag“.</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Regel für die Sechs:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor.</source>
        <translation>Nimm nacheinander jede Ziffer des Multiplikanden, von rechts nach links. Addiere die HÄLFTE der Ziffer rechts daneben, ohne Rest.</translation>
    </message>
    <message>
        <source>If the original number is Odd, add FIVE. Add "carried tens". Write down the result.</source>
        <translation>Wenn die Ziffer selbst ungerade ist, addiere FÜNF. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Regel für die Sieben:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Nimm nacheinander jede Ziffer des Multiplikanden, von rechts nach links.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add "carried tens". Write down the result.</source>
        <translation>Verdopple sie. Addiere die HÄLFTE der Ziffer rechts daneben, ohne Rest. Wenn die Ziffer selbst ungerade ist, addiere FÜNF. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Regel für die Acht:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Zieh die Einerziffer des Multiplikanden (ganz rechts) von ZEHN ab. Verdopple das Ergebnis. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add "carried tens". Write down the result.</source>
        <translation>Zieh jede weitere Ziffer von NEUN ab. Verdopple das Ergebnis. Addiere die GANZE Ziffer rechts daneben, nicht die Hälfte. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add "carried tens". Write down the result.</source>
        <translation>Nimm die Ziffer ganz links und verringere sie um ZWEI. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Regel für die Neun:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Zieh die Einerziffer des Multiplikanden (ganz rechts) von ZEHN ab. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add "carried tens". Write down the result.</source>
        <translation>Nimm die Ziffer ganz links und verringere sie um EINS. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add "carried tens". Do this to the last number of the multiplicand.</source>
        <translation>Zieh jede mittlere Ziffer von NEUN ab. Verdopple das Ergebnis. Addiere die HÄLFTE der Ziffer rechts daneben, ohne Rest. Wenn die Ziffer selbst ungerade ist, addiere FÜNF. Addiere den „Zehnerübertrag“. Mach das auch mit der Ziffer ganz links im Multiplikanden.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Add "carried tens". Write down the result.</source>
        <translation>Zieh jede Ziffer von NEUN ab. Addiere die GANZE Ziffer rechts daneben, nicht die Hälfte. Addiere den „Zehnerübertrag“. Schreib das Ergebnis auf.</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>The class's server does not let this computer in (%1); your exercises are kept on this computer.</source>
        <translation>Der Server der Klasse lässt diesen Computer nicht herein (%1); deine Aufgaben bleiben auf diesem Computer gespeichert.</translation>
    </message>
    <message>
        <source>This computer lacks Qt's PostgreSQL driver (the Debian package libqt6sql6-psql); your exercises are kept on this computer.</source>
        <translation>Diesem Computer fehlt der PostgreSQL-Treiber von Qt (das Debian-Paket libqt6sql6-psql); deine Aufgaben bleiben auf diesem Computer gespeichert.</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <source>Class Progress</source>
        <translation>Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Save Class Progress...</source>
        <translation>Fortschritt der Klasse &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Pupils who worked this week, since %1:</source>
        <translation>&amp;Schüler, die diese Woche gearbeitet haben, seit %1:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Exercises This Week</source>
        <translation>Aufgaben diese Woche</translation>
    </message>
    <message>
        <source>Last Seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Beherrscht</translation>
    </message>
    <message>
        <source>The class's server cannot be reached just now; Refresh tries again.</source>
        <translation>Der Server der Klasse ist gerade nicht erreichbar; Aktualisieren versucht es noch einmal.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1 of %2 rules</source>
        <translation>%1 von %2 Regeln</translation>
    </message>
    <message>
        <source>%1 has mastered %2 of the %3 rules (a multiplier at a kind of step).</source>
        <translation>%1 beherrscht %2 der %3 Regeln (ein Multiplikator bei einer Art von Schritt).</translation>
    </message>
    <message>
        <source>%1, %2: Progress</source>
        <translation>%1, %2: Fortschritt</translation>
    </message>
    <message>
        <source>class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>exercises this week</source>
        <translation>Aufgaben diese Woche</translation>
    </message>
    <message>
        <source>exercises in all</source>
        <translation>Aufgaben insgesamt</translation>
    </message>
    <message>
        <source>right the first time (%)</source>
        <translation>beim ersten Mal richtig (%)</translation>
    </message>
    <message>
        <source>rules mastered</source>
        <translation>beherrschte Regeln</translation>
    </message>
    <message>
        <source>last seen</source>
        <translation>zuletzt gesehen</translation>
    </message>
    <message>
        <source>Save Class Progress</source>
        <translation>Fortschritt der Klasse speichern</translation>
    </message>
    <message>
        <source>class-progress.csv</source>
        <translation>fortschritt-klasse.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The class's progress could not be saved in %1; please choose another place.</source>
        <translation>Der Fortschritt der Klasse konnte nicht in %1 gespeichert werden; bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Class Se&amp;ttings...</source>
        <translation>&amp;Einstellungen der Klasse...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A tutor for the Brenvola method of speed multiplication.</source>
        <translation>Ein Lernprogramm für die Schnellmultiplikation nach Brenvola.</translation>
    </message>
    <message>
        <source>Sets the exercises of the Practice menu from &lt;number&gt;, so that a run can be repeated.</source>
        <translation>Legt die Aufgaben des Menüs Üben mit &lt;Zahl&gt; fest, damit sich ein Durchgang wiederholen lässt.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 up.</source>
        <translation>Der Startwert muss eine ganze Zahl ab 0 sein.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Keeps the exercises as those of the pupil &lt;name&gt;, who is added if new.</source>
        <translation>Speichert die Aufgaben für &lt;name&gt;; ein neuer Name wird angelegt.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Keeps the record on this computer (sqlite, the default) or sends it on to the class's PostgreSQL server, which libpq's settings name (postgresql).</source>
        <translation>Speichert die Aufgaben auf diesem Computer (sqlite, die Voreinstellung) oder schickt sie auch an den PostgreSQL-Server der Klasse, den die Einstellungen von libpq nennen (postgresql).</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>The database is sqlite or postgresql, not %1.</source>
        <translation>Die Datenbank ist sqlite oder postgresql, nicht %1.</translation>
    </message>
    <message>
        <source>Opens the teacher's view of the class's record on the PostgreSQL server, connected as the teacher's role through libpq's settings.</source>
        <translation>Öffnet die Ansicht der Lehrkraft auf die Aufgaben der Klasse auf dem PostgreSQL-Server, verbunden mit der Rolle der Lehrkraft aus den Einstellungen von libpq.</translation>
    </message>
</context>
<context>
    <name>ui::Form</name>
    <message>
        <source>Something went wrong, but the program can go on.</source>
        <translation>Etwas ist schiefgegangen, aber das Programm kann weiterlaufen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
