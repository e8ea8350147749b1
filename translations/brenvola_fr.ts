<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassSettingsDialog</name>
    <message>
        <source>Pupils may &amp;show the answer</source>
        <translation>Les élèves peuvent &amp;afficher la réponse</translation>
    </message>
    <message>
        <source>Class Settings</source>
        <translation>Réglages de la classe</translation>
    </message>
    <message>
        <source>Free: each pupil chooses</source>
        <translation>Libre : chaque élève choisit</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>C&amp;hiffres :</translation>
    </message>
    <message>
        <source>&amp;Multipliers:</source>
        <translation>&amp;Multiplicateurs :</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>today</source>
        <translation>aujourd'hui</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>a day of the chart</comment>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n exercise(s)</source>
        <translation><numerusform>%1 : %n exercice</numerusform><numerusform>%1 : %n exercices</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n exercise(s) solved in the last %1 days</source>
        <translation><numerusform>%n exercice résolu ces %1 derniers jours</numerusform><numerusform>%n exercices résolus ces %1 derniers jours</numerusform></translation>
    </message>
    <message>
        <source>No exercises solved in the last %1 days.</source>
        <translation>Aucun exercice résolu ces %1 derniers jours.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Just write zero!</source>
        <translation>Écris simplement zéro !</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>Écris simplement le chiffre %1 !</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Ajoute %1 à lui-même. Écris le résultat.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Ajoute %1 à lui-même. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Écris simplement la retenue, s'il y en a une.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Soustrais %1 de DIX. Double le nombre obtenu. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Soustrais d'abord %1 de dix. Double le nombre obtenu. Comme %1 est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Soustrais %1 de neuf. Double le résultat. Ajoute la moitié du voisin de droite du %1. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Soustrais d'abord %1 de neuf. Double le résultat. Comme %1 est impair, ajoute CINQ. Ajoute la moitié du voisin de droite du %1. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Dis simplement la MOITIÉ du chiffre tout à gauche, sans le reste, et soustrais DEUX. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Soustrais %1 de dix. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Soustrais d'abord %1 de dix. Comme %1 est impair, ajoute cinq. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Soustrais %1 de neuf, puis ajoute la moitié du voisin de droite du %1. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Soustrais d'abord %1 de neuf. Comme %1 est impair, ajoute cinq, puis ajoute la moitié du voisin de droite du %1. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Dis simplement la moitié du chiffre tout à gauche, sans le reste, et soustrais un. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Comme %1 est pair, écris zéro.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Comme %1 est impair, écris cinq.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Comme %1 est pair, dis zéro, puis ajoute la moitié du voisin de droite du %1. Ne garde pas le reste. Écris le résultat.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Comme %1 est impair, dis cinq, puis ajoute la moitié du voisin de droite du %1. Ne garde pas le reste. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Dis simplement la moitié du chiffre tout à gauche. Ne garde pas le reste. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Dis le chiffre. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Dis le chiffre. Comme %1 est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Dis le chiffre. Ajoute la moitié de son voisin de droite. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Dis le chiffre. Comme %1 est impair, ajoute CINQ, puis ajoute la MOITIÉ du voisin de droite du %1. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Dis simplement la MOITIÉ du chiffre tout à gauche. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Double le chiffre. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Double le chiffre. Comme %1 est impair, ajoute cinq. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Double le chiffre. Ajoute la moitié de son voisin de droite. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Double le chiffre. Comme %1 est impair, ajoute cinq. Ajoute la moitié du voisin de droite du %1. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Dis simplement la moitié du chiffre tout à gauche. Ne garde pas le reste. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Soustrais %1 de DIX. Double le résultat. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Soustrais %1 de NEUF. Double le résultat. Ajoute le voisin de droite du %1. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Diminue simplement le chiffre tout à gauche de DEUX. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Soustrais %1 de DIX. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Soustrais %1 de NEUF. Ajoute le voisin de droite du %1. Pense à la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Tu as maintenant dépassé le chiffre tout à gauche. Dis le chiffre tout à gauche. Diminue-le de UN. Pense à la retenue. Écris le résultat.</translation>
    </message>
</context>
<context>
    <name>Hearing</name>
    <message>
        <source>units</source>
        <translation>unités</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>dizaines</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centaines</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>milliers</translation>
    </message>
    <message>
        <source>ten-thousands</source>
        <translation>dizaines de mille</translation>
    </message>
    <message>
        <source>hundred-thousands</source>
        <translation>centaines de mille</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millions</translation>
    </message>
    <message>
        <source>ten-millions</source>
        <translation>dizaines de millions</translation>
    </message>
    <message>
        <source>hundred-millions</source>
        <translation>centaines de millions</translation>
    </message>
    <message>
        <source>%1 column: multiplicand digit %2.</source>
        <translation>Colonne des %1 : chiffre %2 du multiplicande.</translation>
    </message>
    <message>
        <source>%1 column: multiplicand digit %2, neighbor %3.</source>
        <translation>Colonne des %1 : chiffre %2 du multiplicande, voisin de droite %3.</translation>
    </message>
    <message>
        <source>%1 column, past the multiplicand: neighbor %2.</source>
        <translation>Colonne des %1, à gauche du multiplicande : voisin de droite %2.</translation>
    </message>
    <message>
        <source>Carried tens: %1.</source>
        <translation>Retenue : %1.</translation>
    </message>
    <message>
        <source>No carried tens.</source>
        <translation>Pas de retenue.</translation>
    </message>
    <message>
        <source>Ring around the multiplicand's %1 digit</source>
        <translation>Cercle autour du chiffre des %1 du multiplicande</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>%1 is not right.</source>
        <translation>%1 n'est pas juste.</translation>
    </message>
    <message>
        <source>%1 times %2.</source>
        <translation>%1 fois %2.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message numerus="yes">
        <source>%n exercise(s) wait to be sent to the class's server.</source>
        <translation><numerusform>%n exercice attend d'être envoyé au serveur de la classe.</numerusform><numerusform>%n exercices attendent d'être envoyés au serveur de la classe.</numerusform></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane Brenvola Multiplication</source>
        <translation>Multiplication Corvane Brenvola</translation>
    </message>
    <message>
        <source>Sets a new exercise on the work sheet</source>
        <translation>Pose un nouvel exercice sur la feuille de calcul</translation>
    </message>
    <message>
        <source>Leaves the exercise in hand and empties the work sheet</source>
        <translation>Quitte l'exercice en cours et efface la feuille de calcul</translation>
    </message>
    <message>
        <source>Sets more exercises with the rules and columns you get wrong</source>
        <translation>Pose plus d'exercices avec les règles et les colonnes que tu rates</translation>
    </message>
    <message>
        <source>Writes this session's exercises to a file you choose</source>
        <translation>Écrit les exercices de cette séance dans un fichier que tu choisis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shows the whole product to the right of the product cells</source>
        <translation>Affiche le produit entier à droite des cases du produit</translation>
    </message>
    <message>
        <source>Shows a sentence on how to get the digit of the current column</source>
        <translation>Affiche une phrase qui explique comment trouver le chiffre de la colonne en cours</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Page de l'histoire</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Page de calcul</translation>
    </message>
    <message>
        <source>About page</source>
        <translation>Page À propos</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d'aide</translation>
    </message>
    <message>
        <source>Progress page</source>
        <translation>Page des progrès</translation>
    </message>
    <message>
        <source>A slate with a worked multiplication</source>
        <translation>Une ardoise avec une multiplication résolue</translation>
    </message>
    <message>
        <source>Brenvola Multiplication</source>
        <translation>Multiplication Brenvola</translation>
    </message>
    <message>
        <source>The story of the Brenvola system</source>
        <translation>L'histoire du système Brenvola</translation>
    </message>
    <message>
        <source>Divider between step guide and rule</source>
        <translation>Séparateur entre le guide pas à pas et la règle</translation>
    </message>
    <message>
        <source>MemoGuideMe</source>
        <translation>MemoGuideMe</translation>
    </message>
    <message>
        <source>Step guide</source>
        <translation>Guide pas à pas</translation>
    </message>
    <message>
        <source>How to get the digit of the current product column</source>
        <translation>Comment trouver le chiffre de la colonne du produit en cours</translation>
    </message>
    <message>
        <source>MemoAlgorithm</source>
        <translation>MemoAlgorithm</translation>
    </message>
    <message>
        <source>Rule for the multiplier</source>
        <translation>Règle du multiplicateur</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Multiplicande</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Ring around the digit of this step</source>
        <translation>Cercle autour du chiffre de cette étape</translation>
    </message>
    <message>
        <source>Multiplicand, thousands digit</source>
        <translation>Multiplicande, chiffre des milliers</translation>
    </message>
    <message>
        <source>Multiplicand, hundreds digit</source>
        <translation>Multiplicande, chiffre des centaines</translation>
    </message>
    <message>
        <source>Multiplicand, tens digit</source>
        <translation>Multiplicande, chiffre des dizaines</translation>
    </message>
    <message>
        <source>Multiplicand, units digit</source>
        <translation>Multiplicande, chiffre des unités</translation>
    </message>
    <message>
        <source>Multiplier digit</source>
        <translation>Chiffre du multiplicateur</translation>
    </message>
    <message>
        <source>showanswer</source>
        <translation>showanswer</translation>
    </message>
    <message>
        <source>Digits written in chalk</source>
        <translation>Chiffres écrits à la craie</translation>
    </message>
    <message>
        <source>"%1" is an invalid integer</source>
        <translation>« %1 » n'est pas un nombre entier.</translation>
    </message>
    <message>
        <source>This product has more digits than the work sheet can hold; please use a one-digit multiplier.</source>
        <translation>Ce produit a trop de chiffres pour tenir sur la feuille. Utilise un multiplicateur d'un seul chiffre, s'il te plaît.</translation>
    </message>
    <message>
        <source>The multiplier must be a digit from 0 to 9.</source>
        <translation>Le multiplicateur doit être un chiffre de 0 à 9.</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Très bien !</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Enregistrer mes progrès</translation>
    </message>
    <message>
        <source>progress.csv</source>
        <translation>progres.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The progress could not be saved in %1; please choose another place.</source>
        <translation>Les progrès n'ont pas pu être enregistrés dans %1 ; choisis un autre endroit, s'il te plaît.</translation>
    </message>
    <message>
        <source>Tens carried from the units column</source>
        <translation>Retenue de la colonne des unités</translation>
    </message>
    <message>
        <source>Tens carried from the tens column</source>
        <translation>Retenue de la colonne des dizaines</translation>
    </message>
    <message>
        <source>Tens carried from the hundreds column</source>
        <translation>Retenue de la colonne des centaines</translation>
    </message>
    <message>
        <source>Tens carried from the thousands column</source>
        <translation>Retenue de la colonne des milliers</translation>
    </message>
    <message>
        <source>Tens carried from the ten-thousands column</source>
        <translation>Retenue de la colonne des dizaines de mille</translation>
    </message>
    <message>
        <source>Product, units digit</source>
        <translation>Produit, chiffre des unités</translation>
    </message>
    <message>
        <source>Product, tens digit</source>
        <translation>Produit, chiffre des dizaines</translation>
    </message>
    <message>
        <source>Product, hundreds digit</source>
        <translation>Produit, chiffre des centaines</translation>
    </message>
    <message>
        <source>Product, thousands digit</source>
        <translation>Produit, chiffre des milliers</translation>
    </message>
    <message>
        <source>Product, ten-thousands digit</source>
        <translation>Produit, chiffre des dizaines de mille</translation>
    </message>
    <message>
        <source>Product, hundred-thousands digit</source>
        <translation>Produit, chiffre des centaines de mille</translation>
    </message>
    <message>
        <source>Product, millions digit</source>
        <translation>Produit, chiffre des millions</translation>
    </message>
    <message>
        <source>Product, ten-millions digit</source>
        <translation>Produit, chiffre des dizaines de millions</translation>
    </message>
    <message>
        <source>Product, hundred-millions digit</source>
        <translation>Produit, chiffre des centaines de millions</translation>
    </message>
    <message>
        <source>Answer: the whole product</source>
        <translation>Réponse : le produit entier</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Histoire</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>&amp;Calcul</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;New Exercise</source>
        <translation>&amp;Nouvel exercice</translation>
    </message>
    <message>
        <source>&amp;Clear Sheet</source>
        <translation>&amp;Effacer la feuille</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>&amp;Chiffres</translation>
    </message>
    <message>
        <source>&amp;1 Digit</source>
        <translation>&amp;1 chiffre</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 chiffres</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 chiffres</translation>
    </message>
    <message>
        <source>&amp;4 Digits</source>
        <translation>&amp;4 chiffres</translation>
    </message>
    <message>
        <source>&amp;Multipliers</source>
        <translation>&amp;Multiplicateurs</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;0, 1 and 2</source>
        <translation>&amp;0, 1 et 2</translation>
    </message>
    <message>
        <source>&amp;5, 6 and 7</source>
        <translation>&amp;5, 6 et 7</translation>
    </message>
    <message>
        <source>&amp;3 and 4</source>
        <translation>&amp;3 et 4</translation>
    </message>
    <message>
        <source>&amp;8 and 9</source>
        <translation>&amp;8 et 9</translation>
    </message>
    <message>
        <source>&amp;What I Get Wrong</source>
        <translation>&amp;Ce que je rate</translation>
    </message>
    <message>
        <source>P&amp;rogress</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>&amp;Save Progress...</source>
        <translation>En&amp;registrer mes progrès...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>&amp;Voir la réponse</translation>
    </message>
    <message>
        <source>&amp;Guide Me</source>
        <translation>&amp;Guide-moi</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Écris un nom, s'il te plaît.</translation>
    </message>
    <message>
        <source>%1 is a pupil here already; please choose another name.</source>
        <translation>%1 est déjà là ; choisis un autre nom, s'il te plaît.</translation>
    </message>
    <message>
        <source>New Pupil</source>
        <translation>Nouvel élève</translation>
    </message>
    <message>
        <source>The new pupil's name:</source>
        <translation>Nom du nouvel élève :</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Renommer l'élève</translation>
    </message>
    <message>
        <source>The pupil's new name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Forget %1? Every exercise of %1 is deleted from this computer.</source>
        <translation>Oublier %1 ? Tous les exercices de %1 seront effacés de cet ordinateur.</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Élè&amp;ve</translation>
    </message>
    <message>
        <source>&amp;New Pupil...</source>
        <translation>&amp;Nouvel élève...</translation>
    </message>
    <message>
        <source>&amp;Rename Pupil...</source>
        <translation>&amp;Renommer l'élève...</translation>
    </message>
    <message>
        <source>&amp;Forget This Pupil...</source>
        <translation>&amp;Oublier cet élève...</translation>
    </message>
    <message>
        <source>Deletes every exercise of this pupil from this computer</source>
        <translation>Efface tous les exercices de cet élève de cet ordinateur</translation>
    </message>
    <message>
        <source>Show Answer is off.</source>
        <translation>Voir la réponse est désactivé.</translation>
    </message>
    <message>
        <source>Show Answer is on: %1.</source>
        <translation>Voir la réponse est activé : %1.</translation>
    </message>
    <message>
        <source>Show Answer is on.</source>
        <translation>Voir la réponse est activé.</translation>
    </message>
    <message>
        <source>Your exercises of earlier days cannot be read just now, so nothing was saved; please try again later.</source>
        <translation>Tes exercices des jours précédents ne peuvent pas être lus pour le moment, rien n'a donc été enregistré ; réessaie plus tard.</translation>
    </message>
    <message>
        <source>Your exercise from last time: %1 times %2.</source>
        <translation>Ton exercice de la dernière fois : %1 fois %2.</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>The Story of the Brenvola System.</source>
        <translation>L'histoire du système Brenvola.</translation>
    </message>
    <message>
        <source>This is the story of a man called Brenvola, who found
a new way to multiply. With his way you do not need
the times tables at all. You use a few small rules
instead, and you write down the answer one digit at
a time. Brenvola found his rules in a very hard place,
as you will see.</source>
        <translation>Voici l'histoire d'un homme appelé Brenvola, qui a trouvé une nouvelle façon de multiplier. Avec sa méthode, tu n'as pas du tout besoin des tables de multiplication. À la place, tu utilises quelques petites règles, et tu écris la réponse un chiffre après l'autre. Brenvola a trouvé ses règles dans un lieu très dur, comme tu vas le voir.</translation>
    </message>
    <message>
        <source>Brenvola was born long ago, in a small town far
away. As a boy he loved numbers more than
anything else. He counted the steps to school, the
birds on the roof and the stars in the sky, and he
kept asking himself whether there might be a
quicker way to do sums. When he grew up, numbers
stayed his best friends.</source>
        <translation>Brenvola est né il y a très longtemps, dans une petite ville lointaine. Petit garçon, il aimait les nombres plus que tout. Il comptait les pas jusqu'à l'école, les oiseaux sur le toit et les étoiles dans le ciel, et il se demandait sans cesse s'il n'existait pas une façon plus rapide de calculer. Quand il est devenu grand, les nombres sont restés ses meilleurs amis.</translation>
    </message>
    <message>
        <source>Then dark times came to his country. Brenvola was
taken away from his home and his family and locked
up in a prison, although he had done nothing wrong.
He stayed there for several years. The prison was
cold, the food was poor and the days were long and
sad. Many people lost all hope in such a place.</source>
        <translation>Puis des temps sombres sont arrivés dans son pays. Brenvola a été arraché à sa maison et à sa famille, et on l'a enfermé en prison, alors qu'il n'avait rien fait de mal. Il y est resté plusieurs années. La prison était froide, la nourriture était mauvaise, et les jours étaient longs et tristes. Dans un tel endroit, beaucoup de gens perdaient tout espoir.</translation>
    </message>
    <message>
        <source>Brenvola did not give up. To keep his mind busy, he
played with numbers in his head. He had no books
and no pencil, so he kept everything in his memory.
Day after day he looked at what happens when a
number is multiplied by 2, by 3, and so on up to 9,
and slowly he found patterns that nobody had
shown him. Every pattern gave him new hope.</source>
        <translation>Brenvola n'a pas abandonné. Pour occuper son esprit, il jouait avec les nombres dans sa tête. Il n'avait ni livres ni crayon, alors il gardait tout dans sa mémoire. Jour après jour, il regardait ce qui se passe quand on multiplie un nombre par 2, par 3, et ainsi de suite jusqu'à 9, et peu à peu il a découvert des régularités que personne ne lui avait montrées. Chaque régularité lui donnait un nouvel espoir.</translation>
    </message>
    <message>
        <source>Out of these patterns he made his rules. Each digit
you multiply by has its own short rule, built from a
few mini-rules: take the number, double it, subtract
it from ten or nine, add half of the neighbor, add five
if the number is odd, and carry the tens. With them
you find every digit of the answer without the times
tables, working from right to left.</source>
        <translation>Avec ces régularités, il a fabriqué ses règles. Chaque chiffre par lequel tu multiplies a sa propre petite règle, faite de quelques mini-règles : prendre le chiffre, le doubler, le soustraire de dix ou de neuf, ajouter la moitié de son voisin de droite, ajouter cinq si le chiffre est impair, et retenir les dizaines. Grâce à elles, tu trouves chaque chiffre de la réponse sans les tables de multiplication, en allant de droite à gauche.</translation>
    </message>
    <message>
        <source>At last Brenvola was set free. He was tired and
weak, but he had kept his treasure: the rules in his
head. He wrote them down and showed them to
teachers and children, who were surprised how fast
even young pupils could multiply with them.</source>
        <translation>Enfin, Brenvola a été libéré. Il était fatigué et faible, mais il avait gardé son trésor : les règles dans sa tête. Il les a écrites et les a montrées à des maîtres, à des maîtresses et à des enfants, qui ont été surpris de voir à quelle vitesse même de jeunes élèves pouvaient multiplier avec elles.</translation>
    </message>
    <message>
        <source>Later a mathematical institute was opened where
his method was taught to children and grown-ups.
Pupils who had found arithmetic difficult learned
that they could do it, and do it fast. Many of them
began to enjoy numbers for the first time, and soon
the method was known in many places.</source>
        <translation>Plus tard, on a ouvert un institut de mathématiques où l'on enseignait sa méthode aux enfants et aux adultes. Des élèves qui trouvaient le calcul difficile ont découvert qu'ils en étaient capables, et même rapidement. Beaucoup d'entre eux ont commencé à aimer les nombres pour la première fois, et bientôt la méthode a été connue dans de nombreux endroits.</translation>
    </message>
    <message>
        <source>The story of Brenvola shows that a hard time does
not have to stop you. Patience and the will to keep
trying can turn even a bad situation into something
good. Remember this the next time a problem looks
too hard for you.</source>
        <translation>L'histoire de Brenvola montre qu'une période difficile ne doit pas forcément t'arrêter. La patience et la volonté de continuer à essayer peuvent transformer même une mauvaise situation en quelque chose de bon. Souviens-t'en la prochaine fois qu'un problème te semblera trop difficile.</translation>
    </message>
    <message>
        <source>The story told here comes from a book about the
Brenvola system, written by people who learned the
method and passed it on. You can find books about
the method in your school library or in a public
library. Ask your teacher or the librarian to help you.</source>
        <translation>L'histoire racontée ici vient d'un livre sur le système Brenvola, écrit par des personnes qui ont appris la méthode et l'ont transmise. Tu peux trouver des livres sur la méthode à la bibliothèque de ton école ou dans une bibliothèque publique. Demande à ta maîtresse, à ton maître ou au bibliothécaire de t'aider.</translation>
    </message>
    <message>
        <source>Please note: this program teaches only the basic
multiplication algorithms of the Brenvola system.
The whole system is much larger, and once you know
these rules well, there is a lot more to discover.
Have fun!</source>
        <translation>Attention : ce programme n'enseigne que les méthodes de base du système Brenvola pour multiplier. Le système complet est bien plus grand, et quand tu connaîtras bien ces règles, il te restera beaucoup de choses à découvrir. Amuse-toi bien !</translation>
    </message>
    <message>
        <source>Brenvola Arithmetic</source>
        <translation>Calculer avec la méthode Brenvola</translation>
    </message>
    <message>
        <source>The Brenvola system is another way to multiply, without the
multiplication tables. The tables are results that you have
memorized. The Brenvola system is a combination of memorized
mini-rules, and the mini-rules give you the results.</source>
        <translation>Le système Brenvola est une autre façon de multiplier, sans les tables de multiplication. Les tables sont des résultats que tu as appris par cœur. Le système Brenvola est une combinaison de mini-règles apprises par cœur, et ce sont les mini-règles qui te donnent les résultats.</translation>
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
        <translation>Voici, en bref, les mini-règles :
Regarde le chiffre.
Prends le chiffre.
Double le chiffre.
Si le chiffre est impair, ajoute cinq.
Ajoute la moitié de son voisin de droite, toujours sans le reste.
Ajoute son voisin de droite entier.
Soustrais le chiffre de dix.
Soustrais le chiffre de neuf.
Double le résultat.
Soustrais un ou deux du chiffre tout à gauche.
Soustrais un ou deux de la moitié du chiffre tout à gauche.
La méthode de calcul de chaque multiplicateur combine certaines d'entre elles.</translation>
    </message>
    <message>
        <source>The rules come in four groups of similar rules:
0, 1 and 2 are the simplest. You already know them.
5, 6 and 7 are the next simplest.
3 and 4 are similar to 8 and 9.
8 and 9 form the last group.
Look for the similarities between the rules of a group;
they make the rules easier to remember.</source>
        <translation>Les règles forment quatre groupes de règles semblables :
0, 1 et 2 sont les plus simples. Tu les connais déjà.
Ensuite, les plus simples sont 5, 6 et 7.
3 et 4 ressemblent à 8 et 9.
8 et 9 forment le dernier groupe.
Cherche ce qui se ressemble entre les règles d'un groupe ; cela t'aide à retenir les règles.</translation>
    </message>
    <message>
        <source>How does it work? 
Why do the mini-rules give the right answer? The reasons come
from algebra. When you learn algebra, you will be able to see
why every rule works.</source>
        <translation>Comment ça marche ? 
Pourquoi les mini-règles donnent-elles la bonne réponse ? Les raisons viennent de l'algèbre. Quand tu apprendras l'algèbre, tu pourras voir pourquoi chaque règle fonctionne.</translation>
    </message>
    <message>
        <source>The Story Page tells the history of Brenvola, who invented
the method. His history can inspire you to persevere.</source>
        <translation>La page de l'histoire raconte la vie de Brenvola, qui a inventé la méthode. Son histoire peut te donner le courage de persévérer.</translation>
    </message>
    <message>
        <source>The Work Page presents a multiplication problem to practice.
Click on Work Page in the menu to open it.</source>
        <translation>La page de calcul te propose une multiplication pour t'entraîner.
Clique sur « Calcul » dans le menu pour l'ouvrir.</translation>
    </message>
    <message>
        <source>Enter a single digit Multiplier.
We recommend that you start with 5.
The rule for five is an easy one to begin with.
Try this order for ease of learning: 5,6,7,8,9,3,4. 
You already know the rules for 1 and 2.</source>
        <translation>Tape un multiplicateur d'un seul chiffre.
Nous te conseillons de commencer par 5.
La règle pour multiplier par 5 est facile pour débuter.
Pour apprendre plus facilement, essaie cet ordre : 5,6,7,8,9,3,4. 
Tu connais déjà les règles pour 1 et 2.</translation>
    </message>
    <message>
        <source>The cursor will be placed in the Product fields. 
Read the rules for your multiplier.
Follow the advice given below the product.
Practice each rule until you know it as well as the times table.</source>
        <translation>Le curseur sera placé dans les cases du produit. 
Lis les règles de ton multiplicateur.
Suis les conseils donnés sous le produit.
Entraîne-toi à chaque règle jusqu'à la connaître aussi bien que les tables de multiplication.</translation>
    </message>
    <message>
        <source>Incorrect answers are not accepted. If the number you type into the product field does not appear, it is not correct. 
Read the rules and guidelines again.
This is the quick start guide to the program.</source>
        <translation>Les réponses fausses ne sont pas acceptées. Si le chiffre que tu tapes dans une case du produit n'apparaît pas, c'est qu'il n'est pas juste. 
Relis les règles et les conseils.
Voilà le guide de démarrage rapide du programme.</translation>
    </message>
    <message>
        <source>Help/ Guide Me
The step by step guidance gives you advice on each step.
You will find it in the box just below the product fields.</source>
        <translation>Aide/ Guide-moi
Le guide pas à pas te donne un conseil à chaque étape.
Tu le trouveras dans le cadre juste sous les cases du produit.</translation>
    </message>
    <message>
        <source>Help/ Show Answer 
Checking it displays the product to the right of the
product fields.
You may check it while you are working.
Click on it again to uncheck it and remove the answer.</source>
        <translation>Aide/ Voir la réponse 
Si tu coches cette option, le produit s'affiche à droite des cases du produit.
Tu peux la cocher pendant que tu travailles.
Clique encore dessus pour la décocher et cacher la réponse.</translation>
    </message>
    <message>
        <source>Practice/ Clear Sheet
Press Esc on the work page to leave an exercise and start again.</source>
        <translation>Entraînement/ Effacer la feuille
Appuie sur Échap dans la page de calcul pour quitter un exercice et recommencer.</translation>
    </message>
    <message>
        <source>Brenvola Multiplication %1</source>
        <translation>Multiplication Brenvola %1</translation>
    </message>
    <message>
        <source>Free software (GNU GPL v3+)</source>
        <translation>Logiciel libre (GNU GPL v3+)</translation>
    </message>
    <message>
        <source>Saves only when you ask</source>
        <translation>N'enregistre que sur demande</translation>
    </message>
    <message>
        <source>Found a mistake or a problem?</source>
        <translation>Une erreur ou un problème ?</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Dis-le à ta maîtresse ou à ton maître.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Multiply without the tables!</source>
        <translation>Multiplie sans les tables !</translation>
    </message>
    <message>
        <source>Free software for every classroom</source>
        <translation>Un logiciel libre pour chaque classe</translation>
    </message>
    <message>
        <source>GNU GPL version 3 or later</source>
        <translation>GNU GPL version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Brenvola Multiplication %1 is free software: you may share it and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Multiplication Brenvola %1 est un logiciel libre : tu peux le partager et le modifier selon la GNU General Public License, version 3 ou ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Found a problem? Tell your teacher,</source>
        <translation>Un problème ? Parles-en en classe,</translation>
    </message>
    <message>
        <source>or report it where you got the program.</source>
        <translation>ou signale-le là où tu as eu le programme.</translation>
    </message>
    <message>
        <source>View/ Zoom In, Zoom Out, Actual Size
Zoom In (Ctrl and +) makes the pages larger, up to three times their size.
Zoom Out (Ctrl and -) makes them smaller again.
Actual Size (Ctrl and 0) brings back the size they were made for.
The work page is never smaller than the zoom you choose. In a larger window it grows further, until it fills the window.
The program remembers the zoom for the next time.</source>
        <translation>Affichage/ Zoom avant, Zoom arrière, Taille réelle
Zoom avant (Ctrl et +) agrandit les pages, jusqu'à trois fois leur taille.
Zoom arrière (Ctrl et -) les rapetisse à nouveau.
Taille réelle (Ctrl et 0) leur rend la taille pour laquelle elles ont été faites.
La page de calcul n'est jamais plus petite que le zoom choisi. Dans une fenêtre plus grande, elle grandit encore jusqu'à remplir la fenêtre.
Le programme retient le zoom pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Enter a Multiplicand.
It can have up to four digits. 
We recommend that you start with a simple number,
like 2222 or 3333.</source>
        <translation>Tape un multiplicande.
Il peut avoir jusqu'à quatre chiffres. 
Nous te conseillons de commencer par un nombre simple, comme 2222 ou 3333.</translation>
    </message>
    <message>
        <source>Which number is which?
The first number of the multiplicand is its units digit, on the right: start there and work from right to left.
The neighbor of a digit is the digit to its right; the first number has none.
The last number, or left-hand number, is the digit furthest to the left.</source>
        <translation>Quel chiffre est lequel ?
Le premier chiffre du multiplicande est le chiffre des unités, tout à droite : tu commences par lui et tu avances de droite à gauche.
Le voisin d'un chiffre est le chiffre juste à sa droite ; le premier chiffre n'a pas de voisin.
Le dernier chiffre est le chiffre tout à gauche.</translation>
    </message>
    <message>
        <source>When the product is complete, the tutor says "Very Good!" and empties the sheet, with the cursor in the multiplicand for your next problem.</source>
        <translation>Quand le produit est complet, le programme dit « Très bien ! » et efface la feuille. Le curseur t'attend alors dans le multiplicande pour ton prochain calcul.</translation>
    </message>
    <message>
        <source>To practice one rule on many numbers, enter a new multiplicand and the same multiplier each time, or let the tutor set exercises for a group of rules under Practice/ Multipliers.</source>
        <translation>Pour t'entraîner à une règle sur beaucoup de nombres, tape chaque fois un nouveau multiplicande et le même multiplicateur, ou laisse le programme te poser des exercices sur un groupe de règles dans Entraînement/ Multiplicateurs.</translation>
    </message>
    <message>
        <source>The Rule
The whole rule for your multiplier is always shown, below the step guide.</source>
        <translation>La règle
La règle complète de ton multiplicateur est toujours affichée sous le guide pas à pas.</translation>
    </message>
    <message>
        <source>Help/ Language
Choose the language of the tutor. The exercise in hand stays as it is.</source>
        <translation>Aide/ Langue
Choisis la langue du programme. L'exercice en cours reste tel quel.</translation>
    </message>
    <message>
        <source>Practice/ New Exercise
The tutor sets an exercise for you and puts the cursor in the product.
Choose how many digits the multiplicand has under Practice/ Digits, and which multipliers you practise under Practice/ Multipliers.
When you have solved one, the next one comes at once.</source>
        <translation>Entraînement/ Nouvel exercice
Le programme te pose un exercice et place le curseur dans le produit.
Choisis le nombre de chiffres du multiplicande dans Entraînement/ Chiffres, et les multiplicateurs à travailler dans Entraînement/ Multiplicateurs.
Quand tu en as résolu un, le suivant arrive tout de suite.</translation>
    </message>
    <message>
        <source>The keyboard
F10 opens the menu bar; the arrow keys move in it, Return chooses and Esc closes it.
TAB moves between the cells of the work page.
Alt with the underlined letter of a menu opens it.</source>
        <translation>Le clavier
F10 ouvre la barre de menus : les touches fléchées permettent de s'y déplacer, Entrée choisit et Échap la referme.
La touche TAB passe d'une case à l'autre sur la page de calcul.
Alt avec la lettre soulignée d'un menu ouvre ce menu.</translation>
    </message>
    <message>
        <source>This program shows pupils another way to multiply, without the times tables, one digit at a time. Why the method works can be understood through Algebra.</source>
        <translation>Ce programme montre aux élèves une autre façon de multiplier, sans les tables, chiffre après chiffre. L'algèbre permet de comprendre pourquoi la méthode marche.</translation>
    </message>
    <message>
        <source>Works offline; your work stays here</source>
        <translation>Sans Internet, tout reste ici</translation>
    </message>
    <message>
        <source>It needs no network. It keeps your name and your exercises on this computer, so that it knows what you have learned; nothing leaves the computer unless you save your progress.</source>
        <translation>Il n'a pas besoin d'Internet. Il garde ton nom et tes exercices sur cet ordinateur pour savoir ce que tu as appris ; rien ne quitte l'ordinateur, sauf si tu enregistres tes progrès.</translation>
    </message>
    <message>
        <source>Practice/ Multipliers/ What I Get Wrong
The tutor remembers from day to day which rules you know well and which you still get wrong, and sets more exercises with the rules you have not learned yet.
A rule you know well comes back now and then, after a day, a few days, then weeks, so that you keep it; an exercise you slipped on comes back a few exercises later with new numbers.</source>
        <translation>Entraînement/ Multiplicateurs/ Ce que je rate
Le programme retient d'un jour à l'autre les règles que tu connais bien et celles où tu te trompes encore, et pose plus d'exercices avec les règles que tu n'as pas encore apprises.
Une règle que tu connais bien revient de temps en temps, après un jour, quelques jours, puis des semaines, pour que tu la gardes ; un exercice où tu t'es trompé revient quelques exercices plus tard avec d'autres nombres.</translation>
    </message>
    <message>
        <source>Practice/ Progress
Shows how many exercises you solved today and on all days, which rules you have mastered, and how much you practised each day.
Practice/ Save Progress... writes all your exercises to a file for your teacher.
The file has a line for each exercise you solved: your name, when, the numbers, the seconds it took, the wrong tries and their columns, and whether the answer was shown. A spreadsheet opens it.</source>
        <translation>Entraînement/ Progrès
Montre combien d'exercices tu as résolus aujourd'hui et depuis le début, quelles règles tu maîtrises et combien tu t'es entraîné chaque jour.
Entraînement/ Enregistrer mes progrès... écrit tous tes exercices dans un fichier pour ta maîtresse ou ton maître.
Le fichier a une ligne pour chaque exercice résolu : ton nom, quand, les nombres, les secondes qu'il t'a fallu, les essais ratés et leurs colonnes, et si la réponse était affichée. Un tableur l'ouvre.</translation>
    </message>
    <message>
        <source>Your work is kept for your class</source>
        <translation>Ton travail est gardé pour ta classe</translation>
    </message>
    <message>
        <source>It keeps your name and your exercises on this computer and on your class's server, so that it knows what you have learned and your teacher sees it.</source>
        <translation>Il garde ton nom et tes exercices sur cet ordinateur et sur le serveur de ta classe, pour savoir ce que tu as appris et pour que ton enseignant le voie.</translation>
    </message>
</context>
<context>
    <name>ProgressFile</name>
    <message>
        <source>time</source>
        <translation>date et heure</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>multiplicande</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicateur</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produit</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>wrong tries</source>
        <translation>essais ratés</translation>
    </message>
    <message>
        <source>wrong columns</source>
        <translation>colonnes ratées</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>réponse affichée</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>pupil</source>
        <translation>élève</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>First step</source>
        <translation>Première étape</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Étapes du milieu</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Dernière étape</translation>
    </message>
    <message>
        <source>One digit</source>
        <translation>Un chiffre</translation>
    </message>
    <message>
        <source>The last exercises</source>
        <translation>Les derniers exercices</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Exercises solved: %1</source>
        <translation>Exercices résolus : %1</translation>
    </message>
    <message>
        <source>Product digits right the first time: %1 of %2</source>
        <translation>Chiffres du produit justes du premier coup : %1 sur %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Wrong
tries</source>
        <translation>Essais
ratés</translation>
    </message>
    <message>
        <source>In
columns</source>
        <translation>Colonnes
ratées</translation>
    </message>
    <message>
        <source>Answer
shown</source>
        <translation>Réponse
affichée</translation>
    </message>
    <message numerus="yes">
        <source>Typical time per exercise: %n second(s)</source>
        <translation><numerusform>Temps habituel pour un exercice : %n seconde</numerusform><numerusform>Temps habituel pour un exercice : %n secondes</numerusform></translation>
    </message>
    <message>
        <source>Typical time per exercise: none yet</source>
        <translation>Temps habituel pour un exercice : pas encore</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>What you have mastered, by multiplier and step</source>
        <translation>Ce que tu maîtrises, par multiplicateur et par étape</translation>
    </message>
    <message>
        <source>× %1</source>
        <translation>× %1</translation>
    </message>
    <message>
        <source>This session: right the first time, by multiplier</source>
        <translation>Cette séance : juste du premier coup, par multiplicateur</translation>
    </message>
    <message>
        <source>This session: right the first time, by step</source>
        <translation>Cette séance : juste du premier coup, par étape</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette séance</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: never in an exercise</source>
        <translation>%1 : n'arrive dans aucun exercice</translation>
    </message>
    <message>
        <source>%1: not tried yet</source>
        <translation>%1 : pas encore essayé</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2% learned, mastered</source>
        <translation>%1 : appris à %2 %, maîtrisé</translation>
    </message>
    <message>
        <source>%1: %2% learned</source>
        <translation>%1 : appris à %2 %</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>a day in the list</comment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Exercises solved each day, the last %1 days</source>
        <translation>Exercices résolus chaque jour, ces %1 derniers jours</translation>
    </message>
    <message>
        <source>First
step</source>
        <translation>Première
étape</translation>
    </message>
    <message>
        <source>Middle
steps</source>
        <translation>Étapes
du milieu</translation>
    </message>
    <message>
        <source>Last
step</source>
        <translation>Dernière
étape</translation>
    </message>
    <message>
        <source>One
digit</source>
        <translation>Un
chiffre</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>a day of another year</comment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>RateChart</name>
    <message>
        <source>%1: no digits yet</source>
        <translation>%1 : pas encore de chiffres</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right the first time</source>
        <translation>%1 : %2 sur %3 justes du premier coup</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Your exercises cannot be kept on this computer just now; they are kept until the tutor closes.</source>
        <translation>Tes exercices ne peuvent pas être enregistrés sur cet ordinateur pour le moment ; ils sont gardés jusqu'à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Your record was written by a newer version of the tutor; it is kept in %1, and a new record begins.</source>
        <translation>Ton carnet a été écrit par une version plus récente du programme ; il est gardé dans %1, et un nouveau carnet commence.</translation>
    </message>
    <message>
        <source>Your record was damaged; it is kept in %1, and a new record begins.</source>
        <translation>Ton carnet était abîmé ; il est gardé dans %1, et un nouveau carnet commence.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First step:</source>
        <translation>Première étape :</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Étapes du milieu :</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Dernière étape :</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Fais de même avec le chiffre tout à gauche.</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Pour multiplier par 0 :</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>Zéro fois n'importe quel nombre donne zéro !</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Pour multiplier par 1 :</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>Recopie simplement le nombre sans le changer !</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Pour multiplier par 2 :</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add "carried tens". Write down the result.</source>
        <translation>Ajoute chaque chiffre du multiplicande à lui-même. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Pour multiplier par 3 :</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Soustrais de DIX le chiffre des unités du multiplicande (tout à droite). Double le résultat. Si ce chiffre est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add "carried tens". Write down the result.</source>
        <translation>Prends la MOITIÉ du chiffre tout à gauche, sans le reste, et diminue-la de DEUX. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Pour multiplier par 4 :</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Soustrais de DIX le chiffre des unités du multiplicande (tout à droite). Si ce chiffre est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Soustrais de NEUF chaque chiffre. Ajoute la MOITIÉ de son voisin de droite, sans le reste. Si le chiffre de départ est impair, ajoute CINQ. Fais de même avec le chiffre tout à gauche. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add "carried tens". Write down the result.</source>
        <translation>Prends la MOITIÉ du chiffre tout à gauche, sans le reste, et soustrais UN. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Pour multiplier par 5 :</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>REGARDE simplement le chiffre pour voir s'il est impair ou pair.</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Si le chiffre est pair, dis ZÉRO ; mais s'il est impair, dis CINQ.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Ajoute la MOITIÉ de son voisin de droite, sans le reste. Écris le résultat.</translation>
    </message>
    <message>
        <source>Interestingly, there will never be "carried tens" in this rule.</source>
        <translation>Chose curieuse : avec cette règle, il n'y a jamais de « retenue ».</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Pour multiplier par 6 :</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor.</source>
        <translation>Prends tour à tour chaque chiffre du multiplicande, de droite à gauche. Ajoute la MOITIÉ de son voisin de droite, sans le reste.</translation>
    </message>
    <message>
        <source>If the original number is Odd, add FIVE. Add "carried tens". Write down the result.</source>
        <translation>Si le chiffre de départ est impair, ajoute CINQ. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Pour multiplier par 7 :</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Prends tour à tour chaque chiffre du multiplicande, de droite à gauche.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add "carried tens". Write down the result.</source>
        <translation>Double-le. Ajoute la MOITIÉ de son voisin de droite, sans le reste. Si le chiffre de départ est impair, ajoute CINQ. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Pour multiplier par 8 :</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Soustrais de DIX le chiffre des unités du multiplicande (tout à droite). Double le résultat. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add "carried tens". Write down the result.</source>
        <translation>Soustrais de NEUF chaque chiffre suivant. Double le résultat. Ajoute son voisin de droite ENTIER. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add "carried tens". Write down the result.</source>
        <translation>Prends le chiffre tout à gauche et diminue-le de DEUX. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Pour multiplier par 9 :</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Soustrais de DIX le chiffre des unités du multiplicande (tout à droite). Écris le résultat.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add "carried tens". Write down the result.</source>
        <translation>Prends le chiffre tout à gauche et diminue-le de UN. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add "carried tens". Do this to the last number of the multiplicand.</source>
        <translation>Soustrais de NEUF chaque chiffre du milieu. Double le résultat. Ajoute la MOITIÉ de son voisin de droite, sans le reste. Si le chiffre de départ est impair, ajoute CINQ. Ajoute la « retenue ». Fais de même avec le chiffre tout à gauche du multiplicande.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Add "carried tens". Write down the result.</source>
        <translation>Soustrais de NEUF chaque chiffre. Ajoute son voisin de droite ENTIER. Ajoute la « retenue ». Écris le résultat.</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>The class's server does not let this computer in (%1); your exercises are kept on this computer.</source>
        <translation>Le serveur de la classe refuse cet ordinateur (%1) ; tes exercices sont gardés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This computer lacks Qt's PostgreSQL driver (the Debian package libqt6sql6-psql); your exercises are kept on this computer.</source>
        <translation>Il manque à cet ordinateur le pilote PostgreSQL de Qt (le paquet Debian libqt6sql6-psql) ; tes exercices sont gardés sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <source>Class Progress</source>
        <translation>Progrès de la classe</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Save Class Progress...</source>
        <translation>En&amp;registrer les progrès de la classe...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Pupils who worked this week, since %1:</source>
        <translation>Élè&amp;ves qui ont travaillé cette semaine, depuis le %1 :</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Exercises This Week</source>
        <translation>Exercices de la semaine</translation>
    </message>
    <message>
        <source>Last Seen</source>
        <translation>Vu la dernière fois</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Maîtrisé</translation>
    </message>
    <message>
        <source>The class's server cannot be reached just now; Refresh tries again.</source>
        <translation>Le serveur de la classe est injoignable pour l'instant ; Actualiser essaie à nouveau.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>%1 of %2 rules</source>
        <translation>%1 règles sur %2</translation>
    </message>
    <message>
        <source>%1 has mastered %2 of the %3 rules (a multiplier at a kind of step).</source>
        <translation>%1 maîtrise %2 des %3 règles (un multiplicateur à un type d'étape).</translation>
    </message>
    <message>
        <source>%1, %2: Progress</source>
        <translation>%1, %2 : progrès</translation>
    </message>
    <message>
        <source>class</source>
        <translation>classe</translation>
    </message>
    <message>
        <source>pupil</source>
        <translation>élève</translation>
    </message>
    <message>
        <source>exercises this week</source>
        <translation>exercices de la semaine</translation>
    </message>
    <message>
        <source>exercises in all</source>
        <translation>exercices en tout</translation>
    </message>
    <message>
        <source>right the first time (%)</source>
        <translation>justes du premier coup (%)</translation>
    </message>
    <message>
        <source>rules mastered</source>
        <translation>règles maîtrisées</translation>
    </message>
    <message>
        <source>last seen</source>
        <translation>vu la dernière fois</translation>
    </message>
    <message>
        <source>Save Class Progress</source>
        <translation>Enregistrer les progrès de la classe</translation>
    </message>
    <message>
        <source>class-progress.csv</source>
        <translation>progres-classe.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The class's progress could not be saved in %1; please choose another place.</source>
        <translation>Les progrès de la classe n'ont pas pu être enregistrés dans %1 ; choisissez un autre endroit, s'il vous plaît.</translation>
    </message>
    <message>
        <source>Class Se&amp;ttings...</source>
        <translation>Ré&amp;glages de la classe...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A tutor for the Brenvola method of speed multiplication.</source>
        <translation>Un logiciel pour apprendre la méthode Brenvola de multiplication rapide.</translation>
    </message>
    <message>
        <source>Sets the exercises of the Practice menu from &lt;number&gt;, so that a run can be repeated.</source>
        <translation>Fixe les exercices du menu Entraînement à partir de &lt;nombre&gt;, pour pouvoir refaire une séance.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 up.</source>
        <translation>La graine doit être un nombre entier à partir de 0.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Keeps the exercises as those of the pupil &lt;name&gt;, who is added if new.</source>
        <translation>Garde les exercices au nom de l'élève &lt;name&gt;, ajouté s'il est nouveau.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Keeps the record on this computer (sqlite, the default) or sends it on to the class's PostgreSQL server, which libpq's settings name (postgresql).</source>
        <translation>Garde les exercices sur cet ordinateur (sqlite, par défaut) ou les envoie aussi au serveur PostgreSQL de la classe, que nomment les réglages de libpq (postgresql).</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>The database is sqlite or postgresql, not %1.</source>
        <translation>La base de données est sqlite ou postgresql, pas %1.</translation>
    </message>
    <message>
        <source>Opens the teacher's view of the class's record on the PostgreSQL server, connected as the teacher's role through libpq's settings.</source>
        <translation>Ouvre la vue de l'enseignant sur les exercices de la classe sur le serveur PostgreSQL, connecté avec le rôle de l'enseignant que donnent les réglages de libpq.</translation>
    </message>
</context>
<context>
    <name>ui::Form</name>
    <message>
        <source>Something went wrong, but the program can go on.</source>
        <translation>Quelque chose n'a pas marché, mais le programme peut continuer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
</TS>
